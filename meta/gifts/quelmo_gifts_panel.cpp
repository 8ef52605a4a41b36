/*
 * Runs one showing of the gift panel, from the offer buttons to the reward and the closing of the
 * window. A press on an open button, or a rewarded video, leads to OpenGift, which starts the
 * gift's animation; the animation's finish event then picks the reward and grants coins, a pencil
 * or a plain item. Coins and some pencils bring a second offer, to convert them for another video.
 * The flags m_opening, m_granted and m_closing order these steps and turn away late presses and ad
 * callbacks, so they must be set before the work they protect. Delayed steps run as routines,
 * which HidePanel stops.
 */
#include "meta/gifts/quelmo_gifts_panel.h"

#include "core/addressables/assets_provider.h"
#include "core/analytics/analytics_router.h"
#include "core/contracts/analytics_event.h"
#include "core/contracts/i_ads.h"
#include "core/contracts/i_analytics.h"
#include "core/contracts/i_audio_manager.h"
#include "core/modules/modules_controller.h"
#include "core/modules/rewards/coins_reward_config.h"
#include "core/modules/user/user.h"
#include "core/ui/panels/coins_awaiter.h"
#include "core/ui/panels/coins_panel.h"
#include "core/ui/ui_manager.h"
#include "core/ui/utils/ui_3d_object.h"
#include "game/configs/epic_pencils_config.h"
#include "game/configs/pencil_item.h"
#include "game/configs/pencil_reward_config.h"
#include "game/progress/game_data_model.h"
#include "gamecore/states/game_core_data_model.h"
#include "meta/gifts/gift_animator_event_listener.h"
#include "meta/result/played_level.h"
#include "platform/anim/animator.h"
#include "platform/assets/asset.h"
#include "platform/assets/asset_handle.h"
#include "platform/di/container.h"
#include "platform/di/signal_bus.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/log/log.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/text/format.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace meta {

namespace {

// Walks the whole hierarchy below the object. A node without a renderer or material is passed
// over, but its children are still coloured, so a model may keep its meshes under empty parents.
void TintDeep(platform::GameObject& object, glm::vec4 color) {
    if (auto* renderer = object.GetComponent<platform::MeshRenderer>())
        if (auto material = renderer->GetMaterial()) material->SetColor(color);
    for (platform::Transform* child : object.GetTransform().Children()) TintDeep(child->GetGameObject(), color);
}

}  // namespace

// Picks the reward from its arguments alone, without touching the panel or the user's data. A
// coins config worth 50 gives Coins with 50. For a pencil, the epic entry of its colour decides:
// no entry gives the plain pencil, an epic the user owns gives AlternativeCoinsReward instead, and
// an epic not yet owned is returned in ConvertTo as an offer. Config and epics are returned as raw
// pointers, so both must outlive the result.
GiftOpenResult DecideGiftOpenResult(const core::RewardConfig& config, const game::EpicPencilsConfig* epics,
                                    core::User* user) {
    GiftOpenResult result;
    if (const auto* coins = dynamic_cast<const core::CoinsRewardConfig*>(&config)) {
        result.Type = GiftOpenResult::Kind::Coins;
        result.Coins = coins->Value();
        return result;
    }
    const auto* pencil = dynamic_cast<const game::PencilRewardConfig*>(&config);
    if (!pencil) {
        result.Type = GiftOpenResult::Kind::Plain;
        return result;
    }
    result.Type = GiftOpenResult::Kind::Pencil;
    result.Pencil = pencil;
    const game::EpicPencilsConfig::EpicPencilItem* epic = epics ? epics->GetEpicItem(pencil->ColorType) : nullptr;
    if (!epic || !epic->Config) return result;
    // Ownership is checked for the epic, not for the pencil in the gift: once the epic of a colour
    // is owned, a common pencil of that colour turns into coins even if the user doesn't have it.
    if (user && user->GetItem(epic->Config->Id())) {
        result.Type = GiftOpenResult::Kind::Coins;
        result.Pencil = nullptr;
        result.Coins = epic->AlternativeCoinsReward;
        return result;
    }
    // When the gift already holds the epic itself the ids match, ConvertTo stays null and
    // PencilResult goes straight to the continue button.
    if (epic->Config->Id() != pencil->Id()) result.ConvertTo = epic->Config.get();
    return result;
}

