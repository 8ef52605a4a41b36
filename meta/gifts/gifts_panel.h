/*
 * Declares the panel's state in two groups: public fields that a template builder fills in, and
 * private state for the showing in progress. The service pointers are borrowed from the container
 * in Construct and stay null where nothing is bound. Callbacks reach the private steps through
 * Guarded, and delayed ones through Start, which adds the wait.
 */
#pragma once
// The gift module's own panel: up to the row's number of gifts in a row, each opened free
// (free rows) or for a rewarded video ("gift"); a gift's coins fly to the counter, any
// other reward shows its model. The game shows its QuelmoGiftsPanel on the shared template
// instead; this one is built by GiftsTemplates::BuildPackagePanel.

#include <glm/glm.hpp>

#include "core/modules/module_ui_panel.h"
#include "core/ui/utils/template_builder.h"
#include "meta/gifts/gift_panel_parts.h"
#include "meta/gifts/gifts_module.h"
#include "platform/common/subscription.h"
#include "platform/signal/signal.h"
#include "platform/tween/tween.h"

namespace platform::ui {
class Text;
}
namespace platform::di {
class SignalBus;
}
namespace core {
class IAds;
class IAnalytics;
class ModulesController;
class RewardsResourcesManager;
class AssetsProvider;
class UIManager;
}  // namespace core

namespace meta {

class GiftsPanel : public core::ModuleUiPanel<GiftsModule, GiftsPanelShowArgs> {
public:
    static constexpr const char* FullName = "Zantor.Modules.Gift.Ui.GiftsPanel";
    static constexpr const char* Placement = "gift";
    using ShowArgs = GiftsPanelShowArgs;

    struct GiftItem : GiftPanelItem {
        // Multiplies the entrance curve's value: the template's final 0.25 times 4 is full size,
        // 1.0.
        float scaleCurveRatio = 4.0f;
    };

    // Template data.
    float m_hideWindowDelay = 0.75f;
    // How long a reward model stays up before the next gift is offered or the panel closes; coins
    // do not use it.
    float m_showGiftDelay = 1.0f;
    float m_closeBtnShowDelay = 1.0f;
    glm::vec3 m_coinsPanelAnchorPosition{0.0f, -270.0f, 0.0f};
    platform::Ref<platform::anim::Animator> m_rewardAnimator;
    GiftItem m_firstGift;
    GiftItem m_secondGift;
    GiftPanelButton m_openButton, m_openAgainButton, m_openFreeButton, m_closeButton;
    platform::Ref<platform::ui::Text> m_openFreeLabel;
    platform::Handle<platform::GameObject> m_coinsFlyStart;

    platform::Signal<> EventCantClaim;

    void Construct(platform::di::Container& container) override;
    void ShowPanel(bool instant = false) override;
    void HidePanel(bool instant = false) override;
    void Update() override;
    void OnDestroy() override;

    void OnOpenFreeClick();
    void OnOpenForVideoClick();
    void OnCloseClick() { CloseWithAnimation(); }

private:
    using Routine = GiftPanelRoutine;
    void Start(Routine& routine, float delay, void (GiftsPanel::*step)());
    // Wraps a step as a plain callback, so the same member function can serve a click, an
    // animation event or a routine.
    std::function<void()> Guarded(void (GiftsPanel::*step)()) { return core::ui::build::Call(*this, step); }

    void ShowButtons(bool again, bool withDelay);
    void HideButtons();
    void HideCloseButton();
    void ShowCloseButtonNow();
    void DeactivateOpenAnimators();
    void Open();
    void OnGiftOpenFinished();
    void NextGiftCheck();
    void LoadRewardModel(const core::RewardConfig& config);
    void CloseWithAnimation();
    void CloseAtOnce();

    core::IAds* m_ads = nullptr;
    core::IAnalytics* m_analytics = nullptr;
    core::ModulesController* m_modules = nullptr;
    core::UIManager* m_ui = nullptr;
    core::RewardsResourcesManager* m_rewards = nullptr;
    core::AssetsProvider* m_assets = nullptr;
    platform::di::SignalBus* m_signals = nullptr;

    // Points at a gift inside this panel; null until the first ShowPanel.
    GiftItem* m_currentGift = nullptr;
    bool m_isAgain = false;
    bool m_closeWithDelay = true;
    // Set by Open and cleared by OnGiftOpenFinished; while it is set, the close button stays away
    // and CloseWithAnimation does nothing.
    bool m_opening = false;
    // Once set it is cleared by ShowPanel alone, so no box opens after a close has begun.
    bool m_closing = false;
    float m_scaleTime = -1.0f;
    std::shared_ptr<platform::assets::AssetHandle> m_model;
    Routine m_closeRoutine, m_nextGiftRoutine, m_hideRoutine;
    platform::Subscription m_firstOpened, m_secondOpened;
    // Slot 0 is the open button on show, slot 3 the close button.
    platform::Subscription m_clicks[4];
};

}  // namespace meta
