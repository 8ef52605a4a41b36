/*
 * Runs the showing and hiding of modules as sequences of steps that start one frame late. Execute
 * only schedules; Start then hands the sequence to RunOwnSequence, which completes the operation
 * with its result. The delay gives callers time to replace a hide operation's steps through
 * AndShowModule or AndShowPanelById. Steps capture a bare pointer to their operation, so that
 * operation has to stay alive while they run. Modules and the UI manager are held through handles
 * and checked again at each use, because they can vanish during a wait.
 */
#include "core/modules/module_operations.h"

#include "core/modules/modules_container.h"
#include "core/modules/modules_controller.h"
#include "core/modules/modules_loader.h"
#include "core/ui/panels/loading_panel.h"
#include "core/utils/coroutine_host.h"
#include "platform/log/log.h"

namespace core {

void Operation::Execute() {
    // A second Execute is ignored, so the sequence cannot be started twice.
    if (std::exchange(m_executed, true)) return;
    CoroutineHost::Run(m_engine, StartAtEndOfNextFrame(KeepAlive()));
}

// Static, with the operation passed as a shared pointer by value: the coroutine's own frame then
// keeps the operation alive across both waits.
platform::Routine Operation::StartAtEndOfNextFrame(std::shared_ptr<AbstractCommand> self) {
    co_await platform::NextFrame{};
    co_await platform::EndOfFrame{};
    static_cast<Operation&>(*self).Start();
}

void Operation::RunOwnSequence(const std::shared_ptr<SequenceCommand>& sequence) {
    // The operation holds its sequence, so the handler lets go of the operation once
    // it has run; otherwise the two would keep each other alive.
    auto self = KeepAlive();
    // The handler needs its own token to remove itself, but the token exists only once the handler
    // is added. The shared slot is filled before Execute, so it is valid even when the sequence
    // completes at once.
    auto token = std::make_shared<platform::SignalToken>(0);
    *token = sequence->Completed() += [this, self, token](ICommand& command, bool result) {
        command.Completed() -= *token;
        OnCompleted(result);
    };
    sequence->Execute();
}

void LoadingPanelSteps::Show() {
    UIManager* ui = m_uiManager.Get();
    if (!ui) return;
    ui->ShowPanel<LoadingPanel>();
    m_shown = true;
}

void LoadingPanelSteps::HideWhenAllowed(std::function<void()> done) {
    if (!m_uiManager.Get()) {
        done();
        return;
    }
    // Captures the handle rather than the manager, which may be gone when the wait ends. `done` is
    // called either way, so the steps behind it still go on.
    auto hide = [ui = m_uiManager, done = std::move(done)] {
        if (UIManager* manager = ui.Get()) manager->HidePanel<LoadingPanel>();
        done();
    };
    if (m_awaiter)
        m_awaiter->Wait(std::move(hide));
    else
        hide();
}

ShowModuleOperation::ShowModuleOperation(std::string moduleName, BaseModule::ArgsPtr args, platform::Engine& engine,
                                         ModulesLoader& loader, ModulesContainer& container,
                                         ActionCommand::Factory& actions, SequenceCommand::Factory& sequences,
                                         UIManager* uiManager, UILoadingAwaiter* awaiter)
    : ModuleOperation(engine, loader, container, actions),
      m_moduleName(std::move(moduleName)),
      m_args(std::move(args)),
      m_sequence(sequences.Create()),
      m_loading(uiManager, awaiter) {
    // The steps capture this operation: whoever runs the sequence holds the operation.
    m_sequence->Add(m_actions.Create([this](ActionCommand::Callback done) {
        m_loading.Show();
        done(true);
    }));
    m_sequence->Add(m_actions.Create([this](ActionCommand::Callback done) {
        // A module that cannot be loaded must not leave the loading panel up for ever.
        LoadModule([this, done](bool ok) {
            // The flag is set only if loading failed with the panel up, as the exchange is
            // evaluated last. The empty callback means that the failure is reported without
            // waiting for the panel to go.
            if (!ok && m_loading.Shown() && !std::exchange(m_loadingHidden, true))
                m_loading.HideWhenAllowed([] {});
            done(ok);
        });
    }));
    m_sequence->Add(m_actions.Create([this](ActionCommand::Callback done) {
        // After DontHideLoading the test stops at its first half and the panel stays up for
        // whoever asked for that.
        if (!m_hideLoading || std::exchange(m_loadingHidden, true)) {
            done(true);
            return;
        }
        m_loading.HideWhenAllowed([done] { done(true); });
    }));
    m_sequence->Add(m_actions.Create([this](ActionCommand::Callback done) {
        // Asked again here because the module or the answer of its config may have changed while
        // loading. The arguments were already handed over in LoadAssets, so Show gets none.
        Module* module = m_module.Get();
        if (!module || !IsCanShow()) {
            done(false);
            return;
        }
        module->Show(nullptr);
        done(true);
    }));
}

void ShowModuleOperation::Start() { RunOwnSequence(m_sequence); }

// A name without a config counts as not showable.
bool ShowModuleOperation::IsCanShow() const {
    const LoadingModuleConfig* config = m_loader.GetLoadModuleConfig(m_moduleName);
    return config && config->IsCanShow(m_args);
}

// A registered module goes straight to its assets. Otherwise its loader runs first, and LoadAssets
// then looks the module up again, since a successful load alone does not prove that it registered
// under this name.
void ShowModuleOperation::LoadModule(ActionCommand::Callback done) {
    if (m_container.TryGetModule(m_moduleName)) {
        LoadAssets(std::move(done));
        return;
    }
    auto self = KeepAlive();
    auto load = m_loader.GetModuleLoader(m_moduleName, [this, self, done](LoadingModuleConfig&, bool result) {
        if (!result) {
            platform::Log::Error(platform::Str("Module '", m_moduleName, "' could not be loaded; it is not shown"));
            done(false);
            return;
        }
        LoadAssets(done);
    });
    if (!load) {
        done(false);
        return;
    }
    load->Execute();
}

void ShowModuleOperation::LoadAssets(ActionCommand::Callback done) {
    Module* module = m_container.TryGetModule(m_moduleName);
    if (!module) {
        platform::Log::Error(platform::Str("Module '", m_moduleName, "' is not registered after loading"));
        done(false);
        return;
    }
    auto self = KeepAlive();
    module->LoadAssets(m_args, [this, self, done](bool result, BaseModule& loaded) {
        // Set only on success. If the loaded role is not a Module the cast gives null, and the
        // show step then fails the operation.
        if (result) m_module = platform::Ref<Module>(dynamic_cast<Module*>(&loaded));
        done(result);
    });
}

HideModuleOperation::HideModuleOperation(Module& module, platform::Engine& engine, ModulesLoader& loader,
                                         ModulesContainer& container, ActionCommand::Factory& actions,
                                         SequenceCommand::Factory& sequences, ShowModuleOperation::Factory& shows,
                                         ModulesController& controller, UIManager* uiManager,
                                         UILoadingAwaiter* awaiter)
    : ModuleOperation(engine, loader, container, actions),
      m_module(&module),
      m_awaiter(awaiter),
      m_sequences(sequences),
      m_shows(shows),
      m_controller(controller),
      m_uiManager(uiManager),
      m_sequence(sequences.Create()) {
    // The default sequence is this single step; the AndShow methods build a new one that ends with
    // it.
    m_sequence->Add(HideStep());
    if (m_awaiter) {
        // Followed from construction on, so the module can be hidden even before the sequence
        // starts. The hide step still runs later and finds the module no longer shown.
        m_visualShown = m_awaiter->LoadingVisualShow.Connect([this] {
            StopFollowingLoadingVisual();
            HideNow();
        });
    }
}

void HideModuleOperation::StopFollowingLoadingVisual() { m_visualShown.Reset(); }

// Succeeds whatever HideNow finds, so a module that is already hidden or unloaded does not fail
// the operation.
std::shared_ptr<ICommand> HideModuleOperation::HideStep() {
    return m_actions.Create([this](ActionCommand::Callback done) {
        StopFollowingLoadingVisual();
        HideNow();
        done(true);
    });
}

void HideModuleOperation::HideNow() {
    // Through the handle: the module may have been unloaded since the request.
    Module* module = m_module.Get();
    if (!module || !module->IsShowed().Value()) return;
    module->Hide();
    m_loader.TryUnloadModule(*module);
}

// Has to be called before Start reads m_sequence; a later replacement would not run. The new
// sequence holds the steps of the other module's show, then the hide step, so this module stays up
// until the other is shown, unless a loading visual appears first.
bool HideModuleOperation::AndShowModule(const std::string& moduleName, BaseModule::ArgsPtr args) {
    if (!m_controller.IsCanShow(moduleName, args)) return false;
    // Kept as a member because the borrowed steps point into the show operation, which is never
    // executed itself.
    m_showOperation = m_shows.Create(moduleName, std::move(args));
    m_sequence = m_sequences.Create();
    m_sequence->Add(m_showOperation->Sequence());
    m_sequence->Add(HideStep());
    return true;
}

std::shared_ptr<PanelCommand> HideModuleOperation::AndShowPanelById(const std::string& panelId, UIPanelDataPtr data,
                                                                   platform::di::Container* injectContainer,
                                                                   UIManager::Action showAction, bool showInstance) {
    UIManager* manager = m_uiManager.Get();
    if (!manager) {
        platform::Log::Error(platform::Str("HideModuleOperation: no UIManager to show panel '", panelId, "' with"));
        return nullptr;
    }
    auto command = manager->ShowPanel(panelId, std::move(data), injectContainer, std::move(showAction), showInstance);
    if (!command) return nullptr;

    // What the panel request has reported so far. Recorded from now on: the request
    // runs on its own and may report before the sequence gets to it.
    struct Progress {
        bool Loaded = false;
        bool Completed = false;
        bool Result = false;
        ActionCommand::Callback Waiting;
        bool WaitForLoad = false;
        // Calls the waiting step at most once, as the exchange empties Waiting. If the panel loads
        // before the sequence starts, Loaded is recorded and nothing is called; the step then sets
        // Waiting, reports, and gets true at once. If the request fails before loading, the step
        // gets false and the module is not hidden by this sequence.
        void Report() {
            if (!Waiting) return;
            if (WaitForLoad && Loaded)
                std::exchange(Waiting, nullptr)(true);
            else if (Completed)
                std::exchange(Waiting, nullptr)(Result);
        }
    };
    auto progress = std::make_shared<Progress>();
    auto show = std::dynamic_pointer_cast<ShowPanelCommand>(command);
    if (show && !show->PanelLoaded()) {
        progress->WaitForLoad = true;
        show->PanelLoadedEvent += [progress] {
            progress->Loaded = true;
            progress->Report();
        };
    } else if (show) {
        // WaitForLoad stays false here, so the step waits for the command to complete and takes
        // over its result.
        progress->Loaded = true;
    }
    // The handlers share only the progress record, not the operation, so the panel command may
    // safely report after the operation is gone.
    command->Completed() += [progress](ICommand&, bool result) {
        progress->Completed = true;
        progress->Result = result;
        progress->Report();
    };

    // Drops a show prepared by an earlier AndShowModule; its steps go unrun, as the sequence that
    // held them is replaced next.
    m_showOperation.reset();
    m_sequence = m_sequences.Create();
    m_sequence->Add(m_actions.Create([progress](ActionCommand::Callback done) {
        progress->Waiting = std::move(done);
        progress->Report();
    }));
    m_sequence->Add(HideStep());
    return command;
}

void HideModuleOperation::Start() { RunOwnSequence(m_sequence); }

void HideLoadingOperation::Start() {
    // There is no sequence to hold the operation here, so the callback does it until the panel may
    // go.
    auto self = KeepAlive();
    m_loading.HideWhenAllowed([this, self] { OnCompleted(true); });
}

}  // namespace core