// The panel's delayed steps all start here, so they get the same Guarded wrapping as the click and
// gift listeners.
void QuelmoGiftsPanel::Start(Routine& routine, float delay, void (QuelmoGiftsPanel::*step)()) { routine.Start(delay, Guarded(step)); }

// The services are optional: TryResolve may leave a pointer null, and the steps below test it
// before use. ConversionVideo is the exception, as it relies on its callers having tested m_ads.
void QuelmoGiftsPanel::Construct(platform::di::Container& container) {
    ModuleUiPanel::Construct(container);
    m_user = container.TryResolve<core::User>();
    m_analytics = container.TryResolve<core::IAnalytics>();
    m_ads = container.TryResolve<core::IAds>();
    m_audio = container.TryResolve<core::IAudioManager>();
    m_modules = container.TryResolve<core::ModulesController>();
    m_ui = container.TryResolve<core::UIManager>();
    m_assets = container.TryResolve<core::AssetsProvider>();
    m_signals = container.TryResolve<platform::di::SignalBus>();
    m_gameData = container.TryResolve<game::GameDataModel>();
    m_epics = container.TryResolve<game::EpicPencilsConfig>();
    m_flowData = container.TryResolve<gamecore::Main::DataModel>();
}

void QuelmoGiftsPanel::ShowPanel(bool instant) {
    ModuleUiPanel::ShowPanel(instant);
    // The finished level's picture and its colouring give way to the gift.
    ReleasePlayedLevelColoring(m_flowData);
    // The same panel can be shown again, so the state of the last showing is cleared first. A
    // leftover m_granted would make OpenGift return at once, and a leftover m_closing would block
    // the coin and conversion buttons.
    m_granted = false;
    m_opening = false;
    m_closing = false;
    m_coins = 0.0;
    m_epicOffer = nullptr;
    for (GiftItem* gift : {&m_firstGift, &m_secondGift})
        if (auto* animator = gift->animator.Get()) animator->SetTrigger("reset");
    // The one subscription of this showing: each opening ends in one grant.
    if (auto* listener = m_firstGift.eventListener.Get())
        m_firstOpened = listener->OnGiftOpenFinishedEvent.Connect(Guarded(&QuelmoGiftsPanel::OnGiftOpenFinished));
    if (auto* listener = m_secondGift.eventListener.Get())
        m_secondOpened = listener->OnGiftOpenFinishedEvent.Connect(Guarded(&QuelmoGiftsPanel::OnGiftOpenFinished));
    m_currentGift = &m_firstGift;
    HideButtons();
    HideCloseButton();
    if (auto* text = m_coinsRewardCount.Get()) text->GetGameObject().SetActive(false);
    // Restarts the entrance scale that Update steps each frame for the current gift.
    m_scaleTime = 0.0f;
    if (auto* animator = m_currentGift->animator.Get()) animator->SetTrigger("forceIdle");
    if (m_giftRewardAnimator) m_giftRewardAnimator->SetTrigger("reset");
    ShowButtons(false, true);
    // The coins panel is shown only if the UI manager knows its name; GiveCoins and HidePanel make
    // the same test before asking about it.
    if (m_ui && m_ui->PanelGuids().count(core::PanelFullName<core::CoinsPanel>()))
        m_ui->ShowPanel<core::CoinsPanel>(
            std::make_shared<core::CoinsPanelData>(glm::vec2(m_coinsPanelAnchorPosition.x, m_coinsPanelAnchorPosition.y)));
}

void QuelmoGiftsPanel::HidePanel(bool instant) {
    ModuleUiPanel::HidePanel(instant);
    // ShowPanel connects these again, so they are dropped here to keep one subscription per
    // showing.
    m_firstOpened.Reset();
    m_secondOpened.Reset();
    // The handle is released and then emptied, so the next LoadModel doesn't release the same
    // handle a second time.
    if (m_model && m_assets) m_assets->Release(m_model);
    m_model.reset();
    // A step still waiting here would otherwise show a button or close the window after the panel
    // has gone.
    for (Routine* routine : {&m_hideRoutine, &m_continueRoutine, &m_closeRoutine, &m_cancelRoutine}) routine->Stop();
    if (m_ui && m_ui->PanelGuids().count(core::PanelFullName<core::CoinsPanel>()) && m_ui->IsShow<core::CoinsPanel>())
        m_ui->HidePanel<core::CoinsPanel>();
}

