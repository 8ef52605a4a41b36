/*
 * Runs the menu, result and interstitial steps of the level flow and builds the table of factories
 * that creates them. The result states send analytics events of their own; the interstitial state
 * stops the music, asks for an ad and waits until a close, an error or a refusal reaches GoOn,
 * which lets the flow move again. Services are optional lookups made in OnConstruct, so it has to
 * run before OnEnter, which tests each pointer before using it.
 */
#include "game/states/game_states.h"

#include <sstream>
#include <thread>

#include "core/modules/modules_controller.h"
#include "gamecore/states/session_args.h"
#include "platform/log/log.h"
#include "platform/text/format.h"

namespace game::states {

namespace {

std::string ThreadIdText() {
    std::ostringstream text;
    text << std::this_thread::get_id();
    return text.str();
}

}  // namespace

// --- QuelmoMenuState -------------------------------------------------------------

void QuelmoMenuState::OnEnter() {
    // Reached because no level could be shown: wait here rather than start the same
    // levels again (the framework's menu does the same).
    if (dynamic_cast<gamecore::SubLevelStartState*>(GameState().PreviewState())) {
        platform::Log::Error("No level could be shown: the level flow waits in the menu");
        return;
    }
    if (!GameConfig().ShowMenu) OnStateComplete();
}

// --- PencilsLevelCompleteState ---------------------------------------------------

void PencilsLevelCompleteState::OnConstruct(platform::di::Container& c) {
    LevelCompleteState::OnConstruct(c);
    m_modules = c.TryResolve<core::ModulesController>();
}

void PencilsLevelCompleteState::OnEnter() {
    LevelCompleteState::OnEnter();
    if (m_modules) m_modules->TryShowModule(RateUsModule);
}

void PencilsLevelCompleteState::OnTrackEvent() {
    // Null when the session carries no profit record; "coins_earned" is then sent as 0.0, so the
    // parameter is present either way.
    const auto money = Session().GetWidgetArgs<gamecore::MoneyProfitData>();
    core::AnalyticsEvent event("game_complete_level");
    event.AddParameter("attempts_count", User().Data().AttemptsCount());
    event.AddParameter("coins_earned", money ? money->SoftMoneyProfit : 0.0);
    SendEvent(event);
}

// --- PencilLevelFailState --------------------------------------------------------

void PencilLevelFailState::OnTrackEvent() {
    core::AnalyticsEvent event("game_fail_level");
    event.AddParameter("attempts_count", User().Data().AttemptsCount());
    SendEvent(event);
}

// --- ShowInterstitialState -------------------------------------------------------

void ShowInterstitialState::OnConstruct(platform::di::Container& c) {
    m_ads = c.TryResolve<core::IAds>();
    m_audio = c.TryResolve<core::IAudioManager>();
}

void ShowInterstitialState::OnEnter() {
    // Both flags belong to a single entry. Left over from an earlier one, m_wentOn would make GoOn
    // return at once and the flow would stop here.
    m_wentOn = false;
    m_musicStopped = false;
    // With a minimum of 3, level 2 goes straight on and level 3 may show an ad. The null test must
    // stay ahead of the availability call.
    if (User().Data().CurrentLevelNumber() < m_desc.MinLevelToShow || !m_ads || !m_ads->IsInterstitialAvailable()) {
        m_wentOn = true;
        SetTrigger(gamecore::GameState::OnNext);
        return;
    }
    if (m_audio && m_audio->IsPlayingMusic()) {
        m_audio->StopMusic();
        m_musicStopped = true;
    }
    // The ad callbacks hold the state weakly: they neither keep it alive nor touch it once it is
    // gone.
    std::weak_ptr<BaseGameState> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<ShowInterstitialState>(weak.lock()); };
    // Connected before the request, so a close raised while ShowInterstitial is still running is
    // not missed.
    m_closed = m_ads->EventInterstitialAdClosed.Connect([self] {
        if (auto state = self()) state->OnInterstitialClosed();
    });
    const bool shown = m_ads->ShowInterstitial(
        nullptr,
        [self](const std::string& code) {
            platform::Log::Info(platform::Str("The interstitial failed (", code, "); the flow goes on"));
            if (auto state = self()) state->GoOn();
        },
        m_desc.Placement);
    // A refusal may have run the error callback already; m_wentOn turns this second call into a
    // no-op.
    if (!shown) GoOn();
}

void ShowInterstitialState::OnInterstitialClosed() {
    // The frame loop is the only thread that raises ad events; both ids are logged so a
    // network backend that calls back from elsewhere shows up in the log.
    platform::Log::Info(platform::text::Format("Current Thread Id => {0}", ThreadIdText()));
    platform::Log::Info(platform::text::Format("Main Thread Id => {0}", ThreadIdText()));
    GoOn();
}

void ShowInterstitialState::GoOn() {
    if (!IsOnState() || m_wentOn) return;
    // Set before the trigger, so a call that comes back in while the trigger is handled stops at
    // the check above.
    m_wentOn = true;
    if (m_audio && m_musicStopped) m_audio->PlayMusic(Music, MusicFade);
    SetTrigger(gamecore::GameState::OnNext);
}

void ShowInterstitialState::OnExit() { m_closed.Reset(); }

// --- The table -------------------------------------------------------------------

gamecore::GameStateTable GameStates(ShowInterstitialStateDesc interstitial) {
    using S = gamecore::GameCoreStates;
    auto table = gamecore::GameStateTable::Default();
    table.Set(S::Menu, [] { return std::make_shared<QuelmoMenuState>(); });
    table.Set(S::LevelComplete, [] { return std::make_shared<PencilsLevelCompleteState>(); });
    table.Set(S::LevelFail, [] { return std::make_shared<PencilLevelFailState>(); });
    // The description is captured by value: the factory can run long after this function's
    // argument is gone.
    table.Set(S::ShowInterstitial, [interstitial] { return std::make_shared<ShowInterstitialState>(interstitial); });
    return table;
}

}  // namespace game::states
