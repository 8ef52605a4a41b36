#pragma once
// The facade the game uses to show, hide and unload modules by name and to follow
// their show state, plus the Registrator that puts each loaded module into the
// registry and the two request signals.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/modules/module_operations.h"
#include "core/modules/modules_container.h"
#include "core/modules/modules_loader.h"
#include "platform/common/disposable.h"
#include "platform/common/subscription.h"
#include "platform/di/initializable.h"
#include "platform/di/signal_bus.h"
#include "platform/signal/signal.h"

namespace core {

class LoaderConfigs;

// Fired when a show is requested, before the operation starts.
struct ShowModuleSignal {
    std::shared_ptr<ShowModuleOperation> Operation;
    std::string ModuleName;  // the name asked for
};

// Fired when a hide is requested, before the operation starts; listeners may extend
// the operation (AndShowModule).
struct HideModuleSignal {
    std::shared_ptr<HideModuleOperation> Operation;
    std::string ModuleName;  // the module's TypeName
};

class ModulesController {
public:
    using Inject = platform::di::Inject<ModulesContainer, ModulesLoader, LoaderConfigs, ShowModuleOperation::Factory,
                                        HideModuleOperation::Factory, platform::di::SignalBus>;

    ModulesController(ModulesContainer& container, ModulesLoader& loader, LoaderConfigs& configs,
                      ShowModuleOperation::Factory& shows, HideModuleOperation::Factory& hides,
                      platform::di::SignalBus& signals);

    ModulesContainer& Container() { return m_container; }
    ModulesLoader& Loader() { return m_loader; }
    // The module shown at the end of start-up.
    const std::optional<std::string>& MainModuleConfig() const;

    platform::Signal<Module&> ModuleAddedEvent;
    platform::Signal<Module&> ModuleRemoveEvent;
    platform::Signal<Module&> OnModuleShowEvent;
    platform::Signal<Module&> OnModuleHideEvent;

    // None, and nothing else, when the module may not be shown (no config of that
    // name, or its validator refuses). Otherwise the executed operation, after
    // ShowModuleSignal has been fired.
    std::shared_ptr<ShowModuleOperation> TryShowModule(const std::string& moduleName, BaseModule::ArgsPtr args = nullptr);
    std::shared_ptr<ShowModuleOperation> TryShowModule(const LoadingModuleConfig& config,
                                                       BaseModule::ArgsPtr args = nullptr);
    bool IsCanShow(const std::string& moduleName, const BaseModule::ArgsPtr& args) const;

    // A name that is not registered throws std::out_of_range.
    std::shared_ptr<HideModuleOperation> HideModule(const std::string& moduleName);
    std::shared_ptr<HideModuleOperation> HideModule(Module& module);
    void UnloadModule(Module& module);
    std::shared_ptr<MacroCommand> GetModulesLoader(bool onStart);

    // Called by the Registrator of each module container.
    void AddModuleFromContainer(platform::di::Container& moduleContainer);
    void RemoveModule(platform::di::Container& moduleContainer);

private:
    ModulesContainer& m_container;
    ModulesLoader& m_loader;
    LoaderConfigs& m_configs;
    ShowModuleOperation::Factory& m_shows;
    HideModuleOperation::Factory& m_hides;
    platform::di::SignalBus& m_signals;
    std::map<const platform::di::Container*, platform::Subscription> m_showStates;
};

// Made when a module container starts: registers its module, and unregisters it when
// the container is disposed.
class Registrator final : public platform::di::IInitializable, public platform::IDisposable {
public:
    using Inject = platform::di::Inject<platform::di::Container, ModulesController>;
    Registrator(platform::di::Container& container, ModulesController& controller)
        : m_container(container), m_controller(controller) {}

    void Initialize() override { m_controller.AddModuleFromContainer(m_container); }
    void Dispose() override;

    // Binds one in the module container (shared, execution order -1).
    static void Bind(platform::di::Container& moduleContainer);

private:
    platform::di::Container& m_container;
    ModulesController& m_controller;
    bool m_disposed = false;
};

}  // namespace core