void QuelmoGiftsPanel::OnDestroy() {
    for (Routine* routine : {&m_hideRoutine, &m_continueRoutine, &m_closeRoutine, &m_cancelRoutine}) routine->Stop();
    // The services may be gone already when the scene is torn down: the model was given
    // back when the panel hid.
    m_model.reset();
    ModuleUiPanel::OnDestroy();
}

// No base call: the engine's Update of a component says "no updates needed" and would
// end the prize scale after its first frame, leaving the gift folded to nothing.
void QuelmoGiftsPanel::Update() {
    if (m_currentGift) StepEntranceScale(*m_currentGift, m_scaleTime, 1.0f, GetTime().DeltaTime());
}

// --- buttons -------------------------------------------------------------------------

void QuelmoGiftsPanel::HideButtons() {
    // The close button is left out on purpose: HideCloseButton handles it, and it has a timer and
    // a click slot of its own.
    AnimatedButton* buttons[] = {&m_openForKeyButton, &m_openAgainButton, &m_openFreeButton, &m_openButton,
                                 &m_continueButton, &m_convertCoinsButton, &m_convertPencilButton,
                                 &m_cancelConvertCoinsButton};
    for (AnimatedButton* button : buttons)
        if (auto* b = button->button.Get()) b->GetGameObject().SetActive(false);
    // Drops the listeners of the eight buttons above together. ShowButton looks for a free slot,
    // so this is what makes room for the next set. Slot 8 stays connected.
    for (int i = 0; i < 8; ++i) m_clicks[i].Reset();
}

// The timer is stopped first, or a pending ShowCloseButtonNow would bring the button straight
// back. The click listener in slot 8 is kept, which lets a dismissed video grow the button in
// again without connecting it anew.
void QuelmoGiftsPanel::HideCloseButton() {
    m_closeRoutine.Stop();
    if (auto* b = m_closeButton.button.Get()) {
        b->SetInteractable(false);
        b->GetGameObject().SetActive(false);
    }
}

// Expects HideButtons to have run since this button was last shown. Otherwise the button would
// hold two slots and one press would run its step twice. A panel without this button is accepted
// and nothing happens.
void QuelmoGiftsPanel::ShowButton(AnimatedButton& button, void (QuelmoGiftsPanel::*click)()) {
    platform::ui::Button* b = button.button.Get();
    if (!b) return;
    b->GetGameObject().SetActive(true);
    b->SetInteractable(true);
    if (auto* animator = button.animator.Get()) {
        animator->SetTrigger("reset");
        animator->SetBool("active", true);
    }
    // One listener per shown button (slots 0-7; 8 is the close button's).
    for (auto& slot : m_clicks)
        if (!slot) {
            slot = b->OnClick.Connect(Guarded(click));
            return;
        }
}

// Offers one way to open, in order of preference: a free gift, then a key, then a video. With
// KeysCount at 2 and no free item, the key button is shown and the video buttons stay hidden. The
// again flag changes only the free label and which video button is used.
void QuelmoGiftsPanel::ShowButtons(bool again, bool withDelay) {
    HideButtons();
    // Both arguments are kept for OnOpenForVideoClick, which needs them to restore this same offer
    // if the video brings no reward.
    m_isAgain = again;
    m_closeWithDelay = withDelay;
    if (Module() && Module()->IsCurrentFreeItem()) {
        if (auto* label = m_openFreeLabel.Get()) label->SetText(again ? "ONE MORE" : "OPEN");
        ShowButton(m_openFreeButton, &QuelmoGiftsPanel::OnOpenFreeClick);
    } else if (m_gameData && m_gameData->Data().KeysCount > 0) {
        ShowButton(m_openForKeyButton, &QuelmoGiftsPanel::OnOpenForKeyClick);
    } else {
        ShowButton(again ? m_openAgainButton : m_openButton, &QuelmoGiftsPanel::OnOpenForVideoClick);
    }
    m_closeRoutine.Stop();
    if (auto* b = m_closeButton.button.Get())
        m_clicks[8] = b->OnClick.Connect(Guarded(&QuelmoGiftsPanel::OnCloseClick));
    Start(m_closeRoutine, withDelay ? m_closeBtnShowDelay : 0.0f, &QuelmoGiftsPanel::ShowCloseButtonNow);
}

