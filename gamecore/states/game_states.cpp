/*
 * Carries out the steps of the level flow, from loading and the menu through playing sub-levels to
 * a win or a loss. The states work on the same saved progress and session record, and hand control
 * on by setting animator triggers, with two animator integers counting the sub-levels and restarts
 * left. Loads, shows and curtain moves finish in callbacks that hold only a weak reference, so a
 * state destroyed in the meantime is skipped. Values that a later state reads are generally
 * written before the trigger is set.
 */
#include "gamecore/states/game_states.h"

#include <algorithm>

#include "core/ui/ui_manager.h"
#include "core/utils/saved_counts.h"
#include "gamecore/states/debug_game.h"
#include "gamecore/states/i_game_core.h"
#include "platform/debug/debug_options.h"
#include "platform/di/signal_bus.h"
#include "platform/log/log.h"

namespace gamecore {

namespace {

core::AnalyticsEvent AttemptsEvent(const char* name, core::User& user) {
    core::AnalyticsEvent event(name);
    event.AddParameter("attempts_count", user.Data().AttemptsCount());
    return event;
}

// Each call makes a new curtain, so states do not share one. Either service may be null.
std::unique_ptr<TransactCurtain> MakeCurtain(platform::di::Container& c) {
    return std::make_unique<TransactCurtain>(c.TryResolve<core::UIManager>(), c.TryResolve<platform::di::SignalBus>());
}

}  // namespace

// --- LoadingState ---------------------------------------------------------------

void LoadingState::OnConstruct(platform::di::Container& c) { m_ads = c.TryResolve<core::IAds>(); }

void LoadingState::OnEnter() {
    if (m_ads) {
        m_ads->ClearCooldowns(core::AdType::Inter);
        m_ads->ClearCooldowns(core::AdType::Reward);
    }
    // Without preloading the state moves on at once; with it, the trigger waits for the load's
    // callback.
    if (!GameConfig().LevelPreLoads) {
        SetTrigger(GameState::OnNext);
        return;
    }
    // A level that cannot be loaded is reported by the loader; start-up goes on.
    std::weak_ptr<BaseGameState> weak = weak_from_this();
    LevelLoader().Load([weak](bool) {
        // The callback may come after the animator has left this state. IsOnState stops a late one
        // from setting a trigger that another state would then act on.
        if (auto self = std::static_pointer_cast<LoadingState>(weak.lock()); self && self->IsOnState())
            self->SetTrigger(GameState::OnNext);
    });
}

void LoadingState::OnExit() {
    m_isComplete = true;
    // m_debug keeps the instance, so leaving this state again does not register the options a
    // second time.
    if (GameConfig().SrdebuggerEnabled() && !m_debug && Container()) {
        m_debug = Container()->Instantiate<DebugGame>();
        // The project's panel; a container without one (a bare test set-up) uses the engine's.
        auto* panel = Container()->TryResolve<platform::debug::DebugOptions>();
        m_debug->Register(panel ? *panel : platform::debug::DebugOptions::Instance());
    }
    if (AnalyticsConfig() && AnalyticsConfig()->SendEventCompleteLoad) SendEvent(core::AnalyticsEvent("game_complete_load"));
}

// --- MenuState ------------------------------------------------------------------

void MenuState::OnConstruct(platform::di::Container& c) { m_curtain = MakeCurtain(c); }

void MenuState::OnEnter() {
    // PreviewState tells which state led here. On arrival from SubLevelStartState with the menu
    // switched off, the flow stops here; completing at once, as other arrivals do, would move the
    // machine on again.
    if (dynamic_cast<SubLevelStartState*>(GameState().PreviewState())) {
        platform::Log::Error("No level could be shown: the level flow waits in the menu");
        if (!GameConfig().ShowMenu) return;
    }
    if (!GameConfig().ShowMenu) {
        OnStateComplete();
        return;
    }
    ShowMenuPanel(dynamic_cast<LevelCompleteState*>(GameState().PreviewState()) != nullptr);
    if (GameConfig().ShowLevelOnMenu) {
        std::weak_ptr<BaseGameState> weak = weak_from_this();
        // The curtain stays as it is until the level's callback arrives, and then opens whether or
        // not the level could be shown.
        LevelLoader().Show(
            [weak](bool) {
                if (auto self = std::static_pointer_cast<MenuState>(weak.lock())) self->Curtain().Open();
            },
            false);
    } else {
        m_curtain->Open();
    }
}

void MenuState::OnExit() {
    if (!GameConfig().ShowMenu) return;
    if (GameConfig().SwitchStatesWithTransactPanel) {
        std::weak_ptr<BaseGameState> weak = weak_from_this();
        // The panel is hidden only once the curtain has closed over it. There is no IsOnState test
        // here, because the state is already being left and the test would leave the panel on
        // screen.
        m_curtain->Close([weak] {
            if (auto self = std::static_pointer_cast<MenuState>(weak.lock())) self->HideMenuPanel();
        });
    } else {
        HideMenuPanel();
    }
}

// --- LevelStartState ------------------------------------------------------------

void LevelStartState::OnConstruct(platform::di::Container& c) { m_levels = &c.Resolve<ILevelsProvider>(); }

// The trigger comes last, so the next state finds the session cleared, the attempt counted and the
// animator's integers set.
void LevelStartState::OnEnter() {
    GameCoreDataModel().LastSessionData()->Clear();
    User().IncAttemptsCount();
    SetLevelParams();
    SetTrigger(GameState::OnNext);
}

void LevelStartState::SetLevelParams() {
    auto& progress = User().Data();
    // The level number is the index plus one, so index 4 is played as level 5. It is stored
    // separately and does not follow later changes of the index, which lets the end states still
    // name the level just played.
    progress.SetCurrentLevelNumber(progress.CurrentLevelIndex().Value() + 1);
    progress.CurrentSubLevel().SetValue(0);
    User().Save();
    SetInteger(GameState::Parameters::SubLevels, static_cast<int>(m_levels->GetCurrentSubLevels().size()));
    SetInteger(GameState::Parameters::Restarts, GameConfig().Restarts);
    if (AnalyticsConfig() && AnalyticsConfig()->SendEventGameStart) SendEvent(AttemptsEvent("game_start_level", User()));
}

// --- SubLevelStartState ---------------------------------------------------------

void SubLevelStartState::OnConstruct(platform::di::Container& c) {
    m_curtain = MakeCurtain(c);
    m_levels = c.TryResolve<ILevelsProvider>();
}

void SubLevelStartState::OnEnter() {
    std::weak_ptr<BaseGameState> weak = weak_from_this();
    // The base subscribes to complete, restart, state-complete and menu events but not to failure,
    // so this state connects that one itself, before the level is loaded.
    m_levelFail = LevelResult().OnLevelFailEvent().Connect([weak] {
        if (auto self = std::static_pointer_cast<SubLevelStartState>(weak.lock())) self->OnLevelFail();
    });
    LoadLevel();
}

void SubLevelStartState::LoadLevel() {
    std::weak_ptr<BaseGameState> weak = weak_from_this();
    auto show = [weak] {
        auto self = std::static_pointer_cast<SubLevelStartState>(weak.lock());
        if (!self) return;
        self->LevelLoader().Show(
            [weak](bool ok) {
                if (auto state = std::static_pointer_cast<SubLevelStartState>(weak.lock())) state->OnLevelShowed(ok);
            },
            false);
    };
    // The level is switched behind the curtain when the setting asks for it: show runs as the
    // callback of Close, or directly if the curtain is already shown.
    if (!GameConfig().SwitchStatesWithTransactPanel || m_curtain->IsShown()) show();
    else m_curtain->Close(show);
}

void SubLevelStartState::OnLevelShowed(bool ok) {
    m_curtain->Open();
    if (!ok) {
        OnLevelLoadFailed();
        return;
    }
    // A level that could be shown ends the run of failures, so the next failure starts a new list.
    m_failedIds.clear();
}

// Skips to the next level until an id fails for the second time or the list outgrows
// kMaxSkippedLevels, then restores the index where the run began and goes to the menu. If indices
// 4, 5 and 6 fail with ids A, B and A, and the limit is not reached first, the first two are
// skipped and the third brings the index back to 4.
void SubLevelStartState::OnLevelLoadFailed() {
    auto& progress = User().Data();
    const std::string id = m_levels ? m_levels->GetTargetSubLevelId() : std::string();
    // Both this search and the test for an empty list must come before the push: afterwards each
    // id would find itself, and the first index of the run would not be remembered.
    const bool cameRound = std::find(m_failedIds.begin(), m_failedIds.end(), id) != m_failedIds.end();
    if (m_failedIds.empty()) m_firstFailedIndex = progress.CurrentLevelIndex().Value();
    m_failedIds.push_back(id);
    if (cameRound || m_failedIds.size() > kMaxSkippedLevels) {
        // The list already holds the current id, so one is taken off to count the skipped levels.
        platform::Log::Error(platform::Str("Sub-level '", id, "' cannot be shown either: no level could be shown (",
                                           m_failedIds.size() - 1, " skipped), back to the menu"));
        m_failedIds.clear();
        progress.CurrentLevelIndex().SetValue(m_firstFailedIndex);
        progress.CurrentSubLevel().SetValue(0);
        User().Save();
        SetTrigger(GameState::ToMenu);
        return;
    }
    platform::Log::Error(platform::Str("Sub-level '", id, "' of level ", progress.CurrentLevelNumber(),
                                       " cannot be shown: the level is skipped"));
    progress.CurrentLevelIndex().SetValue(progress.CurrentLevelIndex().Value() + 1);
    progress.CurrentSubLevel().SetValue(0);
    User().Save();
    SetTrigger(GameState::OnNext);
}

// With three sub-levels, the first win makes the saved position 1 and the animator's count 2. Both
// change before the trigger, so a transition taken on it sees the new count.
void SubLevelStartState::OnLevelComplete() {
    auto& sub = User().Data().CurrentSubLevel();
    sub.SetValue(core::SavedCounts::Increment(sub.Value()));
    SetInteger(GameState::Parameters::SubLevels, GetInteger(GameState::Parameters::SubLevels) - 1);
    SetTrigger(GameState::OnLevelComplete);
}

void SubLevelStartState::OnLevelFail() { SetTrigger(GameState::OnLevelFail); }

void SubLevelStartState::OnExit() {
    // This connection is not in the base's list, so it has to be released here.
    m_levelFail.Reset();
    m_curtain->Cancel();
}

// --- LevelEndState --------------------------------------------------------------

void LevelEndState::OnConstruct(platform::di::Container& c) {
    m_signals = c.TryResolve<platform::di::SignalBus>();
    m_gameCore = c.TryResolve<IGameCore>();
    m_curtain = MakeCurtain(c);
}

void LevelEndState::OnEnter() {
    // The session is filled in before the signal is fired, and the signal carries the shared
    // record itself, not a copy.
    PreConfigurateSessionData(Session());
    if (m_signals && m_signals->IsDeclared<SessionArgsSignal>())
        m_signals->Fire(SessionArgsSignal{GameCoreDataModel().LastSessionData()});
}

void LevelEndState::NextState(const char* trigger) {
    if (!GameConfig().SwitchStatesWithTransactPanel) {
        SetTrigger(trigger);
        return;
    }
    std::weak_ptr<BaseGameState> weak = weak_from_this();
    // The curtain's callback may run after the caller's pointer has gone, so the trigger's text is
    // copied.
    const std::string remembered = trigger;
    m_curtain->Close([weak, remembered] {
        if (auto self = std::static_pointer_cast<LevelEndState>(weak.lock())) self->SetTrigger(remembered.c_str());
    });
}

void LevelEndState::ShowResult() {
    if (m_gameCore) {
        m_gameCore->ShowResult(GameCoreDataModel().LastSessionData());
        return;
    }
    // With no result screen to wait for, the state completes itself; otherwise the flow would stop
    // here.
    platform::Log::Error("No game core to show the result screens; the state completes");
    OnStateComplete();
}

void LevelEndState::OnExit() {
    if (NeedHideLevelOnExit()) LevelLoader().TryHideCurrentLevel();
    m_curtain->Cancel();
}

// --- LevelCompleteState ---------------------------------------------------------

void LevelCompleteState::OnConstruct(platform::di::Container& c) {
    // The base call makes the curtain and finds the game core that the inherited steps use.
    LevelEndState::OnConstruct(c);
    m_completeListener = c.TryResolve<core::ILevelCompleteListener>();
}

void LevelCompleteState::OnEnter() {
    LevelEndState::OnEnter();
    auto& progress = User().Data();
    // The index must be recorded as completed before it moves on: winning index 4 records 4 and
    // then stores 5 with sub-level 0. All of this is saved before any result is shown.
    progress.AddCurrentLevelIndexToCompleted();
    progress.CurrentLevelIndex().SetValue(core::SavedCounts::Increment(progress.CurrentLevelIndex().Value()));
    progress.CurrentSubLevel().SetValue(0);
    User().Save();
    if (GameConfig().UnloadLevelBeforeResult) LevelLoader().TryHideCurrentLevel();
    if (GameConfig().LevelPreLoads) LevelLoader().Load(nullptr);
    OnTrackEvent();
    // The level number still names the level just won.
    if (m_completeListener) m_completeListener->OnLevelComplete(progress.CurrentLevelNumber());
    // The result screen takes precedence over the menu setting; with neither, the state completes
    // at once.
    if (GameConfig().ShowResultScreen) ShowResult();
    else if (GameConfig().ShowMenuAfterLevel) OnReturnToMenu();
    else OnStateComplete();
}

void LevelCompleteState::OnTrackEvent() {
    if (AnalyticsConfig() && AnalyticsConfig()->SendEventCompleteLevel)
        SendEvent(AttemptsEvent("game_complete_level", User()));
}

void LevelCompleteState::OnLevelRestart() {
    auto& progress = User().Data();
    // Takes back the step made on entry, so index 5 becomes 4 again and the level just won is the
    // one replayed.
    progress.CurrentLevelIndex().SetValue(progress.CurrentLevelIndex().Value() - 1);
    progress.SetAttemptsLevel(progress.AttemptsLevel() - 1);
    progress.SetAttemptsCount(1);
    User().Save();
    NextState(GameState::OnNext);
}

// --- LevelFailState -------------------------------------------------------------

void LevelFailState::PreConfigurateSessionData(SessionArgs& session) {
    session.IsWin = false;
    // Read before OnEnter lowers the animator's integer, so the session keeps the number left at
    // the moment of failure.
    session.RestartsCount = GetInteger(GameState::Parameters::Restarts);
}

void LevelFailState::OnEnter() {
    LevelEndState::OnEnter();
    const int restarts = Session().RestartsCount;
    if (GameConfig().ShowResultScreen) ShowResult();
    // The fail event is sent only when no restarts are left. Starting from 2, the first two
    // failures lower the integer to 1 and 0 without an event, and the third sends it, as long as
    // no LevelStartState sets the integer anew in between.
    if (restarts <= 0) OnTrackEvent();
    else SetInteger(GameState::Parameters::Restarts, restarts - 1);
}

void LevelFailState::OnTrackEvent() {
    if (AnalyticsConfig() && AnalyticsConfig()->SendEventGameFail) SendEvent(AttemptsEvent("game_fail_level", User()));
}

// Unlike the restart after a win, this leaves the level index alone, since failing did not move
// it.
void LevelFailState::OnLevelRestart() {
    NextState(GameState::OnLevelRestart);
    User().IncAttemptsCount();
}

}  // namespace gamecore
