#pragma once
// The game's own states of the level flow: its menu (the gallery takes it over), its
// level-end states (their own analytics, the rate-us request, no menu after a defeat)
// and the interstitial after the result screens. `GameStates()` puts them into the
// module's state table.

#include <string>
#include <utility>

#include "core/contracts/i_ads.h"
#include "core/contracts/i_audio_manager.h"
#include "gamecore/module/game_core_template.h"
#include "gamecore/states/game_states.h"
#include "platform/common/subscription.h"

namespace core {
class ModulesController;
}

namespace game::states {

// Shows no panel and no level: with the menu on, the gallery (an enter subscriber of
// this state) opens, or completes the state itself. With the menu off it goes on at once.
class QuelmoMenuState : public gamecore::MenuState {
protected:
    void BindSelf(platform::di::Container& c) override { BindState<QuelmoMenuState>(c, *this); }
    void OnEnter() override;
    void OnExit() override {}
};

// The framework's completion, then the rate-us module (its validator decides); the
// completion event always goes, with the attempts and the coins the level earned.
class PencilsLevelCompleteState : public gamecore::LevelCompleteState {
public:
    static constexpr const char* RateUsModule = "RateUsModule";

protected:
    void BindSelf(platform::di::Container& c) override { BindState<PencilsLevelCompleteState>(c, *this); }
    void OnConstruct(platform::di::Container& c) override;
    void OnEnter() override;
    void OnTrackEvent() override;

private:
    core::ModulesController* m_modules = nullptr;
};

// The failure event always goes (the framework sends it only on the last defeat). The
// game has no menu after a defeat: a return-to-menu request goes on as a completion,
// so the flow never stalls in this state.
class PencilLevelFailState : public gamecore::LevelFailState {
protected:
    void BindSelf(platform::di::Container& c) override { BindState<PencilLevelFailState>(c, *this); }
    void OnTrackEvent() override;
    void OnReturnToMenu() override { OnStateComplete(); }
};

struct ShowInterstitialStateDesc {
    std::string Placement = "after_result_screen";
    int MinLevelToShow = 0;  // levels numbered below it show none
};

// Between the level-end states and the menu: an interstitial when one is available and
// the level number has reached the minimum, the music stopped meanwhile and started again
// after it (only music that was playing: the next level starts its own); always ends with
// "OnNext".
class ShowInterstitialState : public gamecore::BaseGameState {
public:
    explicit ShowInterstitialState(ShowInterstitialStateDesc desc = {}) : m_desc(std::move(desc)) {}
    const ShowInterstitialStateDesc& Desc() const { return m_desc; }

    static constexpr const char* Music = "music";
    static constexpr float MusicFade = 0.5f;

protected:
    void BindSelf(platform::di::Container& c) override { BindState<ShowInterstitialState>(c, *this); }
    void OnConstruct(platform::di::Container& c) override;
    void OnEnter() override;
    void OnExit() override;

private:
    void OnInterstitialClosed();
    // Restarts the music and fires "OnNext": once per entry, and only while entered (a
    // refused request may also report an error, a late close may come after the exit).
    void GoOn();

    ShowInterstitialStateDesc m_desc;
    core::IAds* m_ads = nullptr;
    core::IAudioManager* m_audio = nullptr;
    platform::Subscription m_closed;
    bool m_wentOn = false;
    bool m_musicStopped = false;
};

// The framework's table with the game's menu, level-end and interstitial states.
gamecore::GameStateTable GameStates(ShowInterstitialStateDesc interstitial = {});

}  // namespace game::states
