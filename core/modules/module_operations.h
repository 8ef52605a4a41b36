#pragma once
// The operations that show and hide modules. Executed, an operation starts at the end
// of the next frame and completes with the result of its own sequence.
//
// The loading panel is not served yet: showing and hiding it are steps that go on at
// once, and HideLoadingOperation completes at once.

#include <memory>
#include <string>

#include "core/contracts/abstract_command.h"
#include "core/contracts/action_command.h"
#include "core/contracts/macro_command.h"
#include "core/modules/module.h"
#include "core/ui/panels/ui_loading_awaiter.h"
#include "core/ui/ui_manager.h"
#include "platform/common/subscription.h"
#include "platform/di/factory.h"
#include "platform/di/inject.h"
#include "platform/engine/engine.h"

namespace core {

class ModulesLoader;
class ModulesContainer;
class ModulesController;

class Operation : public AbstractCommand {
public:
    explicit Operation(platform::Engine& engine) : m_engine(engine) {}
    // Waits for the end of the next frame, then Start().
    void Execute() final;

protected:
    virtual void Start() = 0;
    // Executes the sequence and completes with its result.
    void RunOwnSequence(const std::shared_ptr<SequenceCommand>& sequence);
    platform::Engine& GetEngine() { return m_engine; }

private:
    static platform::Routine StartAtEndOfNextFrame(std::shared_ptr<AbstractCommand> self);
    platform::Engine& m_engine;
    bool m_executed = false;
};

class ModuleOperation : public Operation {
public:
    ModuleOperation(platform::Engine& engine, ModulesLoader& loader, ModulesContainer& container,
                    ActionCommand::Factory& actions)
        : Operation(engine), m_loader(loader), m_container(container), m_actions(actions) {}

protected:
    ModulesLoader& m_loader;
    ModulesContainer& m_container;
    ActionCommand::Factory& m_actions;
};

// The game's loading panel, as the operations raise and drop it. Without a UI manager
// (a build or test without UI) both steps go on at once.
class LoadingPanelSteps {
public:
    LoadingPanelSteps(UIManager* uiManager, UILoadingAwaiter* awaiter) : m_uiManager(uiManager), m_awaiter(awaiter) {}

    void Show();
    // Waits until the loading panel may go, hides it, then calls `done`.
    void HideWhenAllowed(std::function<void()> done);
    bool Shown() const { return m_shown; }

private:
    platform::Ref<UIManager> m_uiManager;
    UILoadingAwaiter* m_awaiter;
    bool m_shown = false;
};

// Shows a module by name: (1) loading panel up, (2) the module loaded if it is not
// registered, then its assets, (3) loading panel down unless DontHideLoading, (4) the
// module shown when its config still allows it. Any failing step fails the operation.
class ShowModuleOperation final : public ModuleOperation {
public:
    using Inject = platform::di::Inject<platform::Engine, ModulesLoader, ModulesContainer, ActionCommand::Factory,
                                        SequenceCommand::Factory, platform::di::Optional<UIManager>,
                                        platform::di::Optional<UILoadingAwaiter>>;
    using Factory = platform::di::Factory<ShowModuleOperation, std::string, BaseModule::ArgsPtr>;

    ShowModuleOperation(std::string moduleName, BaseModule::ArgsPtr args, platform::Engine& engine,
                        ModulesLoader& loader, ModulesContainer& container, ActionCommand::Factory& actions,
                        SequenceCommand::Factory& sequences, UIManager* uiManager, UILoadingAwaiter* awaiter);

    const std::string& ModuleName() const { return m_moduleName; }
    void DontHideLoading() { m_hideLoading = false; }
    bool HidesLoading() const { return m_hideLoading; }
    // The module this operation loaded and showed; none until then, or once it is gone.
    Module* LoadedModule() const { return m_module.Get(); }
    // The steps; a hide operation may run them in its own sequence (AndShowModule).
    // This operation must outlive them.
    const std::shared_ptr<SequenceCommand>& Sequence() const { return m_sequence; }

protected:
    void Start() override;

private:
    void LoadModule(ActionCommand::Callback done);
    void LoadAssets(ActionCommand::Callback done);
    bool IsCanShow() const;

