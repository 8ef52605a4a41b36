#pragma once
// The result-screen queue of a level's end: the game-core config's entries in list
// order, each the built-in result screen (the result panel after a win; after a defeat
// the restart panel while free restarts remain, else the lose panel), a module by name
// or a panel by asset key, the last two shown only for the outcomes they are marked for.
// Each entry waits for its screen to go before the next one shows; an entry whose
// screen cannot show (no config, refused, its template failing to load) is passed over
// with a log. With the queue empty the level flow moves on. A restart or return-to-menu
// request from anywhere closes the queue.

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/contracts/abstract_command.h"
#include "core/modules/module_operations.h"
#include "core/modules/modules_controller.h"
#include "core/ui/ui_manager.h"
#include "core/ui/ui_signals.h"
#include "gamecore/config/game_core_config.h"
#include "gamecore/states/i_game_core.h"
#include "gamecore/states/state_manager_proxy.h"
#include "platform/common/subscription.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"

namespace gamecore {

class ResultScreenController : public IResultScreenController {
public:
    using Item = GameCoreConfig::ResultScreenItem;
    using ItemType = Item::ResultScreenType;
    using Interfaces = platform::di::Interfaces<IResultScreenController>;
    using Inject = platform::di::Inject<ILevelExit, ILevelResult, IStateComplete, GameCoreConfig,
                                        platform::di::Optional<core::ModulesController>, platform::di::SignalBus,
                                        platform::di::Optional<core::UIManager>,
                                        platform::di::Optional<core::HideLoadingOperation::Factory>>;

    ResultScreenController(ILevelExit& levelExit, ILevelResult& levelResult, IStateComplete& stateComplete,
                           GameCoreConfig& config, core::ModulesController* modules, platform::di::SignalBus& signals,
                           core::UIManager* uiManager, core::HideLoadingOperation::Factory* hideLoading);
    ~ResultScreenController() override;

    // A queue still running is closed first.
    void Show(platform::di::Container& container, std::shared_ptr<SessionArgs> args) override;

    virtual void ShowLosePanel(std::shared_ptr<core::AbstractCommand> hideModuleOperation);
    virtual void ShowRestartPanel(std::shared_ptr<core::AbstractCommand> hideModuleOperation);
    virtual void ShowResultPanel(std::shared_ptr<core::AbstractCommand> hideModuleOperation);

    // Whether a queue is running (between Show and its end or a close).
    bool IsRunning() const { return m_running; }
    const std::optional<Item>& CurrentItem() const { return m_currentItem; }

    // Declared for the panels' ids by name; read by nothing.
    std::map<std::string, std::string> m_panelIds;

protected:
    // Shows the next screen that can show; a module shown returns its operation. With
    // the queue empty: closes and moves the level flow on.
    std::shared_ptr<core::AbstractCommand> ShowNextScreen(std::shared_ptr<core::AbstractCommand> hideModuleOperation);
    void Hide();

private:
    bool IsForThisOutcome(const Item& item) const;
    std::shared_ptr<core::AbstractCommand> ShowModule(const Item& item,
                                                      std::shared_ptr<core::AbstractCommand> hideModuleOperation);
    bool ShowPanelEntry(const Item& item);
    // Shows a built-in panel (added to the pending hide operation when there is one),
    // then lets the loading panel go; a panel that fails to show moves the queue on.
    template <class T>
    void ShowBuiltIn(std::shared_ptr<core::UIPanelData> data, std::shared_ptr<core::AbstractCommand> hideModuleOperation);
    void OnBuiltInShown(bool ok, const char* panelName, uint64_t run);
    void OnStartHidePanel(const core::StartHidePanelSignal& signal);
    // Calls `then` once the command completes, while this run goes on.
    void Follow(core::AbstractCommand& command, std::function<void(bool)> then);
    bool IsCurrentRun(uint64_t run) const { return m_running && run == m_run; }

    ILevelExit& m_levelExit;
    ILevelResult& m_levelResult;
    IStateComplete& m_stateComplete;
    GameCoreConfig& m_config;
    core::ModulesController* m_modules;
    platform::di::SignalBus& m_signals;
    platform::Ref<core::UIManager> m_uiManager;
    core::HideLoadingOperation::Factory* m_hideLoading;

    std::deque<Item> m_queue;
    std::optional<Item> m_currentItem;
    platform::di::Container* m_container = nullptr;
    std::shared_ptr<SessionArgs> m_args;
    bool m_running = false;
    uint64_t m_run = 0;  // raised at each Show and close, so late callbacks of a run are dropped
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

    platform::Subscription m_panelHide;
    platform::Subscription m_moduleHide;
    platform::Subscription m_startHide;
    platform::Subscription m_restart;
    platform::Subscription m_returnToMenu;
};

}  // namespace gamecore
