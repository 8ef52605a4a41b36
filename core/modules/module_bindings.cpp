/*
 * Registers what loading, showing and hiding modules needs in one container, as factories that
 * build on each other: LoadModuleByConfigCommand takes the prefab and module scene factories and
 * HideModuleOperation the show factory, so removing one binding also breaks the classes that
 * inject it.
 */
#include "core/modules/module_bindings.h"

#include "core/modules/module_commands.h"
#include "core/modules/module_operations.h"
#include "core/modules/module_scene_loader.h"
#include "core/modules/modules_controller.h"
#include "platform/di/container.h"
#include "platform/di/signal_bus_installer.h"

namespace core {

void BindModuleOperations(platform::di::Container& c) {
    c.Bind<ModuleSceneLoader>().AsSingle().NonLazy();
    c.BindFactory<LoadModuleByConfigCommand::Factory>();
    c.BindFactory<LoadModulePrefabCommand::Factory>();
    c.BindFactory<LoadSceneCommand::Factory>();
    c.BindFactory<LoadModuleSceneCommand::Factory>();
    c.BindFactory<ShowModuleOperation::Factory>();
    c.BindFactory<HideModuleOperation::Factory>();
    c.BindFactory<HideLoadingOperation::Factory>();
    // Both signals may be fired with nobody listening.
    platform::di::DeclareSignal<ShowModuleSignal>(c).OptionalSubscriber();
    platform::di::DeclareSignal<HideModuleSignal>(c).OptionalSubscriber();
}

}  // namespace core
