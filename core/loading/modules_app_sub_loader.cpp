/*
 * Runs the framework's own start-up step as one command that ends when its stored callback is
 * called. Load sets up the language and frame rate, then starts WaitResources, which preloads
 * assets and passes on to LoadModules. That loads the models, waits for modules that ask for time,
 * shows the main module and unloads the first scene. Failures along the way are logged or counted,
 * and the step still completes with success.
 */
#include "core/loading/modules_app_sub_loader.h"

#include "core/modules/loader_configs.h"
#include "core/loading/i_module_loading_waiter.h"
#include "core/modules/modules_controller.h"
#include "core/utils/coroutine_host.h"
#include "platform/log/log.h"

namespace core {

ModulesAppSubLoader::ModulesAppSubLoader(platform::Engine& engine, PreloadAssetsCommand::Factory& preloads,
                                         ActionCommand::Factory& actions, ModulesController& modules,
                                         platform::l10n::Localization* localization, LoaderConfigs* loaderConfigs,
                                         platform::resources::Resources* resources)
    : m_engine(engine),
      m_preloads(preloads),
      m_actions(actions),
      m_modules(modules),
      m_localization(localization),
      m_loaderConfigs(loaderConfigs),
      m_resources(resources) {}

std::shared_ptr<AbstractCommand> ModulesAppSubLoader::GetLoader() {
    // Nothing loads until the command is executed. The lambda holds this object, which must
    // therefore outlive the command.
    return m_actions.Create([this](ActionCommand::Callback callback) { Load(std::move(callback)); });
}

void ModulesAppSubLoader::Load(ActionCommand::Callback callback) {
    m_callback = std::move(callback);
    InitLocalization();
    m_engine.GetApplication().SetTargetFrameRate(60);
    CoroutineHost::Run(m_engine, WaitResources());
}

void ModulesAppSubLoader::InitLocalization() {
    if (!m_localization) return;
    if (!m_localization->HasSource(LocalizationSource)) {
        // Resources are optional. Without them, or without the text, start-up only warns and goes
        // on.
        std::optional<std::string> text = m_resources ? m_resources->Load(LocalizationSource) : std::nullopt;
        if (text)
            m_localization->AddSource(LocalizationSource, *text);
        else
            platform::Log::Warning(platform::Str("Localisation source '", LocalizationSource, "' is missing"));
    }
    // Refreshed before the language check below, so that a source added just now is taken into
    // account.
    m_localization->RefreshSources();
    const std::string device = platform::l10n::Localization::DeviceLanguage();
    if (m_localization->IsLanguageSupported(device))
        m_localization->SetLanguage(device, platform::l10n::Localization::DeviceLanguageCode());
    else
        m_localization->SetLanguage(platform::l10n::Localization::kFallbackLanguage);
}

platform::Routine ModulesAppSubLoader::WaitResources() {
    // Fixed marks, not measurements. As the only sub-loader, 0.45 here puts the loading screen's
    // target at 0.55 + 0.45 * 0.45 = 0.7525.
    m_loadingProgress.SetValue(0.45f);
    auto preload = m_preloads.Create();
    // Only completion is awaited; a failed preload does not stop the modules from loading.
    preload->Execute();
    while (!preload->IsCompleted()) co_await platform::NextFrame{};
    m_loadingProgress.SetValue(0.75f);
    co_await LoadModules();
}

platform::Routine ModulesAppSubLoader::LoadModules() {
    // Every data model loads on its own (see ModulesLoader), then the configs marked
    // load-at-start.
    m_failedModels = 0;
    auto load = m_modules.Loader().GetModulesLoader(true, [this](DataModel&, bool ok) {
        if (!ok) ++m_failedModels;
    });
    load->Execute();
    while (!load->IsCompleted()) co_await platform::NextFrame{};
    if (m_failedModels > 0)
        platform::Log::Warning(platform::Str(m_failedModels, " data model(s) could not be loaded and keep their defaults"));

    // Held by handle: a module may be unloaded while the routine waits.
    std::vector<platform::Ref<Module>> waiters;
    for (Module* module : m_modules.Container().GetModulesRealisation<Module>())
        if (dynamic_cast<IModuleLoadingWaiter*>(module)) waiters.emplace_back(module);
    // Modules are waited for one after another, and one that has answered false is not asked
    // again. A module destroyed meanwhile yields null and ends its own wait.
    for (const auto& waiter : waiters) {
        while (auto* module = waiter.Get()) {
            if (!dynamic_cast<IModuleLoadingWaiter*>(module)->NeedWaitLoadingScreen()) break;
            co_await platform::NextFrame{};
        }
    }

    m_loadingProgress.SetValue(0.95f);
    // Both the configs and the main module's name are optional; without them no module is shown
    // here.
    if (m_loaderConfigs && m_loaderConfigs->MainModuleConfig) {
        if (!m_modules.TryShowModule(*m_loaderConfigs->MainModuleConfig))
            platform::Log::Error(platform::Str("Main module '", *m_loaderConfigs->MainModuleConfig, "' cannot be shown"));
    }

    co_await platform::NextFrame{};
    auto& scenes = m_engine.GetScenes();
    // Scene 0 goes only if another scene is loaded beside it. With a count of 1 it stays, and
    // CoreLoader does the hand-over.
    if (platform::Scene* first = scenes.GetSceneByBuildIndex(0); first && first->IsLoaded() && scenes.SceneCount() > 1) {
        if (auto unload = scenes.UnloadSceneAsync(*first)) {
            while (!unload->IsDone()) co_await platform::NextFrame{};
        }
    }
    co_await platform::NextFrame{};
    // Set before the callback, because completing the command lets CoreLoader drop the progress
    // subscriptions.
    m_loadingProgress.SetValue(1.0f);
    // The member is emptied before the call, so the callback runs at most once for each Load.
    if (auto callback = std::exchange(m_callback, nullptr)) callback(true);
}

}  // namespace core
