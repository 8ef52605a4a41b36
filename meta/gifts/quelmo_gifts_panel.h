#pragma once
// The game's gift panel: one gift per showing, right after a level. The box opens free
// (free rows), for the key collected in the levels, or for a rewarded video; it holds
// coins or a pencil skin. A further video raises the coins to the epic amount or turns a
// plain skin into the epic pencil of its colour. One grant per opening: the panel listens
// to the gift's open animation once, and any opening hides the close button until the
// gift is given.

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "core/modules/module_ui_panel.h"
#include "core/ui/utils/template_builder.h"
#include "meta/gifts/gift_panel_parts.h"
#include "meta/gifts/gifts_module.h"
#include "platform/anim/animation_curve.h"
#include "platform/common/subscription.h"
#include "platform/engine/ref.h"
#include "platform/tween/tween.h"

namespace platform {
class ParticleSystem;
}
namespace platform::anim {
class Animator;
}
namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui
namespace platform::di {
class SignalBus;
}
namespace platform::assets {
class AssetHandle;
}
namespace core {
class AssetsProvider;
class IAds;
class IAnalytics;
class IAudioManager;
class ModulesController;
class RewardConfig;
class UI3DObject;
class UIManager;
class User;
}  // namespace core
namespace game {
class EpicPencilsConfig;
class GameDataModel;
class PencilRewardConfig;
}  // namespace game
namespace gamecore::Main {
class DataModel;
}

namespace meta {

class GiftAnimatorEventListener;

// What an opened gift turns into.
struct GiftOpenResult {
    enum class Kind { None, Coins, Pencil, Plain };
    Kind Type = Kind::None;
    double Coins = 0.0;                                      // Coins
    const game::PencilRewardConfig* Pencil = nullptr;        // Pencil: the skin granted
    const game::PencilRewardConfig* ConvertTo = nullptr;     // Pencil: the epic it may become
};
// Coins for a coins gift; for a pencil: coins (the epic's alternative amount) when its
// colour's epic is owned, else the pencil, offered as its epic unless it is that epic or
// its colour has none; any other reward is granted as it is.
GiftOpenResult DecideGiftOpenResult(const core::RewardConfig& config, const game::EpicPencilsConfig* epics,
                                    core::User* user);

class QuelmoGiftsPanel : public core::ModuleUiPanel<GiftsModule, GiftsPanelShowArgs> {
public:
    static constexpr const char* FullName = "QuelmoGiftsPanel";
    static constexpr const char* OpenPlacement = "gift";
    static constexpr const char* ConvertPlacement = "convert_to_epic";
    static constexpr const char* CoinsModel = "Gifts/ui_Coins";
    static constexpr const char* PencilModel = "Gifts/ui_Pencil";
    static constexpr const char* Music = "music";
    static constexpr float MusicFade = 0.5f;
    static constexpr float ButtonGrowTime = 0.2f;
    static constexpr float ContinueDelay = 0.75f;

    using GiftItem = GiftPanelItem;
    using AnimatedButton = GiftPanelButton;

    // Template data.
    float m_hideWindowDelay = 0.75f;
    float m_closeBtnShowDelay = 1.0f;
    glm::vec3 m_coinsPanelAnchorPosition{0.0f, -270.0f, 0.0f};
    platform::Ref<platform::anim::Animator> m_giftRewardAnimator;
    GiftItem m_firstGift;
    GiftItem m_secondGift;
    AnimatedButton m_openButton, m_openForKeyButton, m_openAgainButton, m_openFreeButton, m_continueButton,
        m_convertPencilButton, m_convertCoinsButton, m_cancelConvertCoinsButton, m_closeButton;
    platform::Ref<platform::ui::Text> m_openFreeLabel;
    platform::Ref<platform::ui::Text> m_coinsRewardCount;
    platform::Ref<platform::ui::Text> m_epicCoinsRewardCount;
    platform::Handle<platform::GameObject> m_coinsFlyStart;

    platform::Signal<> EventCantClaim;

