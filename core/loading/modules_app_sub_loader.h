#pragma once

#include <climits>
#include <vector>

#include "core/contracts/action_command.h"
#include "core/contracts/i_app_sub_loader.h"
#include "core/loading/preload_assets_command.h"
#include "core/storage/data_model.h"
#include "platform/di/inject.h"
#include "platform/engine/engine.h"
#include "platform/l10n/localization.h"
#include "platform/resources/resources.h"

namespace core {

class LoaderConfigs;
class ModulesController;

// The framework's one sub-loader, always last: localisation, the frame rate, the
// preload, the start-up modules command (every data model, then the configs marked
// load-at-start), the modules that hold the loading screen, the main module's show,
// then the hand-over from the first scene.
class ModulesAppSubLoader final : public IAppSubLoader {
public:
    static constexpr const char* LocalizationSource = "I2LanguagesParams";

    using Inject = platform::di::Inject<platform::Engine, PreloadAssetsCommand::Factory, ActionCommand::Factory,
                                        ModulesController, platform::di::Optional<platform::l10n::Localization>,
                                        platform::di::Optional<LoaderConfigs>,
                                        platform::di::Optional<platform::resources::Resources>>;

    ModulesAppSubLoader(platform::Engine& engine, PreloadAssetsCommand::Factory& preloads, ActionCommand::Factory& actions,
                        ModulesController& modules, platform::l10n::Localization* localization,
                        LoaderConfigs* loaderConfigs, platform::resources::Resources* resources);

    platform::rx::IReadOnlyReactiveProperty<float>& LoadingProgress() override { return m_loadingProgress; }
    std::shared_ptr<AbstractCommand> GetLoader() override;
    int32_t Order() const override { return INT32_MAX; }

    // How many data models failed to load at start-up (each keeps its defaults).
    int FailedDataModels() const { return m_failedModels; }

private:
    void Load(ActionCommand::Callback callback);
    void InitLocalization();
    platform::Routine WaitResources();
    platform::Routine LoadModules();

    platform::Engine& m_engine;
    PreloadAssetsCommand::Factory& m_preloads;
    ActionCommand::Factory& m_actions;
    ModulesController& m_modules;
    platform::l10n::Localization* m_localization;
    LoaderConfigs* m_loaderConfigs;
    platform::resources::Resources* m_resources;
    platform::rx::ReactiveProperty<float> m_loadingProgress{0.0f};
    ActionCommand::Callback m_callback;
    int m_failedModels = 0;
};

}  // namespace core
