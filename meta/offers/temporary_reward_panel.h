#pragma once
// The game's epic-pencil offer: the pencil picked up in the level turns in a 3D view and
// can be kept for a rewarded video ("convent_to_epic"). The keep button shows at once, the
// close button after a delay; keeping grants the skin and wears it in place of the one of
// its colour, closing hides the panel a moment later. Video answers that come after the
// panel was hidden or destroyed do nothing.

#include <memory>

#include "core/modules/module_ui_panel.h"
#include "game/configs/pencil_reward_config.h"
#include "meta/offers/temporary_reward_module.h"
#include "platform/assets/asset_handle.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace core {
class IAds;
class IAnalytics;
class IAudioManager;
class UI3DObject;
class User;
}  // namespace core
namespace game {
class EpicPencilsConfig;
}
namespace game::TemporaryReward {
class DataModel;
}
namespace gamecore::Main {
class DataModel;
}
namespace platform::anim {
class Animator;
}
namespace platform::assets {
class AssetStore;
}
namespace platform::ui {
class Button;
}

namespace meta {

class TemporaryRewardPanel final : public core::ModuleUiPanel<TemporaryRewardModule, TemporaryRewardShowArgs> {
public:
    static constexpr const char* FullName = "Zantor.Meta.TemporaryReward.Ui.TemporaryRewardPanel";
    static constexpr const char* Placement = "convent_to_epic";
    static constexpr const char* PreviewAsset = "Gifts/ui_Pencil";
    static constexpr const char* Music = "music";
    static constexpr float MusicFade = 0.5f;
    static constexpr float ScaleTime = 0.2f;

    // Template data.
    platform::Handle<platform::GameObject> m_root;
    platform::Ref<platform::anim::Animator> m_giftRewardAnimator;
    platform::Ref<core::UI3DObject> m_reward3DObjectNew;
    platform::Ref<platform::ui::Button> m_openButton;
    platform::Ref<platform::ui::Button> m_closeButton;
    float m_hideWindowDelay = 0.75f;
    float m_closeBtnShowDelay = 1.5f;
    platform::Handle<platform::GameObject> m_3dViewRoot;

    void Construct(platform::di::Container& container) override;
    void ShowPanel(bool showInstant = false) override;
    void HidePanel(bool hideInstant = false) override;
    void DeInitialize() override;

    // The buttons' handlers (the template wires them); a button that is not offered does nothing.
    void OnOpenBtnClicked();
    void OnCloseButtonClicked();

    // The offered pencil's config; null before a show or when nothing could be offered.
    const game::PencilRewardConfig* RewardConfig() const { return m_rewardConfig.get(); }

private:
    void LoadPreview();
    void OnPreviewLoaded(platform::assets::AssetHandle& handle);
    void OfferButtons();
    void HideButtons();
    void StartCloseButtonDelay();
    void StopCloseButtonDelay();
    platform::Routine ShowCloseButtonLater(float seconds);
    platform::Routine HideLater(float seconds);
    void OnOpenCompleted();
    void SaveSkin();
    void PlayMusic();
    void SendOfferEvent(const char* name);
    // The panel is up and its answers still count.
    bool IsLive() const { return m_live; }

    core::User* m_user = nullptr;
    core::IAds* m_ads = nullptr;
    core::IAnalytics* m_analytics = nullptr;
    core::IAudioManager* m_audio = nullptr;
    game::TemporaryReward::DataModel* m_temporary = nullptr;
    game::EpicPencilsConfig* m_epicPencils = nullptr;
    gamecore::Main::DataModel* m_flowData = nullptr;
    platform::assets::AssetStore* m_assets = nullptr;
    platform::di::Container* m_container = nullptr;  // the preview's injection

    std::shared_ptr<game::PencilRewardConfig> m_rewardConfig;
    platform::assets::AssetHandlePtr m_preview;
    platform::RoutineHandle m_closeDelay;
    platform::RoutineHandle m_hideDelay;
    bool m_openOffered = false;
    bool m_closeOffered = false;
    bool m_live = false;
    bool m_granted = false;  // the video paid out: only the music comes back
};

}  // namespace meta
