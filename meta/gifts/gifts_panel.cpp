/*
 * Drives one showing of the gift panel as a chain of steps: ShowPanel offers an open button, a
 * click leads to Open, the box's animation event calls OnGiftOpenFinished, which has the module
 * grant the gift, and NextGiftCheck either offers the next gift or starts the close. The module
 * decides how many gifts remain; the panel asks it after each one. Two flags keep the steps apart:
 * m_opening lasts from Open to the end of the animation, and m_closing from CloseWithAnimation to
 * the next ShowPanel. Delayed steps run in three routines that HidePanel and OnDestroy stop.
 */
#include "meta/gifts/gifts_panel.h"

#include "core/addressables/assets_provider.h"
#include "core/analytics/analytics_router.h"
#include "core/contracts/analytics_event.h"
#include "core/contracts/i_ads.h"
#include "core/contracts/i_analytics.h"
#include "core/modules/modules_controller.h"
#include "core/modules/rewards/rewards_resources_manager.h"
#include "core/modules/user/items.h"
#include "core/ui/panels/coins_awaiter.h"
#include "core/ui/panels/coins_panel.h"
#include "core/ui/ui_manager.h"
#include "core/ui/utils/ui_3d_object.h"
#include "meta/gifts/gift_animator_event_listener.h"
#include "platform/anim/animator.h"
#include "platform/assets/asset.h"
#include "platform/assets/asset_handle.h"
#include "platform/di/container.h"
#include "platform/di/signal_bus.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace meta {

namespace {

// The CoinsPanel calls below go through this first, so with no UI manager, or one that does not
// list the panel, gifts are still granted without a counter.
bool Listed(core::UIManager* ui) { return ui && ui->PanelGuids().count(core::PanelFullName<core::CoinsPanel>()); }

}  // namespace

void GiftsPanel::Start(Routine& routine, float delay, void (GiftsPanel::*step)()) { routine.Start(delay, Guarded(step)); }

void GiftsPanel::Construct(platform::di::Container& container) {
    ModuleUiPanel::Construct(container);
    m_ads = container.TryResolve<core::IAds>();
    m_analytics = container.TryResolve<core::IAnalytics>();
    m_modules = container.TryResolve<core::ModulesController>();
    m_ui = container.TryResolve<core::UIManager>();
    m_rewards = container.TryResolve<core::RewardsResourcesManager>();
    m_assets = container.TryResolve<core::AssetsProvider>();
    m_signals = container.TryResolve<platform::di::SignalBus>();
}

void GiftsPanel::ShowPanel(bool instant) {
    ModuleUiPanel::ShowPanel(instant);
    m_opening = false;
    m_closing = false;
    for (GiftItem* gift : {&m_firstGift, &m_secondGift})
        if (auto* animator = gift->animator.Get()) animator->SetTrigger("reset");
    // One subscription per gift for the showing: each opening grants once.
    if (auto* listener = m_firstGift.eventListener.Get())
        m_firstOpened = listener->OnGiftOpenFinishedEvent.Connect(Guarded(&GiftsPanel::OnGiftOpenFinished));
    if (auto* listener = m_secondGift.eventListener.Get())
        m_secondOpened = listener->OnGiftOpenFinishedEvent.Connect(Guarded(&GiftsPanel::OnGiftOpenFinished));
    m_currentGift = &m_firstGift;
    HideButtons();
    HideCloseButton();
    // Restarts the entrance: Update passes this time and the frame's delta to StepEntranceScale
    // for the current gift.
    m_scaleTime = 0.0f;
    if (auto* animator = m_currentGift->animator.Get()) animator->SetTrigger("forceIdle");
    if (m_rewardAnimator) m_rewardAnimator->SetTrigger("reset");
    ShowButtons(false, true);
    if (Listed(m_ui))
        m_ui->ShowPanel<core::CoinsPanel>(
            std::make_shared<core::CoinsPanelData>(glm::vec2(m_coinsPanelAnchorPosition.x, m_coinsPanelAnchorPosition.y)));
}

void GiftsPanel::HidePanel(bool instant) {
    ModuleUiPanel::HidePanel(instant);
    // Dropped so that an animation event arriving after the hide grants nothing; ShowPanel
    // connects them again.
    m_firstOpened.Reset();
    m_secondOpened.Reset();
    if (m_model && m_assets) m_assets->Release(m_model);
    m_model.reset();
    for (Routine* routine : {&m_closeRoutine, &m_nextGiftRoutine, &m_hideRoutine}) routine->Stop();
}

void GiftsPanel::OnDestroy() {
    for (Routine* routine : {&m_closeRoutine, &m_nextGiftRoutine, &m_hideRoutine}) routine->Stop();
    // The services may be gone already when the scene is torn down: the model was given
    // back when the panel hid.
    m_model.reset();
    ModuleUiPanel::OnDestroy();
}

void GiftsPanel::Update() {
    if (m_currentGift) StepEntranceScale(*m_currentGift, m_scaleTime, m_currentGift->scaleCurveRatio, GetTime().DeltaTime());
}