// Shows a button growing from nothing to full size, but connects no click. The listener must
// already be in its slot, as the close and cancel offers arrange before they start their timers.
void QuelmoGiftsPanel::GrowIn(AnimatedButton& button) {
    platform::ui::Button* b = button.button.Get();
    if (!b) return;
    b->GetGameObject().SetActive(true);
    if (auto* animator = button.animator.Get()) animator->SetBool("isUp", false);
    b->SetInteractable(true);
    platform::Transform& t = b->GetGameObject().GetTransform();
    t.SetLocalScale(glm::vec3(0.0f));
    platform::tween::Scale(t, 1.0f, ButtonGrowTime);
}

void QuelmoGiftsPanel::ShowCloseButtonNow() {
    // An opening gift is given before the panel may close.
    if (m_opening) return;
    GrowIn(m_closeButton);
}

void QuelmoGiftsPanel::ShowCancelButtonNow() { GrowIn(m_cancelConvertCoinsButton); }

void QuelmoGiftsPanel::DeactivateActiveAnimators() {
    DeactivateAnimators({&m_openButton, &m_openForKeyButton, &m_openAgainButton, &m_openFreeButton, &m_continueButton,
                         &m_convertPencilButton, &m_convertCoinsButton, &m_cancelConvertCoinsButton, &m_closeButton},
                        false);
}

// --- opening -------------------------------------------------------------------------

std::function<void()> QuelmoGiftsPanel::MusicBack() {
    // The closure may run long after the call that made it, once an ad ends. It holds a Ref to the
    // panel and tests it, so no music starts for a panel that no longer exists.
    return [audio = m_audio, self = platform::Ref<QuelmoGiftsPanel>(this)] {
        if (self && audio) audio->PlayMusic(Music, MusicFade);
    };
}

void QuelmoGiftsPanel::StopMusic() {
    if (m_audio) m_audio->StopMusic();
}

void QuelmoGiftsPanel::OpenGift() {
    // Refuses a second press while the gift opens, and any further opening in this showing once
    // m_granted is set.
    if (m_opening || m_granted) return;
    // Set until OnGiftOpenFinished runs. Meanwhile ShowCloseButtonNow and CloseWithAnimation both
    // return without acting, so the panel stays up until the reward is decided.
    m_opening = true;
    // Closing now would lose the gift (and a spent key).
    HideCloseButton();
    DeactivateActiveAnimators();
    HideButtons();
    if (m_currentGift)
        if (auto* animator = m_currentGift->animator.Get()) animator->SetTrigger("open");
}

void QuelmoGiftsPanel::OnOpenFreeClick() { OpenGift(); }

void QuelmoGiftsPanel::OnOpenForKeyClick() {
    // OpenGift makes the same test, but too late for this path: the keys would already be spent
    // and saved.
    if (m_opening || m_granted) return;
    if (m_gameData) {
        // One opening uses up the whole count, so 3 keys become 0, not 2.
        m_gameData->Data().KeysCount = 0;
        m_gameData->Save();
    }
    OpenGift();
}

void QuelmoGiftsPanel::OnOpenForVideoClick() {
    if (m_opening || m_granted) return;
    HideCloseButton();
    // Copied now because the callbacks run later, when another ShowButtons call may have
    // overwritten both members.
    const bool again = m_isAgain;
    const bool withDelay = m_closeWithDelay;
    // Without a video the offer is shown again with no close delay. ShowButtons also schedules the
    // close button that was hidden just above.
    if (!m_ads || !m_ads->IsRewardedVideoAvailable()) {
        EventCantClaim.Raise();
        ShowButtons(again, false);
        return;
    }
    StopMusic();
    const platform::Ref<QuelmoGiftsPanel> self(this);
    // Shared by the callbacks so that the closing one can tell whether a reward came. If the
    // reward arrives after the closing instead, OpenGift hides the close button and stops the
    // timer started there.
    auto rewarded = std::make_shared<bool>(false);
    auto music = MusicBack();
    m_ads->TryShowRewardedVideo(
        [self, rewarded, music, withDelay] {
            music();
            QuelmoGiftsPanel* panel = self.Get();
            // After a reward the gift is opening: only the music comes back.
            if (!panel || *rewarded) return;
            panel->Start(panel->m_closeRoutine, withDelay ? panel->m_closeBtnShowDelay : 0.0f,
                         &QuelmoGiftsPanel::ShowCloseButtonNow);
        },
        [self, rewarded] {
            *rewarded = true;
            if (QuelmoGiftsPanel* panel = self.Get()) panel->OpenGift();
        },
        music,
        [self, music, again](const std::string&) {
            music();
            // The open buttons return only if no gift is opening or granted by now; a fresh offer
            // would otherwise appear over the reward.
            if (QuelmoGiftsPanel* panel = self.Get(); panel && !panel->m_opening && !panel->m_granted)
                panel->ShowButtons(again, false);
        },
        OpenPlacement);
}

