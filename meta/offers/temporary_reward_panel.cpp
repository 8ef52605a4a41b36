/*
 * Runs the offer from show to hide as a small state machine over four flags. ShowPanel resets
 * them, picks the pencil, starts the preview load and offers the buttons; a click then leads
 * either through the rewarded video to OnOpenCompleted or through a short delay to the hide.
 * Clicks, video answers and the preview load arrive at their own time, so each checks m_live
 * before acting. The two delays are routines whose handles are kept so that they can be stopped.
 */
#include "meta/offers/temporary_reward_panel.h"

#include <utility>

#include "core/analytics/analytics_router.h"
#include "core/contracts/analytics_event.h"
#include "core/contracts/i_ads.h"
#include "core/contracts/i_analytics.h"
#include "core/contracts/i_audio_manager.h"
#include "core/modules/user/user.h"
#include "core/ui/injected_template.h"
#include "core/ui/utils/ui_3d_object.h"
#include "core/utils/layers.h"
#include "game/configs/epic_pencils_config.h"
#include "game/configs/pencil_item.h"
#include "game/pencil/config_pencil_looks.h"
#include "game/pencil/pencil.h"
#include "game/progress/temporary_reward.h"
#include "gamecore/states/game_core_data_model.h"
#include "meta/result/played_level.h"
#include "platform/anim/animator.h"
#include "platform/assets/asset.h"
#include "platform/assets/asset_store.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"

