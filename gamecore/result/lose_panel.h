#pragma once
// The panels after a defeat. The lose panel offers a revive for a rewarded video; the
// restart panel (a free restart left) restarts at once. Both count down, and skipping or
// the countdown's end hands back to the result-screen queue (EventReturnToMenu), which
// then shows the result panel.

#include <functional>
#include <memory>

#include "core/contracts/i_ads.h"
#include "core/contracts/i_analytics.h"
#include "core/ui/ui_panel.h"
#include "gamecore/config/game_core_config.h"
#include "gamecore/result/timer_widget.h"
#include "gamecore/states/state_manager_proxy.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace gamecore {

class LosePanelData : public core::UIPanelData {
public:
    std::function<void()> EventReturnToMenu;
};

class RestartPanelData : public LosePanelData {};

class LosePanel : public core::UiPanel<LosePanelData> {
public:
    static constexpr const char* FullName = "Zantor.ResultScreen.UI.Panels.LosePanel";
    static constexpr const char* kPopupName = "level_revive";
    static constexpr const char* kPlacement = "level_revive";

    // Template data: only the chosen revive button is active.
    bool m_isReviveButtonSmall = false;
    platform::Handle<platform::GameObject> m_reviveButtonSmall;
    platform::Handle<platform::GameObject> m_reviveButtonDefault;
    platform::Ref<TimerWidget> m_timerWidget;

    // The revive needs a rewarded video (the lose panel); the restart panel's does not.
    virtual bool RestartNeedRv() const { return true; }

    void Construct(platform::di::Container& container) override;
    void Initialize(core::UIPanelDataPtr data) override;
    void ShowPanel(bool showInstant = false) override;
    void HidePanel(bool hideInstant = false) override;

    // The revive or restart button.
    void OnRestartLevel();
    // The skip button, and the countdown's end.
    void OnReturnToMenu();

protected:
    virtual void RestartLevel();

private:
    // Shown or showing: not yet on its way out.
    bool IsOpen() const { return State() == PanelState::Show || State() == PanelState::Showing; }
    void SendEvent(const char* eventName);
    void StartTimer();
    void OnTimerFinished(TimerWidget& timer);

    core::IAds* m_ads = nullptr;
    core::IAnalytics* m_analytics = nullptr;
    GameCoreConfig* m_config = nullptr;
    ILevelResult* m_levelResult = nullptr;
    bool m_videoRequested = false;  // a revive video shows: the countdown waits for it
};

class RestartPanel : public LosePanel {
public:
    static constexpr const char* FullName = "Zantor.ResultScreen.UI.Panels.RestartPanel";
    bool RestartNeedRv() const override { return false; }
};

}  // namespace gamecore