void QuelmoGiftsPanel::OnGiftOpenFinished() {
    if (!m_opening) return;
    // Cleared before anything else, since CloseWithAnimation refuses to run while it is set and
    // the missing-config path below depends on it.
    m_opening = false;
    GiftsModule* module = Module();
    const core::RewardConfig* config = module ? module->GetCurrentGiftConfig() : nullptr;
    if (!config) {
        platform::Log::Error("QuelmoGiftsPanel: no gift config to open; the panel closes");
        CloseWithAnimation();
        return;
    }
    if (m_currentGift) PlayParticles(m_currentGift->openGiftParticleSystem);
    // Stays set until the next ShowPanel, which limits a showing to one gift.
    m_granted = true;
    const GiftOpenResult result = DecideGiftOpenResult(*config, m_epics, m_user);
    // Coins and pencils finish on their own paths, including the step to the next gift config, so
    // those cases return instead of falling through to the plain grant.
    switch (result.Type) {
        case GiftOpenResult::Kind::Coins: CoinsResult(result.Coins); return;
        case GiftOpenResult::Kind::Pencil: PencilResult(*result.Pencil, result.ConvertTo); return;
        case GiftOpenResult::Kind::Plain:
        case GiftOpenResult::Kind::None: break;
    }
    // Neither coins nor a pencil: granted as it is.
    if (auto item = config->GetRewardItem()) {
        if (m_user) {
            m_user->AddItem(item, true, true);
            m_user->Save();
        }
        SendCollect(item->Id().value_or(config->Id()), item->Value());
    }
    // Done last, after the config has been read for the grant and the report. The module can't be
    // null here, because the config came from it.
    module->AdvanceGiftConfigIndex();
    FinishWithButton();
}

// --- coins ---------------------------------------------------------------------------

void QuelmoGiftsPanel::CoinsResult(double coins) {
    // Nothing is credited yet. The amount waits in m_coins until the player takes it or converts
    // it.
    m_coins = coins;
    if (auto* text = m_coinsRewardCount.Get()) {
        // The cast drops any fraction from the label: 12.9 is shown as 12, while m_coins keeps the
        // full value.
        text->SetText(platform::text::Format("{0}", static_cast<long long>(coins)));
        text->GetGameObject().SetActive(true);
    }
    LoadModel(CoinsModel, nullptr);
    if (m_giftRewardAnimator) {
        // A hide trigger left over from an earlier close could otherwise fold the new reward away
        // as soon as it is shown.
        m_giftRewardAnimator->ResetTrigger("hide");
        m_giftRewardAnimator->SetTrigger("show");
    }
    CoinsConversionOffer(true);
}

void QuelmoGiftsPanel::CoinsConversionOffer(bool withDelay) {
    HideButtons();
    HideCloseButton();
    if (auto* label = m_epicCoinsRewardCount.Get())
        label->SetText(platform::text::Format("CONVERT TO {0}", m_epics ? m_epics->EpicCoinsReward : 0));
    ShowButton(m_convertCoinsButton, &QuelmoGiftsPanel::OnConvertCoinsClick);
    m_cancelRoutine.Stop();
    if (auto* b = m_cancelConvertCoinsButton.button.Get()) {
        b->GetGameObject().SetActive(false);
        // ShowButton is used here to connect the click and reset the animator. The button is then
        // switched off again and waits for ShowCancelButtonNow, which grows it in but connects
        // nothing.
        ShowButton(m_cancelConvertCoinsButton, &QuelmoGiftsPanel::OnTakeCoinsClick);
        b->GetGameObject().SetActive(false);
    }
    Start(m_cancelRoutine, withDelay ? m_closeBtnShowDelay : 0.0f, &QuelmoGiftsPanel::ShowCancelButtonNow);
}

