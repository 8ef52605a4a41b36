#include "core/modules/modules_controller.h"

#include "core/modules/loader_configs.h"
#include "platform/log/log.h"

namespace core {

ModulesController::ModulesController(ModulesContainer& container, ModulesLoader& loader, LoaderConfigs& configs,
                                     ShowModuleOperation::Factory& shows, HideModuleOperation::Factory& hides,
                                     platform::di::SignalBus& signals)
    : m_container(container), m_loader(loader), m_configs(configs), m_shows(shows), m_hides(hides), m_signals(signals) {}

const std::optional<std::string>& ModulesController::MainModuleConfig() const { return m_configs.MainModuleConfig; }

bool ModulesController::IsCanShow(const std::string& moduleName, const BaseModule::ArgsPtr& args) const {
    const LoadingModuleConfig* config = m_loader.GetLoadModuleConfig(moduleName);
    return config && config->IsCanShow(args);
}

std::shared_ptr<ShowModuleOperation> ModulesController::TryShowModule(const std::string& moduleName,
                                                                     BaseModule::ArgsPtr args) {
    if (!IsCanShow(moduleName, args)) return nullptr;
    auto operation = m_shows.Create(moduleName, std::move(args));
    operation->Execute();
    m_signals.Fire(ShowModuleSignal{operation, moduleName});
    return operation;
}

std::shared_ptr<ShowModuleOperation> ModulesController::TryShowModule(const LoadingModuleConfig& config,
                                                                     BaseModule::ArgsPtr args) {
    return TryShowModule(config.Name(), std::move(args));
}

std::shared_ptr<HideModuleOperation> ModulesController::HideModule(const std::string& moduleName) {
    return HideModule(m_container.GetModule(moduleName));
}

std::shared_ptr<HideModuleOperation> ModulesController::HideModule(Module& module) {
    auto operation = m_hides.Create(module);
    operation->Execute();
    m_signals.Fire(HideModuleSignal{operation, module.TypeName()});
    return operation;
}

void ModulesController::UnloadModule(Module& module) { m_loader.TryUnloadModule(module); }

std::shared_ptr<MacroCommand> ModulesController::GetModulesLoader(bool onStart) {
    return m_loader.GetModulesLoader(onStart);
}

void ModulesController::AddModuleFromContainer(platform::di::Container& moduleContainer) {
    std::vector<Module*> modules = moduleContainer.ResolveAll<Module>();
    if (modules.empty()) {
        platform::Log::Error("A module container holds no module");
        return;
    }
    if (modules.size() > 1) {
        std::string names;
        for (Module* module : modules) names += (names.empty() ? "" : ", ") + module->TypeName();
        platform::Log::Error(platform::Str("Found many modules for ", reinterpret_cast<uintptr_t>(&moduleContainer),
                                           " that: ", names));
    }
    Module& module = *modules.front();
    auto record = std::make_shared<ModulesContainer::Container>();
    record->Module = platform::Ref<Module>(&module);
    record->View = platform::Ref<ModuleViewBase>(moduleContainer.TryResolve<ModuleViewBase>());
    record->Ui = platform::Ref<DependedUiBase>(moduleContainer.TryResolve<DependedUiBase>());
    record->ModuleContainer = &moduleContainer;
    record->Name = module.TypeName();
    m_container.Register(record);

    platform::Ref<Module> ref(&module);
    m_showStates[&moduleContainer] = module.IsShowed().AsObservable().Skip(1).Subscribe([this, ref](bool showed) {
        Module* shown = ref.Get();
        if (!shown) return;
        if (showed)
            OnModuleShowEvent.Raise(*shown);
        else
            OnModuleHideEvent.Raise(*shown);
    });
    ModuleAddedEvent.Raise(module);
}

void ModulesController::RemoveModule(platform::di::Container& moduleContainer) {
    ModulesContainer::Container* record = nullptr;
    Module* module = nullptr;
    try {
        module = &m_container.GetModule(moduleContainer);
        record = &m_container.GetContainer(*module);
    } catch (const std::out_of_range&) {
        return;  // never registered (its registration failed)
    }
    if (record->Module) ModuleRemoveEvent.Raise(*module);
    m_showStates.erase(&moduleContainer);  // ends its subscription
    m_container.Unregister(moduleContainer);
}

void Registrator::Dispose() {
    if (std::exchange(m_disposed, true)) return;
    m_controller.RemoveModule(m_container);
}

void Registrator::Bind(platform::di::Container& moduleContainer) {
    moduleContainer.Bind<platform::di::IInitializable, platform::IDisposable>()
        .To<Registrator>()
        .AsSingle()
        .NonLazy()
        .WithExecutionOrder(-1);
}

}  // namespace core