namespace meta {

void TemporaryRewardPanel::Construct(platform::di::Container& container) {
    ModuleUiPanel::Construct(container);
    m_user = container.TryResolve<core::User>();
    m_ads = container.TryResolve<core::IAds>();
    m_analytics = container.TryResolve<core::IAnalytics>();
    m_audio = container.TryResolve<core::IAudioManager>();
    m_temporary = container.TryResolve<game::TemporaryReward::DataModel>();
    m_epicPencils = container.TryResolve<game::EpicPencilsConfig>();
    m_flowData = container.TryResolve<gamecore::Main::DataModel>();
    m_assets = container.TryResolve<platform::assets::AssetStore>();
    m_container = &container;
}

void TemporaryRewardPanel::ShowPanel(bool showInstant) {
    ModuleUiPanel::ShowPanel(showInstant);
    m_live = true;
    m_granted = false;
    if (platform::GameObject* root = m_root.Get()) root->SetActive(true);
    // HidePanel shrinks this root to zero, so a panel shown again would have an invisible view
    // without the reset.
    if (platform::GameObject* view = m_3dViewRoot.Get()) view->GetTransform().SetLocalScale(glm::vec3(1.0f));
    ReleasePlayedLevelColoring(m_flowData);
    SendOfferEvent("offer_show_popup");
    if (core::UI3DObject* view = m_reward3DObjectNew.Get()) view->ClearModel();

    const auto* offered =
        m_temporary ? TemporaryReward::OfferedEpic(m_temporary->Data().TemporaryItems, m_epicPencils) : nullptr;
    m_rewardConfig = offered ? offered->Config : nullptr;
    // m_live and m_rewardConfig must be set by now, because OnPreviewLoaded gives up without them.
    if (m_rewardConfig) LoadPreview();

    if (platform::anim::Animator* animator = m_giftRewardAnimator.Get()) {
        animator->ResetTrigger("hide");
        animator->SetTrigger("show");
    }
    HideButtons();
    if (!m_rewardConfig) {
        // Nothing to keep: the player only gets the way out.
        platform::Log::Warning("TemporaryRewardPanel: no picked-up pencil names an epic pencil; only closing is offered");
        // m_openOffered stays false after HideButtons, so OnOpenBtnClicked does nothing in this
        // state.
        m_closeOffered = true;
        StartCloseButtonDelay();
        return;
    }
    OfferButtons();
}

// Clearing m_live comes first, so clicks and video answers are ignored while the view is still
// shrinking. The base hide runs at once for an instant hide or without a 3D root, and otherwise
// when the 0.2 second tween completes.
void TemporaryRewardPanel::HidePanel(bool hideInstant) {
    m_live = false;
    StopCloseButtonDelay();
    // A hide still waiting in HideLater would otherwise ask for a second one.
    if (m_hideDelay) StopRoutine(std::exchange(m_hideDelay, {}));
    platform::GameObject* view = m_3dViewRoot.Get();
    if (hideInstant || !view) {
        ModuleUiPanel::HidePanel(hideInstant);
        return;
    }
    const platform::Ref<TemporaryRewardPanel> self(this);
    platform::tween::Scale(view->GetTransform(), 0.0f, ScaleTime)
        ->OnComplete([self, hideInstant] {
            // The qualified call goes straight to the base version; a plain HidePanel would enter
            // this override again and start another tween.
            if (TemporaryRewardPanel* panel = self.Get()) panel->ModuleUiPanel::HidePanel(hideInstant);
        })
        .SetLink(&GetGameObject());
}

void TemporaryRewardPanel::DeInitialize() {
    m_live = false;
    if (platform::GameObject* root = m_root.Get()) root->SetActive(false);
    if (m_preview && m_assets) m_assets->Release(m_preview);
    m_preview.reset();
    ModuleUiPanel::DeInitialize();
}

void TemporaryRewardPanel::LoadPreview() {
    if (!m_assets) {
        platform::Log::Warning("TemporaryRewardPanel: no asset store; the pencil is offered without its preview");
        return;
    }
    // Gives back the handle of an earlier show, so the panel holds one preview at a time.
    if (m_preview) m_assets->Release(m_preview);
    m_preview = m_assets->LoadAsyncByName(PreviewAsset);
    m_preview->WhenDone([self = platform::Ref<TemporaryRewardPanel>(this)](platform::assets::AssetHandle& handle) {
        if (TemporaryRewardPanel* panel = self.Get()) panel->OnPreviewLoaded(handle);
    });
}

// The load can finish after the panel was hidden, so the state is checked again before anything is
// built.
void TemporaryRewardPanel::OnPreviewLoaded(platform::assets::AssetHandle& handle) {
    core::UI3DObject* view = m_reward3DObjectNew.Get();
    if (!m_live || !view || !m_rewardConfig || !m_container) return;
    if (!handle.Succeeded() || handle->Type != platform::assets::AssetType::Template) {
        platform::Log::Warning(platform::Str("TemporaryRewardPanel: the preview '", PreviewAsset, "' is not a template"));
        return;
    }
    // Built beside the view and handed over as it is (templates are code, a clone would only
    // copy it): the view clears its own children first.
    auto instance = core::InstantiateInjected(*m_container, GetEngine(), handle->EngineKey, &GetTransform());
    platform::GameObject* source = instance.Get();
    if (!source) return;
    platform::Transform* placed = view->Setup(source, false);
    if (!placed) return;
    platform::GameObject& model = placed->GetGameObject();
    // Skin and layer go on the model that Setup returned, since that is the one placed in the
    // view.
    if (auto* pencil = model.GetComponent<game::pencil::Pencil>())
        pencil->SetTemporaryColor(game::ConfigPencilLooks::ToSkin(*m_rewardConfig), false);
    // A negative index means there is no such layer to use, and the model keeps the layers it has.
    if (const int layer = core::Layers::UI3D_INDEX(); layer >= 0) core::Layers::SetLayerOnAll(model, layer);
}

// The flags fall together with the buttons, so a click that still arrives is refused by its
// handler.
void TemporaryRewardPanel::HideButtons() {
    m_openOffered = false;
    m_closeOffered = false;
    for (const auto& button : {m_openButton, m_closeButton})
        if (platform::ui::Button* b = button.Get()) b->GetGameObject().SetActive(false);
}

void TemporaryRewardPanel::OfferButtons() {
    if (platform::ui::Button* open = m_openButton.Get()) open->GetGameObject().SetActive(true);
    m_openOffered = true;
    // Set ahead of the button itself, which stays inactive until ShowCloseButtonLater turns it on.
    m_closeOffered = true;
    StartCloseButtonDelay();
}

// Stopping the old delay first keeps at most one pending; an offer renewed after a failed video
// waits the full time again, 1.5 seconds by default.
void TemporaryRewardPanel::StartCloseButtonDelay() {
    StopCloseButtonDelay();
    m_closeDelay = StartRoutine(ShowCloseButtonLater(m_closeBtnShowDelay));
}

void TemporaryRewardPanel::StopCloseButtonDelay() {
    if (m_closeDelay) StopRoutine(std::exchange(m_closeDelay, {}));
}

platform::Routine TemporaryRewardPanel::ShowCloseButtonLater(float seconds) {
    co_await platform::WaitSeconds{seconds};
    // The routine is past its wait, so the handle is cleared and StopCloseButtonDelay has nothing
    // left to stop.
    m_closeDelay = {};
    platform::ui::Button* close = m_closeButton.Get();
    if (!close) co_return;
    close->GetGameObject().SetActive(true);
    // Undoes the SetInteractable(false) of OnOpenBtnClicked, without which a button brought back
    // after a video would not react.
    close->SetInteractable(true);
    platform::Transform& t = close->GetTransform();
    t.SetLocalScale(glm::vec3(0.0f));
    platform::tween::Scale(t, 1.0f, ScaleTime)->SetLink(&close->GetGameObject());
}

platform::Routine TemporaryRewardPanel::HideLater(float seconds) {
    co_await platform::WaitSeconds{seconds};
    // Cleared before the hide is requested, so HidePanel does not try to stop the routine that is
    // still running here.
    m_hideDelay = {};
    InvokeHidePanel();
}

void TemporaryRewardPanel::SendOfferEvent(const char* name) {
    if (!m_analytics) return;
    core::AnalyticsEvent event(name);
    event.AddParameter("popup_name", Placement);
    core::AnalyticsRouter::Send(*m_analytics, event);
}

void TemporaryRewardPanel::PlayMusic() {
    if (m_audio) m_audio->PlayMusic(Music, MusicFade);
}

void TemporaryRewardPanel::OnOpenBtnClicked() {
    if (!m_live || m_granted || !m_openOffered) return;
    // Without this a delay already counting would bring the close button up during the video.
    StopCloseButtonDelay();
    if (platform::ui::Button* close = m_closeButton.Get()) {
        close->SetInteractable(false);
        close->GetGameObject().SetActive(false);
    }
    m_closeOffered = false;
    SendOfferEvent("offer_accept_popup");
    if (m_audio) m_audio->StopMusic();
    // With no service to answer, the music and both buttons are restored here, and the player can
    // still close.
    if (!m_ads) {
        platform::Log::Warning("TemporaryRewardPanel: no ads service, the video cannot show");
        PlayMusic();
        OfferButtons();
        return;
    }
    // Each answer reaches the panel only while it is up: a late one does nothing.
    const platform::Ref<TemporaryRewardPanel> self(this);
    const auto live = [self]() -> TemporaryRewardPanel* {
        TemporaryRewardPanel* panel = self.Get();
        return panel && panel->IsLive() ? panel : nullptr;
    };
    // The first answer restores the music and, unless the pencil was granted, the close button;
    // the second pays out; the third restores only the music; the last, which carries a string,
    // renews the whole offer.
    m_ads->TryShowRewardedVideo(
        [live] {
            TemporaryRewardPanel* panel = live();
            if (!panel) return;
            panel->PlayMusic();
            // After a granted video the panel is on its way out: no way back to the offer.
            if (panel->m_granted) return;
            panel->m_closeOffered = true;
            panel->StartCloseButtonDelay();
        },
        [live] {
            if (TemporaryRewardPanel* panel = live()) panel->OnOpenCompleted();
        },
        [live] {
            if (TemporaryRewardPanel* panel = live()) panel->PlayMusic();
        },
        [live](const std::string&) {
            TemporaryRewardPanel* panel = live();
            if (!panel) return;
            panel->PlayMusic();
            if (panel->m_granted) return;
            panel->HideButtons();
            panel->OfferButtons();
        },
        Placement);
}

void TemporaryRewardPanel::OnOpenCompleted() {
    // A second completion stops at m_granted, so one offer grants one pencil and sends one item
    // event.
    if (!m_rewardConfig || m_granted) return;
    if (m_analytics) {
        core::AnalyticsEvent event("game_get_item");
        event.AddParameter("item_type", "epic_pencil")
            .AddParameter("item_id", m_rewardConfig->Id())
            .AddParameter("qty", 1)
            .AddParameter("currency_type", "rewarded")
            .AddParameter("coins_minus", 0)
            .AddParameter("placement", "level");
        core::AnalyticsRouter::Send(*m_analytics, event);
    }
    HideButtons();
    StopCloseButtonDelay();
    m_granted = true;
    SaveSkin();
    InvokeHidePanel();
}

// Adds the pencil, then swaps it in for the first equipped one of the same colour type. With
// pencil a of type 1 and b of type 2 worn, a granted c of type 1 replaces a and leaves b.
void TemporaryRewardPanel::SaveSkin() {
    if (!m_user || !m_rewardConfig) return;
    m_user->AddItem(m_rewardConfig->GetRewardItem(), false, false);
    std::shared_ptr<core::IItem> worn;  // a copy: unequipping changes the list
    for (const auto& item : m_user->Data().EquippedItems) {
        // Equipped items of other kinds give null here and are passed over.
        const auto* pencil = dynamic_cast<const game::PencilItem*>(item.get());
        if (pencil && pencil->ColorType() == m_rewardConfig->ColorType) {
            worn = item;
            break;
        }
    }
    if (worn) m_user->UnequipItem(worn);
    m_user->EquipItem(m_rewardConfig->Id(), false);
    // Saved last, so that the stored state includes both the new item and the swap.
    m_user->Save();
}

void TemporaryRewardPanel::OnCloseButtonClicked() {
    if (!m_live || m_granted || !m_closeOffered) return;
    SendOfferEvent("offer_skip_popup");
    HideButtons();
    StopCloseButtonDelay();
    if (m_hideDelay) StopRoutine(std::exchange(m_hideDelay, {}));
    // The panel stays up for this delay, 0.75 seconds by default, but HideButtons has cleared both
    // flags, so further clicks do nothing.
    m_hideDelay = StartRoutine(HideLater(m_hideWindowDelay));
}

}  // namespace meta