// Credits the amount, reports it, moves to the next gift and closes the panel. Callers set
// m_closing first, so a second press or a late ad callback can't credit twice.
void QuelmoGiftsPanel::GiveCoins(double amount) {
    HideButtons();
    m_cancelRoutine.Stop();
    ClearModel();
    if (auto* text = m_coinsRewardCount.Get()) text->GetGameObject().SetActive(false);
    // Closing is either handed to the coins flight or called directly at the end, depending on
    // whether the flight was announced. An amount of 0, or a hidden coins panel, closes directly.
    auto close = Guarded(&QuelmoGiftsPanel::CloseWithAnimation);
    // The coins panel animates the difference, so the fly is announced before the credit.
    const bool coinsShown = m_ui && m_ui->PanelGuids().count(core::PanelFullName<core::CoinsPanel>()) &&
                            m_ui->IsShow<core::CoinsPanel>();
    const bool announced =
        amount > 0.0 && coinsShown && m_signals && m_signals->TryFire(core::CoinsAwaiter(amount, m_coinsFlyStart, close));
    if (m_user) {
        auto coins = std::make_shared<core::CoinsCurrency>();
        coins->SetValue(amount);
        m_user->AddItem(coins, true, true);
        m_user->Save();
    }
    SendCollect("Coins", amount);
    if (GiftsModule* module = Module()) module->AdvanceGiftConfigIndex();
    if (!announced) close();
}

void QuelmoGiftsPanel::OnTakeCoinsClick() {
    if (m_closing) return;
    m_closing = true;
    GiveCoins(m_coins);
}

void QuelmoGiftsPanel::OnConvertCoinsClick() {
    if (m_closing) return;
    HideButtons();
    m_cancelRoutine.Stop();
    // The buttons are already hidden, so the offer has to be put back before leaving; here the
    // cancel button returns without a delay.
    if (!m_ads) {
        CoinsConversionOffer(false);
        return;
    }
    ConversionVideo([](const QuelmoGiftsPanel& panel) { return !panel.m_closing; },
                    [](QuelmoGiftsPanel& panel) {
                        // Set before the coins are given, so the closing callback finds the offer
                        // taken and doesn't show it again.
                        panel.m_closing = true;
                        if (panel.m_currentGift) panel.PlayParticles(panel.m_currentGift->openEpicGiftParticleSystem);
                        // The epic amount replaces the gift's coins and isn't added to them: a
                        // gift of 50 with an EpicCoinsReward of 500 credits 500, not 550.
                        panel.GiveCoins(panel.m_epics ? panel.m_epics->EpicCoinsReward : panel.m_coins);
                    },
                    &QuelmoGiftsPanel::CoinsConversionOffer);
}

// Shared by the coin and pencil conversions; m_ads must not be null. The offered test runs inside
// each callback, not now, because the player or an earlier callback may have settled the offer by
// then. The offer step gets true after a dismissed video, which delays the way out, and false
// after a failed one, which shows it at once.
void QuelmoGiftsPanel::ConversionVideo(std::function<bool(const QuelmoGiftsPanel&)> offered,
                                       std::function<void(QuelmoGiftsPanel&)> reward,
                                       void (QuelmoGiftsPanel::*offer)(bool)) {
    StopMusic();
    const platform::Ref<QuelmoGiftsPanel> self(this);
    auto rewarded = std::make_shared<bool>(false);
    auto music = MusicBack();
    m_ads->TryShowRewardedVideo(
        [self, rewarded, music, offered, offer] {
            music();
            QuelmoGiftsPanel* panel = self.Get();
            // A conversion already taken is not offered again.
            if (panel && !*rewarded && offered(*panel)) (panel->*offer)(true);
        },
        [self, rewarded, offered, reward] {
            *rewarded = true;
            // Still accepted if the closing callback came first and showed the offer again: the
            // reward step hides those buttons itself.
            if (QuelmoGiftsPanel* panel = self.Get(); panel && offered(*panel)) reward(*panel);
        },
        music,
        [self, music, offered, offer](const std::string&) {
            music();
            if (QuelmoGiftsPanel* panel = self.Get(); panel && offered(*panel)) (panel->*offer)(false);
        },
        ConvertPlacement);
}