    std::string m_moduleName;
    BaseModule::ArgsPtr m_args;
    std::shared_ptr<SequenceCommand> m_sequence;
    platform::Ref<Module> m_module;
    LoadingPanelSteps m_loading;
    bool m_hideLoading = true;
    bool m_loadingHidden = false;
};

// Hides a module (and unloads it when its config says so) when its sequence reaches
// the hide step. Listeners of HideModuleSignal may extend it before it starts.
class HideModuleOperation final : public ModuleOperation {
public:
    using Inject = platform::di::Inject<platform::Engine, ModulesLoader, ModulesContainer, ActionCommand::Factory,
                                        SequenceCommand::Factory, ShowModuleOperation::Factory, ModulesController,
                                        platform::di::Optional<UIManager>, platform::di::Optional<UILoadingAwaiter>>;
    using Factory = platform::di::Factory<HideModuleOperation, Module&>;

    HideModuleOperation(Module& module, platform::Engine& engine, ModulesLoader& loader, ModulesContainer& container,
                        ActionCommand::Factory& actions, SequenceCommand::Factory& sequences,
                        ShowModuleOperation::Factory& shows, ModulesController& controller, UIManager* uiManager,
                        UILoadingAwaiter* awaiter);

    // Shows another module first, then hides this one. False (and nothing changed)
    // when that module may not be shown. The show is not executed on its own and
    // fires no signal.
    bool AndShowModule(const std::string& moduleName, BaseModule::ArgsPtr args = nullptr);

    // Shows panel T (UIManager::ShowPanel<T> with these arguments, requested now) and
    // replaces the steps: a fresh panel show hides the module once the panel's template
    // has loaded; anything else (an update of a shown panel, a show past its load) is
    // waited for, then the module is hidden. A failed panel request fails the operation
    // and leaves the module shown. Returns the panel's command; none (and nothing
    // changed) without a UI manager. T missing from the panel tables throws.
    template <class T>
    std::shared_ptr<PanelCommand> AndShowPanel(UIPanelDataPtr data = nullptr,
                                               platform::di::Container* injectContainer = nullptr,
                                               UIManager::Action showAction = nullptr, bool showInstance = false) {
        if (!m_uiManager) return AndShowPanelById(std::string(), std::move(data), injectContainer,
                                                  std::move(showAction), showInstance);
        return AndShowPanelById(m_uiManager->GetGuidByPanelType<T>(), std::move(data), injectContainer,
                                std::move(showAction), showInstance);
    }
    std::shared_ptr<PanelCommand> AndShowPanelById(const std::string& panelId, UIPanelDataPtr data = nullptr,
                                                   platform::di::Container* injectContainer = nullptr,
                                                   UIManager::Action showAction = nullptr, bool showInstance = false);

    // Hides the module now if it is still there and shown: at the hide step, or earlier
    // when the next loading visual appears (another module is being shown).
    void HideNow();

    Module* TargetModule() const { return m_module.Get(); }

protected:
    void Start() override;

private:
    std::shared_ptr<ICommand> HideStep();
    void StopFollowingLoadingVisual();

    platform::Ref<Module> m_module;
    UILoadingAwaiter* m_awaiter = nullptr;
    platform::Subscription m_visualShown;
    SequenceCommand::Factory& m_sequences;
    ShowModuleOperation::Factory& m_shows;
    ModulesController& m_controller;
    platform::Ref<UIManager> m_uiManager;
    std::shared_ptr<SequenceCommand> m_sequence;
    std::shared_ptr<ShowModuleOperation> m_showOperation;
};

// Lets the loading panel go once it may, then succeeds.
class HideLoadingOperation final : public Operation {
public:
    using Inject = platform::di::Inject<platform::Engine, platform::di::Optional<UIManager>,
                                        platform::di::Optional<UILoadingAwaiter>>;
    using Factory = platform::di::Factory<HideLoadingOperation>;
    HideLoadingOperation(platform::Engine& engine, UIManager* uiManager, UILoadingAwaiter* awaiter)
        : Operation(engine), m_loading(uiManager, awaiter) {}

protected:
    void Start() override;

private:
    LoadingPanelSteps m_loading;
};

}  // namespace core