    void Construct(platform::di::Container& container) override;
    void ShowPanel(bool instant = false) override;
    void HidePanel(bool instant = false) override;
    void Update() override;
    void OnDestroy() override;

    // Button handlers.
    void OnOpenFreeClick();
    void OnOpenForKeyClick();
    void OnOpenForVideoClick();
    void OnConvertCoinsClick();
    void OnTakeCoinsClick();
    void OnConvertPencilClick();
    void OnCloseClick() { CloseWithAnimation(); }

    bool ShowButtonsIsAgain() const { return m_isAgain; }
    bool IsGranted() const { return m_granted; }

private:
    // A delayed step that a new start replaces and that dies with the panel.
    using Routine = GiftPanelRoutine;
    void Start(Routine& routine, float delay, void (QuelmoGiftsPanel::*step)());
    std::function<void()> Guarded(void (QuelmoGiftsPanel::*step)()) { return core::ui::build::Call(*this, step); }
    std::function<void()> MusicBack();
    void StopMusic();
    // A conversion for a video, with the music stopped while it plays. While `offered` holds:
    // the reward runs `reward`; a close without it offers again after the delay, a failure at once.
    void ConversionVideo(std::function<bool(const QuelmoGiftsPanel&)> offered,
                         std::function<void(QuelmoGiftsPanel&)> reward, void (QuelmoGiftsPanel::*offer)(bool));

    void ShowButtons(bool again, bool withDelay);
    void ShowButton(AnimatedButton& button, void (QuelmoGiftsPanel::*click)());
    void HideButtons();
    void DeactivateActiveAnimators();
    void ShowCloseButtonNow();
    void ShowCancelButtonNow();
    void GrowIn(AnimatedButton& button);
    void HideCloseButton();
    void OpenGift();

    void OnGiftOpenFinished();
    void CoinsResult(double coins);
    void CoinsConversionOffer(bool withDelay);
    void CoinsConversionOfferWithDelay() { CoinsConversionOffer(true); }
    void PencilResult(const game::PencilRewardConfig& config, const game::PencilRewardConfig* epic);
    void PencilConversionOffer(bool withDelay);
    void PencilConversionOfferWithDelay() { PencilConversionOffer(true); }
    void SaveSkin(const game::PencilRewardConfig& config);
    void GiveCoins(double amount);
    void SendCollect(const std::string& id, double value);
    void FinishWithButton();
    void ShowContinueButton();
    void CloseWithAnimation();
    void CloseAtOnce();

    void LoadModel(const char* name, const game::PencilRewardConfig* colour);
    void ClearModel();
    void PlayParticles(platform::Ref<platform::ParticleSystem>& particles);

    core::User* m_user = nullptr;
    core::IAnalytics* m_analytics = nullptr;
    core::IAds* m_ads = nullptr;
    core::IAudioManager* m_audio = nullptr;
    core::ModulesController* m_modules = nullptr;
    core::UIManager* m_ui = nullptr;
    core::AssetsProvider* m_assets = nullptr;
    platform::di::SignalBus* m_signals = nullptr;
    game::GameDataModel* m_gameData = nullptr;
    game::EpicPencilsConfig* m_epics = nullptr;
    gamecore::Main::DataModel* m_flowData = nullptr;  // the session record of the level just played

    GiftItem* m_currentGift = nullptr;
    double m_coins = 0.0;
    const game::PencilRewardConfig* m_epicOffer = nullptr;
    bool m_isAgain = false;
    bool m_closeWithDelay = true;
    bool m_granted = false;   // this showing's gift is given
    bool m_opening = false;   // a gift is opening; its end grants once
    bool m_closing = false;
    float m_scaleTime = -1.0f;
    std::shared_ptr<platform::assets::AssetHandle> m_model;

    Routine m_hideRoutine, m_continueRoutine, m_closeRoutine, m_cancelRoutine;
    platform::Subscription m_firstOpened, m_secondOpened;
    platform::Subscription m_clicks[9];
};

}  // namespace meta