// --- pencils -------------------------------------------------------------------------

void QuelmoGiftsPanel::SaveSkin(const game::PencilRewardConfig& config) {
    if (!m_user) return;
    m_user->AddItem(config.GetRewardItem(), false, false);
    // Each colour keeps one equipped skin.
    for (const auto& equipped : m_user->Data().EquippedItems) {
        const auto* pencil = dynamic_cast<const game::PencilItem*>(equipped.get());
        if (pencil && pencil->ColorType() == config.ColorType) {
            // The loop ends right here, so the equipped list isn't walked any further after an
            // item has been taken off it.
            m_user->UnequipItem(equipped);
            break;
        }
    }
    // Runs after the unequip and looks the item up by id. If the pencil won is the one that was
    // equipped, it has just been taken off and is put back on here.
    if (auto owned = m_user->GetItem(config.Id()); owned && !m_user->IsEquippedItem(*owned)) m_user->EquipItem(owned, false);
    m_user->Save();
}

void QuelmoGiftsPanel::PencilResult(const game::PencilRewardConfig& config, const game::PencilRewardConfig* epic) {
    // The pencil is saved and reported before any conversion is offered, so declining the offer or
    // closing the panel doesn't lose it.
    SaveSkin(config);
    SendCollect(config.Id(), 1.0);
    if (GiftsModule* module = Module()) module->AdvanceGiftConfigIndex();
    // Must be set before the offer is shown: the convert click and its video callbacks treat a
    // null m_epicOffer as no offer.
    m_epicOffer = epic;
    LoadModel(PencilModel, &config);
    if (m_giftRewardAnimator) {
        m_giftRewardAnimator->ResetTrigger("hide");
        m_giftRewardAnimator->SetTrigger("show");
    }
    if (!epic) FinishWithButton();
    else PencilConversionOffer(true);
}

// Unlike the coins offer there is nothing left to credit here, so the ordinary close button serves
// as the refusal and no cancel button is shown.
void QuelmoGiftsPanel::PencilConversionOffer(bool withDelay) {
    HideButtons();
    ShowButton(m_convertPencilButton, &QuelmoGiftsPanel::OnConvertPencilClick);
    m_closeRoutine.Stop();
    if (auto* b = m_closeButton.button.Get())
        m_clicks[8] = b->OnClick.Connect(Guarded(&QuelmoGiftsPanel::OnCloseClick));
    Start(m_closeRoutine, withDelay ? m_closeBtnShowDelay : 0.0f, &QuelmoGiftsPanel::ShowCloseButtonNow);
}

void QuelmoGiftsPanel::OnConvertPencilClick() {
    if (m_closing || !m_epicOffer) return;
    HideButtons();
    if (!m_ads) {
        PencilConversionOffer(false);
        return;
    }
    ConversionVideo([](const QuelmoGiftsPanel& panel) { return panel.m_epicOffer && !panel.m_closing; },
                    [](QuelmoGiftsPanel& panel) {
                        // Takes the offer and clears it in one step. A later callback then fails
                        // the offered test, while the local pointer still serves the lines below.
                        const game::PencilRewardConfig* epic = std::exchange(panel.m_epicOffer, nullptr);
                        panel.HideCloseButton();
                        if (panel.m_currentGift) panel.PlayParticles(panel.m_currentGift->openEpicGiftParticleSystem);
                        panel.ClearModel();
                        panel.SaveSkin(*epic);
                        panel.LoadModel(PencilModel, epic);
                        // A second report for the same gift. The gift config index isn't advanced
                        // again, since PencilResult already did that.
                        panel.SendCollect(epic->Id(), 1.0);
                        panel.FinishWithButton();
                    },
                    &QuelmoGiftsPanel::PencilConversionOffer);
}

// --- finishing -----------------------------------------------------------------------

void QuelmoGiftsPanel::SendCollect(const std::string& id, double value) {
    if (!m_analytics) return;
    core::AnalyticsEvent event("gift_collect");
    // This panel never advances the module's count: one gift per showing.
    event.AddParameter("index", (Module() ? Module()->OpenedGiftsCount() : 0) + 1);
    event.AddParameter("id", id);
    event.AddParameter("value", value);
    core::AnalyticsRouter::Send(*m_analytics, event);
}

