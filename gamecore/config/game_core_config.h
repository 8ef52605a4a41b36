/*
 * Two config types list their fields by name in Visit and offer a separate set of snake_case keys
 * for remote override. In GameCoreConfig only one switch can be overridden that way, in the
 * analytics config all four. The level catalogues are best reached through their accessors, which
 * apply the mode, and not through the public pointers, which ignore it.
 */
#pragma once
// The level flow's settings, and the switches of its analytics events. Both are
// config assets (content JSON by "$type") that remote configuration may override.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/addressables/assets_provider.h"
#include "core/remote/remote_config.h"
#include "gamecore/levels/levels_config.h"
#include "gamecore/levels/remote_levels.h"
#include "gamecore/config/levels_config_addressable.h"

namespace gamecore {

// Base opens the two authored catalogues, Remote the remote one; the accessors below never give
// out both groups together.
enum class GameCoreMode { Base = 0, Remote = 1 };

class GameCoreConfig : public core::RemoteConfig {
public:
    // RegisterGameCoreTypes registers the class under this name.
    static constexpr const char* TypeName = "GameCoreConfig";

    // One entry of the result-screen queue: the built-in result screen, a module by
    // name or a panel by its asset key, the last two marked for wins, defeats or both.
    struct ResultScreenItem {
        // The values index the name table in ToString(), so a new kind must be added to that table
        // and to the switch in Type().
        enum class ResultScreenType { Undefined = 0, Result = 1, Module = 2, UiPanel = 3 };

        ResultScreenType m_resultType = ResultScreenType::Undefined;
        std::string m_moduleName;
        std::string m_panelReference;  // the panel template's asset key
        // Type() and ToString() take no notice of these two marks, so a log line does not show
        // them.
        bool m_onDefeat = true;
        bool m_onWin = true;

        // Builds a new reference on each call, whatever the entry's type, even from an empty key.
        core::PanelAssetReference PanelReference() const { return core::PanelAssetReference(m_panelReference); }
        // A type read from a document that names none of the four reads as Undefined.
        ResultScreenType Type() const;
        // "[ResultScreenItem m_resultType=Module m_moduleName=GiftsModule]", for the logs.
        std::string ToString() const;

        template <class V>
        void Visit(V& v) {
            // The raw field is visited, not Type(), so an unknown value stays in it; code that
            // reads the field directly has to handle that itself.
            v("m_resultType", m_resultType);
            v("m_moduleName", m_moduleName);
            v("m_panelReference", m_panelReference);
            v("m_onDefeat", m_onDefeat);
            v("m_onWin", m_onWin);
        }
    };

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
    // The types are qualified because, inside this class, the plain names LevelsConfig,
    // LevelsConfigAddressable and LevelsRemoteConfig are the accessors below. All three pointers
    // may be set at once, whatever the mode.
    std::shared_ptr<gamecore::LevelsConfig> m_levelsConfig;
    std::shared_ptr<gamecore::LevelsConfigAddressable> m_levelsConfigAddressable;
    std::shared_ptr<gamecore::LevelsRemoteConfig> m_levelsRemote;
    float m_retryTimerSeconds = 5.0f;
    std::vector<ResultScreenItem> m_resultScreenItems;
    bool m_showLosePanelOnLose = true;

    bool SrdebuggerEnabled() const { return m_srdebuggerEnabled; }
    GameCoreMode Mode() const { return m_gameCoreMode; }
    float RetryTimerSeconds() const { return m_retryTimerSeconds; }
    const std::vector<ResultScreenItem>& ResultScreenItems() const { return m_resultScreenItems; }
    bool ShowLosePanelOnLose() const { return m_showLosePanelOnLose; }
    // Each catalogue only in its own mode; none otherwise.
    gamecore::LevelsConfig* LevelsConfig() const {
        // Null has two causes: the mode is Remote, or no catalogue was set. The caller gets a
        // borrowed pointer, which lives only as long as some shared owner keeps the catalogue.
        return m_gameCoreMode == GameCoreMode::Base ? m_levelsConfig.get() : nullptr;
    }
    gamecore::LevelsConfigAddressable* LevelsConfigAddressable() const {
        // Shares its mode with LevelsConfig(), so both can be non-null together; no preference
        // between them is made here.
        return m_gameCoreMode == GameCoreMode::Base ? m_levelsConfigAddressable.get() : nullptr;
    }
    gamecore::LevelsRemoteConfig* LevelsRemoteConfig() const {
        // In Remote mode with no remote catalogue set, all three accessors return null, as there
        // is no fallback to the authored ones.
        return m_gameCoreMode == GameCoreMode::Remote ? m_levelsRemote.get() : nullptr;
    }

    void RegisterRemoteFields(core::RemoteFields& fields) override {
        // The remote key is independent of the name "m_srdebuggerEnabled" used in Visit, so
        // renaming one leaves the other as it was.
        fields.Bool("srdebugger_enabled", m_srdebuggerEnabled);
    }

    template <class V>
    void Visit(V& v) {
        // These strings are the member names in the config documents: renaming one cuts off
        // documents already written, and a new field has to be listed here to be visited at all.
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
        v("m_resultScreenItems", m_resultScreenItems);
        v("m_showLosePanelOnLose", m_showLosePanelOnLose);
    }
};

class GameCoreAnalyticsConfig : public core::RemoteConfig {
public:
    static constexpr const char* TypeName = "GameCoreAnalyticsConfig";

    // The events are on by default, so a config built without any data sends all four.
    bool SendEventGameStart = true;
    bool SendEventGameFail = true;
    bool SendEventCompleteLevel = true;
    bool SendEventCompleteLoad = true;

    void RegisterRemoteFields(core::RemoteFields& fields) override {
        // Each switch has two names, one per source: "send_event_game_start" here and
        // "SendEventGameStart" in Visit. A new switch needs an entry in both.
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