void GiftsPanel::HideButtons() {
    for (GiftPanelButton* button : {&m_openFreeButton, &m_openAgainButton, &m_openButton})
        if (auto* b = button->button.Get()) b->GetGameObject().SetActive(false);
    // Covers the open buttons' slots. Slot 3 holds the close click, which ShowButtons replaces and
    // CloseAtOnce resets.
    for (int i = 0; i < 3; ++i) m_clicks[i].Reset();
}

void GiftsPanel::HideCloseButton() {
    m_closeRoutine.Stop();
    if (auto* b = m_closeButton.button.Get()) {
        b->SetInteractable(false);
        b->GetGameObject().SetActive(false);
    }
}

void GiftsPanel::ShowButtons(bool again, bool withDelay) {
    HideButtons();
    m_isAgain = again;
    // Kept for OnOpenForVideoClick, whose callbacks need to know which button was up and whether
    // the close button was delayed.
    m_closeWithDelay = withDelay;
    const bool free = Module() && Module()->IsCurrentFreeItem();
    // A free row uses one button for the first and later gifts and changes only its label; a paid
    // row swaps between two buttons.
    GiftPanelButton& shown = free ? m_openFreeButton : (again ? m_openAgainButton : m_openButton);
    if (free)
        if (auto* label = m_openFreeLabel.Get()) label->SetText(again ? "ONE MORE" : "OPEN");
    if (auto* b = shown.button.Get()) {
        b->GetGameObject().SetActive(true);
        b->SetInteractable(true);
        if (auto* animator = shown.animator.Get()) {
            animator->SetTrigger("reset");
            animator->SetBool("active", true);
        }
        m_clicks[0] = b->OnClick.Connect(Guarded(free ? &GiftsPanel::OnOpenFreeClick : &GiftsPanel::OnOpenForVideoClick));
    }
    m_closeRoutine.Stop();
    if (auto* b = m_closeButton.button.Get()) m_clicks[3] = b->OnClick.Connect(Guarded(&GiftsPanel::OnCloseClick));
    // Even a zero delay goes through the routine, so one Stop in HideCloseButton cancels the close
    // button's return in either case.
    Start(m_closeRoutine, withDelay ? m_closeBtnShowDelay : 0.0f, &GiftsPanel::ShowCloseButtonNow);
}

void GiftsPanel::ShowCloseButtonNow() {
    if (m_opening) return;  // the gift is given before the panel may close
    platform::ui::Button* b = m_closeButton.button.Get();
    if (!b) return;
    b->GetGameObject().SetActive(true);
    if (auto* animator = m_closeButton.animator.Get()) animator->SetBool("isUp", false);
    b->SetInteractable(true);
}

void GiftsPanel::DeactivateOpenAnimators() {
    DeactivateAnimators({&m_openButton, &m_openAgainButton, &m_openFreeButton}, false);
}

void GiftsPanel::Open() {
    // One opening at a time, and none once the close has begun; OnGiftOpenFinished clears the flag
    // set here.
    if (m_opening || m_closing) return;
    m_opening = true;
    HideCloseButton();
    DeactivateOpenAnimators();
    HideButtons();
    if (auto* animator = m_currentGift ? m_currentGift->animator.Get() : nullptr) animator->SetTrigger("open");
}

void GiftsPanel::OnOpenFreeClick() { Open(); }

void GiftsPanel::OnOpenForVideoClick() {
    if (m_opening || m_closing) return;
    HideCloseButton();
    // Copied before the callbacks are made, since the fields may have changed by the time a video
    // ends.
    const bool again = m_isAgain;
    const bool withDelay = m_closeWithDelay;
    if (!m_ads) {
        ShowButtons(again, false);
        return;
    }
    // A notice only: the request below is made either way, and its string callback puts the
    // buttons back.
    if (!m_ads->IsRewardedVideoAvailable()) EventCantClaim.Raise();
    const platform::Ref<GiftsPanel> self(this);
    // Shared by two callbacks, so the first knows whether the reward has come. If the reward comes
    // second instead, Open calls HideCloseButton, which stops the close routine started meanwhile.
    auto rewarded = std::make_shared<bool>(false);
    m_ads->TryShowRewardedVideo(
        [self, rewarded, withDelay] {
            GiftsPanel* panel = self.Get();
            if (!panel || *rewarded) return;
            panel->Start(panel->m_closeRoutine, withDelay ? panel->m_closeBtnShowDelay : 0.0f,
                         &GiftsPanel::ShowCloseButtonNow);
        },
        [self, rewarded] {
            *rewarded = true;
            if (GiftsPanel* panel = self.Get()) panel->Open();
        },
        nullptr,
        [self, again](const std::string&) {
            if (GiftsPanel* panel = self.Get(); panel && !panel->m_opening) panel->ShowButtons(again, false);
        },
        Placement);
}

