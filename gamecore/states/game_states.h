#pragma once
// The framework's level-flow states. The game derives its own menu, completion and
// failure states from these and supplies the interstitial state (see README.md).

#include <memory>
#include <string>
#include <vector>

#include "core/contracts/i_ads.h"
#include "core/contracts/i_level_complete_listener.h"
#include "gamecore/levels/i_levels_provider.h"
#include "gamecore/states/base_game_state.h"
#include "gamecore/states/transact_curtain.h"
#include "platform/common/subscription.h"

namespace gamecore {

class DebugGame;
class IGameCore;

// Clears the ad cooldowns, preloads the first level when configured, then "OnNext".
// Leaving it ends the start-up loading screen's wait.
class LoadingState : public BaseGameState, public ILoadingState {
public:
    bool IsComplete() const override { return m_isComplete; }

protected:
    void BindSelf(platform::di::Container& c) override { BindState<LoadingState, ILoadingState>(c, *this); }
    void OnConstruct(platform::di::Container& c) override;
    void OnEnter() override;
    void OnExit() override;

private:
    core::IAds* m_ads = nullptr;
    bool m_isComplete = false;
    std::shared_ptr<DebugGame> m_debug;
};

// With the menu switched off it completes at once; else it waits for IStateComplete
// (the menu panel, or the gallery, reports it). Reached because no level could be shown,
// it stays (logged) even with the menu off, rather than start the same levels again.
class MenuState : public BaseGameState {
protected:
    void BindSelf(platform::di::Container& c) override { BindState<MenuState>(c, *this); }
    void OnConstruct(platform::di::Container& c) override;
    void OnEnter() override;
    void OnExit() override;
    void OnStateComplete() override { SetTrigger(GameState::OnNext); }

    // The menu panel's seam: shown with whether the state left last was a won level.
    virtual void ShowMenuPanel(bool /*levelCompleted*/) {}
    virtual void HideMenuPanel() {}
    TransactCurtain& Curtain() { return *m_curtain; }

private:
    std::unique_ptr<TransactCurtain> m_curtain;
};

// Counts the attempt, sets the level number and the animator integers, then "OnNext".
class LevelStartState : public BaseGameState {
protected:
    void BindSelf(platform::di::Container& c) override { BindState<LevelStartState>(c, *this); }
    void OnConstruct(platform::di::Container& c) override;
    void OnEnter() override;
    virtual void SetLevelParams();
    ILevelsProvider& LevelsProvider() const { return *m_levels; }

private:
    ILevelsProvider* m_levels = nullptr;
};

// Shows the current sub-level and waits for the gameplay's level result. A sub-level
// that cannot be shown (its level refused, its asset missing, its initialisation
// failing) skips its level: the level index moves on and the flow starts the next level
// ("OnNext" to LevelStart). Once the levels come round again without one that shows,
// the index goes back to where the skipping began and the flow returns to the menu
// ("OnMenu").
class SubLevelStartState : public BaseGameState {
public:
    // Levels skipped in a row before the flow gives up, whatever comes round.
    static constexpr size_t kMaxSkippedLevels = 100;

protected:
    void BindSelf(platform::di::Container& c) override { BindState<SubLevelStartState>(c, *this); }
    void OnConstruct(platform::di::Container& c) override;
    void OnEnter() override;
    void OnExit() override;
    void OnLevelComplete() override;

    virtual void LoadLevel();
    virtual void OnLevelShowed(bool ok);
    virtual void OnLevelFail();
    // The sub-level could not be shown: skip its level, or give up (see above).
    virtual void OnLevelLoadFailed();
    TransactCurtain& Curtain() { return *m_curtain; }

private:
    std::unique_ptr<TransactCurtain> m_curtain;
    ILevelsProvider* m_levels = nullptr;
    platform::Subscription m_levelFail;
    // The sub-levels that failed since a level last showed, and the level index then.
    std::vector<std::string> m_failedIds;
    int m_firstFailedIndex = 0;
};

// "OnNext": the graph goes back to SubLevelStart while "sublevels" is above 0.
class SubLevelCompleteState : public BaseGameState {
protected:
    void BindSelf(platform::di::Container& c) override { BindState<SubLevelCompleteState>(c, *this); }
    void OnEnter() override { SetTrigger(GameState::OnNext); }
};

// A state with nothing to do yet: "OnNext" on entry. Stands in for the interstitial
// state until the game supplies its own.
class PassThroughState : public BaseGameState {
protected:
    void BindSelf(platform::di::Container& c) override { BindState<PassThroughState>(c, *this); }
    void OnEnter() override { SetTrigger(GameState::OnNext); }
};

// The base of the two level-end states: fills the session record, fires it on the
// signal bus and hides the level when left.
class LevelEndState : public BaseGameState {
protected:
    void OnConstruct(platform::di::Container& c) override;
    void OnEnter() override;
    void OnExit() override;

    virtual bool NeedHideLevelOnExit() const { return true; }
    virtual void PreConfigurateSessionData(SessionArgs& session) = 0;
    // Fires the trigger, behind the closed curtain when states switch with it.
    void NextState(const char* trigger);
    // The result screens; without a game core bound the state completes (logged).
    void ShowResult();
    SessionArgs& Session() const { return *GameCoreDataModel().LastSessionData(); }

private:
    platform::di::SignalBus* m_signals = nullptr;
    IGameCore* m_gameCore = nullptr;
    std::unique_ptr<TransactCurtain> m_curtain;
};

class LevelCompleteState : public LevelEndState {
protected:
    void BindSelf(platform::di::Container& c) override { BindState<LevelCompleteState>(c, *this); }
    void OnConstruct(platform::di::Container& c) override;
    void OnEnter() override;
    void OnStateComplete() override { NextState(GameState::OnNext); }
    // A replay of the level just won: counted as its attempt 1.
    void OnLevelRestart() override;
    void OnReturnToMenu() override { NextState(GameState::ToMenu); }
    void PreConfigurateSessionData(SessionArgs& session) override { session.IsWin = true; }
    virtual void OnTrackEvent();

private:
    core::ILevelCompleteListener* m_completeListener = nullptr;
};

class LevelFailState : public LevelEndState {
protected:
    void BindSelf(platform::di::Container& c) override { BindState<LevelFailState>(c, *this); }
    void OnEnter() override;
    void OnStateComplete() override { NextState(GameState::OnNext); }
    void OnLevelRestart() override;
    void OnReturnToMenu() override { NextState(GameState::ToMenu); }
    void PreConfigurateSessionData(SessionArgs& session) override;
    virtual void OnTrackEvent();
};

}  // namespace gamecore
