#pragma once
// The level flow's settings, and the switches of its analytics events. Both are
// config assets (content JSON by "$type") that remote configuration may override.

#include <memory>

#include "core/remote/remote_config.h"
#include "gamecore/levels/levels_config.h"
#include "gamecore/levels/remote_levels.h"
#include "gamecore/config/levels_config_addressable.h"

namespace gamecore {

enum class GameCoreMode { Base = 0, Remote = 1 };

class GameCoreConfig : public core::RemoteConfig {
public:
    static constexpr const char* TypeName = "GameCoreConfig";

    bool UnloadLevelBeforeResult = false;
    bool LevelPreLoads = true;
    bool ShowMenu = true;
    bool ShowMenuAfterLevel = true;
    bool ShowLevelOnMenu = false;
    bool ShowRateUs = true;
    bool ShowResultScreen = true;
    bool SwitchStatesWithTransactPanel = false;
    int Restarts = 0;
    bool m_srdebuggerEnabled = false;
    GameCoreMode m_gameCoreMode = GameCoreMode::Base;
    std::shared_ptr<gamecore::LevelsConfig> m_levelsConfig;
    std::shared_ptr<gamecore::LevelsConfigAddressable> m_levelsConfigAddressable;
    std::shared_ptr<gamecore::LevelsRemoteConfig> m_levelsRemote;
    float m_retryTimerSeconds = 5.0f;
    bool m_showLosePanelOnLose = true;

    bool SrdebuggerEnabled() const { return m_srdebuggerEnabled; }
    GameCoreMode Mode() const { return m_gameCoreMode; }
    float RetryTimerSeconds() const { return m_retryTimerSeconds; }
    bool ShowLosePanelOnLose() const { return m_showLosePanelOnLose; }
    // Each catalogue only in its own mode; none otherwise.
    gamecore::LevelsConfig* LevelsConfig() const {
        return m_gameCoreMode == GameCoreMode::Base ? m_levelsConfig.get() : nullptr;
    }
    gamecore::LevelsConfigAddressable* LevelsConfigAddressable() const {
        return m_gameCoreMode == GameCoreMode::Base ? m_levelsConfigAddressable.get() : nullptr;
    }
    gamecore::LevelsRemoteConfig* LevelsRemoteConfig() const {
        return m_gameCoreMode == GameCoreMode::Remote ? m_levelsRemote.get() : nullptr;
    }

    void RegisterRemoteFields(core::RemoteFields& fields) override {
        fields.Bool("srdebugger_enabled", m_srdebuggerEnabled);
    }

    template <class V>
    void Visit(V& v) {
        v("UnloadLevelBeforeResult", UnloadLevelBeforeResult);
        v("LevelPreLoads", LevelPreLoads);
        v("ShowMenu", ShowMenu);
        v("ShowMenuAfterLevel", ShowMenuAfterLevel);
        v("ShowLevelOnMenu", ShowLevelOnMenu);
        v("ShowRateUs", ShowRateUs);
        v("ShowResultScreen", ShowResultScreen);
        v("SwitchStatesWithTransactPanel", SwitchStatesWithTransactPanel);
        v("Restarts", Restarts);
        v("m_srdebuggerEnabled", m_srdebuggerEnabled);
        v("m_gameCoreMode", m_gameCoreMode);
        v("m_levelsConfig", m_levelsConfig);
        v("m_levelsConfigAddressable", m_levelsConfigAddressable);
        v("m_levelsRemote", m_levelsRemote);
        v("m_retryTimerSeconds", m_retryTimerSeconds);
        v("m_showLosePanelOnLose", m_showLosePanelOnLose);
    }
};

class GameCoreAnalyticsConfig : public core::RemoteConfig {
public:
    static constexpr const char* TypeName = "GameCoreAnalyticsConfig";

    bool SendEventGameStart = true;
    bool SendEventGameFail = true;
    bool SendEventCompleteLevel = true;
    bool SendEventCompleteLoad = true;

    void RegisterRemoteFields(core::RemoteFields& fields) override {
        fields.Bool("send_event_game_start", SendEventGameStart);
        fields.Bool("send_event_game_fail", SendEventGameFail);
        fields.Bool("send_event_complete_level", SendEventCompleteLevel);
        fields.Bool("send_event_complete_load", SendEventCompleteLoad);
    }
    template <class V>
    void Visit(V& v) {
        v("SendEventGameStart", SendEventGameStart);
        v("SendEventGameFail", SendEventGameFail);
        v("SendEventCompleteLevel", SendEventCompleteLevel);
        v("SendEventCompleteLoad", SendEventCompleteLoad);
    }
};

}  // namespace gamecore