void GiftsPanel::OnGiftOpenFinished() {
    if (!m_opening) return;
    // Cleared before any exit below, because CloseWithAnimation returns at once while it is set
    // and the panel would stay open.
    m_opening = false;
    GiftsModule* module = Module();
    const core::RewardConfig* config = module ? module->GetCurrentGiftConfig() : nullptr;
    if (!config) {
        platform::Log::Error("GiftsPanel: no gift config to open; the panel closes");
        CloseWithAnimation();
        return;
    }
    if (auto* particles = m_currentGift->openGiftParticleSystem.Get()) {
        particles->Clear();
        particles->Play();
    }
    const auto item = config->GetRewardItem();
    // An item that is missing or has no id also takes this branch, which waits m_showGiftDelay
    // before the next check so the reward can be seen.
    if (!item || item->Id() != std::optional<std::string>("Coins")) {
        LoadRewardModel(*config);
        module->CollectCurrentGift();
        if (m_rewardAnimator) {
            // A hide still pending could send the animator from Shown back to Hidden, as that
            // transition starts from any state.
            m_rewardAnimator->ResetTrigger("hide");
            m_rewardAnimator->SetTrigger("show");
        }
        Start(m_nextGiftRoutine, m_showGiftDelay, &GiftsPanel::NextGiftCheck);
        return;
    }
    // The coins panel animates the difference, so the fly is announced before the credit.
    const bool announced = Listed(m_ui) && m_ui->IsShow<core::CoinsPanel>() && m_signals &&
                           m_signals->TryFire(core::CoinsAwaiter(item->Value(), m_coinsFlyStart,
                                                                 [self = platform::Ref<GiftsPanel>(this)] {
                                                                     // May run after the panel is destroyed, so it goes
                                                                     // through the Ref.
                                                                     if (GiftsPanel* panel = self.Get())
                                                                         panel->Start(panel->m_nextGiftRoutine, 0.0f,
                                                                                      &GiftsPanel::NextGiftCheck);
                                                                 }));
    module->CollectCurrentGift();
    // The awaiter's callback starts the next check when the signal was taken; without a taker
    // nothing would call it, so the check starts here.
    if (!announced) Start(m_nextGiftRoutine, 0.0f, &GiftsPanel::NextGiftCheck);
}

void GiftsPanel::NextGiftCheck() {
    GiftsModule* module = Module();
    // The count has moved on in CollectCurrentGift: with max_gifts_count 2 the first check finds a
    // gift, and the second finds none and closes.
    if (!module || !module->GetCurrentGiftConfig()) {
        CloseWithAnimation();
        return;
    }
    if (m_rewardAnimator) m_rewardAnimator->SetTrigger("hide");
    m_scaleTime = 0.0f;
    if (auto* animator = m_currentGift->animator.Get()) animator->SetTrigger("forceIdle");
    ShowButtons(true, true);
    // Between gifts the close button returns at once, although ShowButtons has just started its
    // delay.
    ShowCloseButtonNow();
    if (m_analytics) {
        core::AnalyticsEvent event("gift_show");
        event.AddParameter("index", module->OpenedGiftsCount() + 1);
        core::AnalyticsRouter::Send(*m_analytics, event);
    }
}

void GiftsPanel::LoadRewardModel(const core::RewardConfig& config) {
    if (!m_rewards || !m_assets || !m_currentGift->reward3DObject) return;
    const auto key = m_rewards->GetItemModelForUIPrefabPath(config.Id());
    if (!key) return;
    // One model is held at a time; HidePanel gives back the last.
    if (m_model) m_assets->Release(m_model);
    m_model = m_assets->LoadByName(*key);
    // Captures the host alone, so a load finishing late does not touch the panel.
    m_model->WhenDone([host = m_currentGift->reward3DObject](platform::assets::AssetHandle& handle) {
        PlaceRewardModel(host, handle);
    });
}

void GiftsPanel::CloseWithAnimation() {
    if (m_opening) return;
    m_closing = true;
    m_closeRoutine.Stop();
    if (Listed(m_ui) && m_ui->IsShow<core::CoinsPanel>()) m_ui->HidePanel<core::CoinsPanel>();
    DeactivateOpenAnimators();
    for (GiftPanelButton* button : {&m_openButton, &m_openAgainButton, &m_openFreeButton, &m_closeButton})
        if (auto* b = button->button.Get()) b->SetInteractable(false);
    if (m_rewardAnimator && m_rewardAnimator->GetGameObject().ActiveInHierarchy()) m_rewardAnimator->SetTrigger("hide");
    // A repeated close click does not restart the delay.
    if (!m_hideRoutine.Running()) Start(m_hideRoutine, m_hideWindowDelay, &GiftsPanel::CloseAtOnce);
}

void GiftsPanel::CloseAtOnce() {
    // Asked again, because the coins panel may have been shown during the delay.
    if (Listed(m_ui) && m_ui->IsShow<core::CoinsPanel>()) m_ui->HidePanel<core::CoinsPanel>();
    DeactivateAnimators({&m_openButton, &m_openAgainButton, &m_openFreeButton}, true);
    HideButtons();
    HideCloseButton();
    m_clicks[3].Reset();
    GiftsModule* module = Module();
    if (m_modules && module) m_modules->HideModule(*module);
    else InvokeHidePanel();  // shown without its module's controller
}

}  // namespace meta