void QuelmoGiftsPanel::FinishWithButton() {
    HideButtons();
    Start(m_continueRoutine, ContinueDelay, &QuelmoGiftsPanel::ShowContinueButton);
}

void QuelmoGiftsPanel::ShowContinueButton() {
    // CloseWithAnimation doesn't stop the continue timer, so a panel closed during the delay still
    // gets here and must not show a new button.
    if (m_closing) return;
    ShowButton(m_continueButton, &QuelmoGiftsPanel::CloseWithAnimation);
}

void QuelmoGiftsPanel::CloseWithAnimation() {
    if (m_opening) return;
    // Also set when closing starts from the continue button or from a missing config, so offers
    // and reward steps still pending are refused from here on.
    m_closing = true;
    DeactivateActiveAnimators();
    // The buttons go with the window's animation; none takes a press meanwhile.
    AnimatedButton* buttons[] = {&m_openButton, &m_openForKeyButton, &m_openAgainButton, &m_openFreeButton,
                                 &m_continueButton, &m_convertPencilButton, &m_convertCoinsButton,
                                 &m_cancelConvertCoinsButton, &m_closeButton};
    for (AnimatedButton* button : buttons)
        if (auto* b = button->button.Get()) b->SetInteractable(false);
    m_closeRoutine.Stop();
    m_cancelRoutine.Stop();
    if (m_giftRewardAnimator && m_giftRewardAnimator->GetGameObject().ActiveInHierarchy())
        m_giftRewardAnimator->SetTrigger("hide");
    // A second call while the countdown runs leaves it as it is, so repeated requests don't put
    // off the closing.
    if (!m_hideRoutine.Running()) Start(m_hideRoutine, m_hideWindowDelay, &QuelmoGiftsPanel::CloseAtOnce);
}

void QuelmoGiftsPanel::CloseAtOnce() {
    DeactivateAnimators({&m_openButton, &m_openAgainButton, &m_openFreeButton}, true);
    HideButtons();
    HideCloseButton();
    // HideButtons and HideCloseButton both leave the close button's listener connected, so it is
    // dropped here.
    m_clicks[8].Reset();
    GiftsModule* module = Module();
    // With a controller the whole module is hidden through it, not just this panel.
    if (m_modules && module) m_modules->HideModule(*module);
    else InvokeHidePanel();  // shown without its module's controller
}

// --- models --------------------------------------------------------------------------

void QuelmoGiftsPanel::ClearModel() {
    // Removes only the model placed in the gift. The asset handle in m_model stays until LoadModel
    // replaces it or HidePanel releases it.
    if (m_currentGift)
        if (auto* host = m_currentGift->reward3DObject.Get()) host->ClearModel();
}

void QuelmoGiftsPanel::PlayParticles(platform::Ref<platform::ParticleSystem>& particles) {
    if (auto* p = particles.Get()) {
        // Clearing first removes particles left from an earlier burst, so the effect starts
        // afresh.
        p->Clear();
        p->Play();
    }
}

void QuelmoGiftsPanel::LoadModel(const char* name, const game::PencilRewardConfig* colour) {
    if (!m_assets || !m_currentGift || !m_currentGift->reward3DObject) return;
    // One reward model is held at a time; the handle of the previous one is given back before the
    // next load.
    if (m_model) m_assets->Release(m_model);
    glm::vec4 tint{1.0f};
    const bool tinted = colour && !colour->Materials.empty();
    // The colour is copied out now, so the load callback doesn't depend on the config pointer.
    // Coins pass no config and keep the model's own colours.
    if (tinted) tint = colour->Materials.front().FrontColor;
    m_model = m_assets->LoadByName(name);
    const platform::Ref<core::UI3DObject> host = m_currentGift->reward3DObject;
    // Captures the host by Ref and not the panel itself, as the load may finish later. If no
    // object was placed, there is nothing to tint.
    m_model->WhenDone([host, tint, tinted](platform::assets::AssetHandle& handle) {
        platform::GameObject* object = PlaceRewardModel(host, handle);
        if (object && tinted) TintDeep(*object, tint);
    });
}

}  // namespace meta
