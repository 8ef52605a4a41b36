/*
 * Plays the configured screens after a level one by one, choosing them by win or defeat. Show
 * fills the queue and ShowNextScreen takes entries until one opens; that screen's hide, or the
 * failure of its show command, calls ShowNextScreen again. An empty queue ends the run through
 * Hide and then reports to the level exit or to the state. The m_panelHide, m_moduleHide and
 * m_startHide subscriptions stand for the screen being waited on and are cleared before the queue
 * moves. Command callbacks check the alive token and the run number, so late ones do nothing.
 */
#include "gamecore/result/result_screen_controller.h"

#include <utility>

#include "gamecore/result/lose_panel.h"
#include "gamecore/result/result_panel.h"
#include "platform/log/log.h"

namespace gamecore {

ResultScreenController::ResultScreenController(ILevelExit& levelExit, ILevelResult& levelResult,
                                               IStateComplete& stateComplete, GameCoreConfig& config,
                                               core::ModulesController* modules, platform::di::SignalBus& signals,
                                               core::UIManager* uiManager,
                                               core::HideLoadingOperation::Factory* hideLoading)
    : m_levelExit(levelExit),
      m_levelResult(levelResult),
      m_stateComplete(stateComplete),
      m_config(config),
      m_modules(modules),
      m_signals(signals),
      m_uiManager(uiManager),
      m_hideLoading(hideLoading) {}

// The token goes before the members are destroyed, so a command that completes during teardown
// already finds it expired.
ResultScreenController::~ResultScreenController() { m_alive.reset(); }

void ResultScreenController::Show(platform::di::Container& container, std::shared_ptr<SessionArgs> args) {
    // A second Show ends the earlier run first, which empties its queue and drops its listeners.
    if (m_running) Hide();
    m_running = true;
    ++m_run;
    // Only the address is kept and later panels are shown with it, so the container must outlive
    // the run.
    m_container = &container;
    // Null args become an empty session, because m_args is read without a check from here on.
    m_args = args ? std::move(args) : std::make_shared<SessionArgs>();
    m_restart = m_levelResult.OnLevelRestartEvent().Connect([this] { Hide(); });
    m_returnToMenu = m_levelExit.OnReturnToMenuEvent().Connect([this] { Hide(); });
    for (const auto& item : m_config.ResultScreenItems())
        if (item.Type() != ItemType::Undefined) m_queue.push_back(item);
    ShowNextScreen(nullptr);
}

bool ResultScreenController::IsForThisOutcome(const Item& item) const {
    // An entry with both flags set passes on either outcome, and one with neither never passes.
    return (item.m_onWin && m_args->IsWin) || (item.m_onDefeat && !m_args->IsWin);
}

std::shared_ptr<core::AbstractCommand> ResultScreenController::ShowNextScreen(
    std::shared_ptr<core::AbstractCommand> hideModuleOperation) {
    // Returns the operation of a module that opened, and null in all other cases: a panel was
    // shown, the queue ran out or no run is active. OnStartHidePanel relies on this difference.
    if (!m_running) return nullptr;
    while (!m_queue.empty()) {
        m_currentItem = m_queue.front();
        m_queue.pop_front();
        const Item& item = *m_currentItem;
        const ItemType type = item.Type();
        // The result entry ignores the win and defeat flags, since the branch below has a panel
        // for both outcomes.
        if (type != ItemType::Result && !IsForThisOutcome(item)) {
            platform::Log::Info(platform::Str("Not show [", item.ToString(), "]"));
            hideModuleOperation = nullptr;
            continue;
        }
        platform::Log::Info(platform::Str("ShowNextScreen [", item.ToString(), "]"));
        if (type == ItemType::UiPanel) {
            if (ShowPanelEntry(item)) return nullptr;
            continue;
        }
        if (type == ItemType::Result) {
            // A win shows the result panel. A defeat with RestartsCount 0 shows the lose panel,
            // and with 1 or more the restart panel.
            if (m_args->IsWin) ShowResultPanel(std::move(hideModuleOperation));
            else if (m_args->RestartsCount <= 0) ShowLosePanel(std::move(hideModuleOperation));
            else ShowRestartPanel(std::move(hideModuleOperation));
            return nullptr;
        }
        if (auto operation = ShowModule(item, hideModuleOperation)) return operation;
        // A hide-module operation that could not show this module is kept, so the next entry may
        // still use it. Anything else is dropped.
        if (!std::dynamic_pointer_cast<core::HideModuleOperation>(hideModuleOperation)) hideModuleOperation = nullptr;
    }
    m_currentItem.reset();
    // Hide comes before the report below: if a listener starts a new run from there, a later Hide
    // would end that one.
    Hide();
    if (m_config.ShowMenuAfterLevel) m_levelExit.OnReturnToMenu();
    else m_stateComplete.OnStateComplete();
    return nullptr;
}

std::shared_ptr<core::AbstractCommand> ResultScreenController::ShowModule(
    const Item& item, std::shared_ptr<core::AbstractCommand> hideModuleOperation) {
    std::shared_ptr<core::AbstractCommand> operation;
    // When a module is just closing, the next one is chained to its hide operation; otherwise the
    // modules controller opens it.
    if (auto hide = std::dynamic_pointer_cast<core::HideModuleOperation>(hideModuleOperation)) {
        if (hide->AndShowModule(item.m_moduleName)) operation = hide;
    } else if (m_modules) {
        operation = m_modules->TryShowModule(item.m_moduleName);
    } else {
        platform::Log::Warning(platform::Str("No modules controller to show [", item.ToString(), "]"));
    }
    if (!operation) {
        platform::Log::Info(platform::Str("Module ", item.m_moduleName, " may not show; the result screens go on"));
        return nullptr;
    }
    const std::string moduleName = item.m_moduleName;
    // Without this signal the queue could never learn that the module closed, so it does not wait
    // for it.
    if (!m_signals.IsDeclared<core::HideModuleSignal>()) {
        platform::Log::Warning(platform::Str("HideModuleSignal is not declared; the result screens go on past ", item.m_moduleName));
        return nullptr;
    }
    m_moduleHide = m_signals.Connect<core::HideModuleSignal>([this, moduleName](const core::HideModuleSignal& signal) {
        // Hides of other modules are ignored; only the one this entry opened moves the queue.
        if (!m_currentItem || signal.ModuleName != moduleName) return;
        m_moduleHide = {};
        ShowNextScreen(signal.Operation);
    });
    // A module that fails to load or show never hides: the queue would wait for it.
    const std::string text = item.ToString();
    Follow(*operation, [this, text](bool ok) {
        // An empty m_moduleHide means that the hide signal has already moved the queue, and a
        // failure must not move it twice.
        if (ok || !m_moduleHide) return;
        platform::Log::Warning(platform::Str("Result screen ", text, " failed to show; the result screens go on"));
        m_moduleHide = {};
        ShowNextScreen(nullptr);
    });
    return operation;
}

// True means that the entry now drives the queue through its hide or its failure. False, for a
// missing panel id or UI manager, lets the caller's loop take the next entry.
bool ResultScreenController::ShowPanelEntry(const Item& item) {
    const auto panelId = item.PanelReference().PanelId();
    core::UIManager* ui = m_uiManager.Get();
    if (!panelId || !ui) {
        platform::Log::Warning(platform::Str("Result screen ", item.ToString(),
                                             ui ? " names no panel id" : " has no UI manager", "; the result screens go on"));
        return false;
    }
    const std::string id = *panelId;
    // Connected before ShowPanel, so a hide that happens during the show is not missed.
    m_panelHide = ui->EventPanelHide.Connect([this, id](core::UIPanel& panel) {
        if (panel.PanelId() != id) return;
        m_panelHide = {};
        ShowNextScreen(nullptr);
    });
    auto command = ui->ShowPanel(id, nullptr, m_container);
    const std::string text = item.ToString();
    Follow(*command, [this, text](bool ok) {
        if (ok || !m_panelHide) return;
        platform::Log::Warning(platform::Str("Result screen ", text, " failed to show; the result screens go on"));
        m_panelHide = {};
        ShowNextScreen(nullptr);
    });
    return true;
}

void ResultScreenController::ShowResultPanel(std::shared_ptr<core::AbstractCommand> hideModuleOperation) {
    // The queue moves on when the result panel starts to hide, so the listener has to be in place
    // before the panel is shown.
    if (m_signals.IsDeclared<core::StartHidePanelSignal>())
        m_startHide = m_signals.Connect<core::StartHidePanelSignal>(
            [this](const core::StartHidePanelSignal& signal) { OnStartHidePanel(signal); });
    else
        platform::Log::Warning("StartHidePanelSignal is not declared; the result screens end with the result panel");
    ShowBuiltIn<ResultPanel>(std::make_shared<ResultPanelData>(m_args), std::move(hideModuleOperation));
}

void ResultScreenController::ShowLosePanel(std::shared_ptr<core::AbstractCommand> hideModuleOperation) {
    if (!m_config.ShowLosePanelOnLose()) {
        ShowResultPanel(std::move(hideModuleOperation));
        return;
    }
    auto data = std::make_shared<LosePanelData>();
    const uint64_t run = m_run;
    std::weak_ptr<bool> alive = m_alive;
    data->EventReturnToMenu = [this, alive, run] {
        // The panel's record may outlive this controller, so the token is tested first; only then
        // may a member be touched. The run check stops a press that belongs to an ended run.
        if (!alive.expired() && IsCurrentRun(run)) ShowResultPanel(nullptr);
    };
    ShowBuiltIn<LosePanel>(std::move(data), std::move(hideModuleOperation));
}

// Works like ShowLosePanel but has no setting that skips the panel. Declining leads to the result
// panel here too.
void ResultScreenController::ShowRestartPanel(std::shared_ptr<core::AbstractCommand> hideModuleOperation) {
    auto data = std::make_shared<RestartPanelData>();
    const uint64_t run = m_run;
    std::weak_ptr<bool> alive = m_alive;
    data->EventReturnToMenu = [this, alive, run] {
        if (!alive.expired() && IsCurrentRun(run)) ShowResultPanel(nullptr);
    };
    ShowBuiltIn<RestartPanel>(std::move(data), std::move(hideModuleOperation));
}

// Shows a built-in panel through the closing module's operation if there is one, else through the
// UI manager. With neither there is no command, which counts as a failed show so that the queue
// goes on.
template <class T>
void ResultScreenController::ShowBuiltIn(std::shared_ptr<core::UIPanelData> data,
                                         std::shared_ptr<core::AbstractCommand> hideModuleOperation) {
    core::UIManager* ui = m_uiManager.Get();
    std::shared_ptr<core::PanelCommand> command;
    if (auto hide = std::dynamic_pointer_cast<core::HideModuleOperation>(hideModuleOperation))
        command = hide->AndShowPanel<T>(std::move(data), m_container);
    else if (ui)
        command = ui->ShowPanel<T>(std::move(data), m_container);
    const uint64_t run = m_run;
    if (!command) {
        OnBuiltInShown(false, T::FullName, run);
        return;
    }
    Follow(*command, [this, run](bool ok) { OnBuiltInShown(ok, T::FullName, run); });
}

void ResultScreenController::OnBuiltInShown(bool ok, const char* panelName, uint64_t run) {
    if (!IsCurrentRun(run)) return;
    if (ok) {
        // The loading screen is hidden only once a built-in panel is up, so it covers the wait
        // until then.
        if (m_hideLoading) m_hideLoading->Create()->Execute();
        return;
    }
    // The panel never shows, so nothing would ever move the queue on.
    platform::Log::Warning(platform::Str("Result screen panel ", panelName, " failed to show; the result screens go on"));
    // A result panel that failed must not move the queue again through a later start-hide.
    if (std::string(panelName) == ResultPanel::FullName) m_startHide = {};
    ShowNextScreen(nullptr);
}

void ResultScreenController::OnStartHidePanel(const core::StartHidePanelSignal& signal) {
    if (!dynamic_cast<ResultPanel*>(signal.Panel.Get())) return;
    m_startHide = {};
    auto hideCommand = signal.Command;
    auto operation = ShowNextScreen(nullptr);
    // With no module to wait for, the panel's own hide simply goes on.
    if (!operation || !hideCommand) return;
    // The module shows over the result panel, which goes once the module's operation ends.
    hideCommand->Cancel();
    // The handler below captures this reference and not the controller, so it works even if the
    // controller is gone by then.
    platform::Ref<core::UIManager> ui = m_uiManager;
    auto token = std::make_shared<platform::SignalToken>();
    *token = operation->Completed() += [ui, token](core::ICommand& done, bool) {
        done.Completed() -= *token;
        if (core::UIManager* manager = ui.Get(); manager && manager->IsShow<ResultPanel>()) manager->HidePanel<ResultPanel>();
    };
}

// Runs `then` at most once, on the command's completion. The token is shared because the handler
// needs it to disconnect itself, yet its value is known only after the handler is connected.
void ResultScreenController::Follow(core::AbstractCommand& command, std::function<void(bool)> then) {
    const uint64_t run = m_run;
    std::weak_ptr<bool> alive = m_alive;
    auto token = std::make_shared<platform::SignalToken>();
    *token = command.Completed() += [this, alive, run, token, then = std::move(then)](core::ICommand& done, bool ok) {
        done.Completed() -= *token;
        if (!alive.expired() && IsCurrentRun(run)) then(ok);
    };
}

// Safe to call with no run active. Of the screens only ResultPanel is taken down; modules and
// other panels stay as they are.
void ResultScreenController::Hide() {
    // The run ends before the panel goes: its start-hide must not move the queue on.
    m_queue.clear();
    m_panelHide = {};
    m_moduleHide = {};
    m_restart = {};
    m_returnToMenu = {};
    m_startHide = {};
    m_running = false;
    // The number changes here as well as in Show: if run 5 ends, it becomes 6 and the next Show
    // makes it 7, so callbacks that hold 5 no longer match.
    ++m_run;
    if (core::UIManager* ui = m_uiManager.Get(); ui && ui->IsShow<ResultPanel>()) ui->HidePanel<ResultPanel>();
}

}  // namespace gamecore
