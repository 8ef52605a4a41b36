/*
 * Sets up a whole ProjectContext in memory and checks which installers it gathers, in what order
 * they run and what the container serves afterwards. Resources come from a map instead of files,
 * so a test shapes the set-up by editing that map. Each test then calls RunHooks, which gathers
 * installers, and Install, which reads the resources and fills the container. Probe installers
 * note what happens during Install, and the other checks resolve from the finished container.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/contracts/i_analytics.h"
#include "core/contracts/i_waiter.h"
#include "core/installers/core_installers.h"
#include "core/loading/app_sub_loaders_controller.h"
#include "core/loading/loading_logo_config.h"
#include "core/loading/waiters_controller.h"
#include "core/modules/loader_configs.h"
#include "core/storage/i_storage.h"
#include "core/ui/utils/device_change.h"
#include "platform/debug/debug_options.h"
#include "platform/assets/asset_store.h"
#include "tests/support/memory_preferences.h"

namespace core {
namespace {

class ProjectFixture : public ::testing::Test {
protected:
    ProjectFixture() {
        // The least content the set-up accepts: both entries have to exist, though they list
        // nothing.
        m_resources["CoreLoaderConfigs"] = R"({"PrefabInstallers": []})";
        m_resources["LoaderConfigs"] = "{}";
        // The map is searched at each call, so entries added or erased after construction still
        // count. A missing entry gives nullopt, which is not the same as an entry holding "{}".
        m_project.ReadResource = [this](const std::string& name) -> std::optional<std::string> {
            auto it = m_resources.find(name);
            if (it == m_resources.end()) return std::nullopt;
            return it->second;
        };
        auto& c = m_project.Container();
        c.Bind<platform::Engine>().FromUnownedInstance(m_engine);
        c.Bind<platform::prefs::IPreferences>().FromUnownedInstance(m_prefs);
        c.Bind<platform::assets::AssetStore>().FromUnownedInstance(m_assets);
    }

    std::vector<std::string> ConfigInstallerNames() {
        std::vector<std::string> names;
        // Names follow the order of the list, so comparing the result checks both which installers
        // are there and how they are sorted.
        for (auto& installer : m_project.ScriptableObjectInstallers()) {
            if (dynamic_cast<CoreLoaderConfigs*>(installer.get())) names.push_back("CoreLoaderConfigs");
            else if (dynamic_cast<LoaderConfigs*>(installer.get())) names.push_back("LoaderConfigs");
            else if (dynamic_cast<ConfigsInstaller*>(installer.get())) names.push_back("ConfigsInstaller");
            else names.push_back("other");
        }
        return names;
    }

    // Members are destroyed in reverse order, so the engine, preferences and assets outlive the
    // project, whose container holds them unowned.
    platform::Engine m_engine;
    test::MemoryPreferences m_prefs;
    platform::assets::AssetStore m_assets;
    std::map<std::string, std::string> m_resources;
    ProjectContext m_project{m_engine};
};

// Binds nothing; it exists to show where an installer with a given order ends up among the others.
class OrderedInstaller : public platform::di::Installer, public IOrder {
public:
    explicit OrderedInstaller(int order) : m_order(order) {}
    int32_t Order() const override { return m_order; }
    void InstallBindings(platform::di::Container&) override {}
    int m_order;
};

TEST_F(ProjectFixture, PlainInstallersStartWithTheCoreOnesAndConfigInstallersRunByOrder) {
    // Pushed before the hooks run and yet expected last, which shows that the list does not simply
    // keep the order of insertion.
    m_project.ScriptableObjectInstallers().push_back(std::make_shared<OrderedInstaller>(0));
    m_project.RunHooks();
    m_project.Install();

    auto& plain = m_project.Installers();
    ASSERT_EQ(plain.size(), 3u);
    // The addressables hook may run before or after the loading one.
    std::vector<std::string> kinds;
    for (auto& i : plain) {
        if (dynamic_cast<CoreInstaller*>(i.get())) kinds.push_back("Core");
        if (dynamic_cast<CoreLoadingInstaller*>(i.get())) kinds.push_back("Loading");
        if (dynamic_cast<CoreAddressablesInstaller*>(i.get())) kinds.push_back("Addressables");
    }
    // Both accepted lists have Core directly before Loading; the addressables installer may stand
    // on either side of that pair.
    EXPECT_TRUE(kinds == (std::vector<std::string>{"Addressables", "Core", "Loading"}) ||
                kinds == (std::vector<std::string>{"Core", "Loading", "Addressables"}));
    EXPECT_EQ(ConfigInstallerNames(), (std::vector<std::string>{"CoreLoaderConfigs", "LoaderConfigs", "other"}));
}

// The engine's game-wide services reach injected code through the project container.
TEST_F(ProjectFixture, TheContainerServesTheEnginesRandomPanelAndScreenWatch) {
    m_project.RunHooks();
    m_project.Install();
    auto& c = m_project.Container();
    // Addresses are compared, not values: a second Random or panel would pass a value check but
    // split the state between the engine and injected code.
    EXPECT_EQ(&c.Resolve<platform::Random>(), &m_engine.GetRandom());
    EXPECT_EQ(&c.Resolve<platform::Random>(), &platform::Random::Global());
    EXPECT_EQ(&c.Resolve<platform::debug::DebugOptions>(), &platform::debug::DebugOptions::Instance());
    EXPECT_EQ(&c.Resolve<ui::DeviceChangeState>(), &ui::DeviceChange::Of(m_engine));
}

TEST_F(ProjectFixture, ConfigsInstallerJoinsWhenItsResourceExists) {
    // The "$type" member selects the config class to create, and the flag is set to true so that
    // the last check can tell loaded data from a missing value.
    m_resources["ConfigsInstaller"] = R"({"Configs": [{"$type": "LoadingLogoConfig", "m_useVelbrookLoadings": true}]})";
    m_project.RunHooks();
    m_project.Install();
    EXPECT_EQ(ConfigInstallerNames(), (std::vector<std::string>{"CoreLoaderConfigs", "LoaderConfigs", "ConfigsInstaller"}));
    EXPECT_TRUE(m_project.Container().Resolve<LoadingLogoConfig>().UseVelbrookLoadings());
}

TEST_F(ProjectFixture, MissingRequiredResourceStopsTheSetUp) {
    m_resources.erase("LoaderConfigs");
    // The hooks get through without the resource; it is Install that throws.
    m_project.RunHooks();
    EXPECT_THROW(m_project.Install(), std::runtime_error);
}

// Templates create these components inside the engine, so the test's vector reaches them through a
// static pointer. Log must point to a live vector before Install, because InstallBindings writes
// through it unchecked.
class RecordingInstaller : public ComponentInstaller {
public:
    static inline std::vector<std::string>* Log = nullptr;
    std::string Name;
    void InstallBindings(platform::di::Container&) override { Log->push_back(Name); }
};

TEST_F(ProjectFixture, InstallerTemplatesRunByOrder) {
    std::vector<std::string> log;
    RecordingInstaller::Log = &log;
    for (const char* name : {"Firebase", "Ads", "Appsflyer"}) {
        // The name is captured by value because the template runs later, during Install, when the
        // loop variable is gone.
        m_engine.GetTemplates().Register(name, [name](platform::GameObject& root) {
            root.AddComponent<RecordingInstaller>().Name = name;
        });
    }
    // "Ads" stands last in the JSON but has order -100, while the other two give no order, so it
    // has to run first. The relative order of those two is not checked.
    m_resources["CoreLoaderConfigs"] =
        R"({"PrefabInstallers": [{"Key": "Firebase"}, {"Key": "Appsflyer"}, {"Key": "Ads", "Order": -100}]})";
    m_project.RunHooks();
    m_project.Install();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "Ads");
    ASSERT_NE(m_project.ProjectObject(), nullptr);
    // Each of the three templates became a child of the project object.
    EXPECT_EQ(m_project.ProjectObject()->GetTransform().ChildCount(), 3u);
}

TEST_F(ProjectFixture, CoreBindingsAndTheirDefaults) {
    m_project.RunHooks();
    m_project.Install();
    auto& c = m_project.Container();
    EXPECT_NE(dynamic_cast<ZantorAnalitycsDummy*>(&c.Resolve<IAnalytics>()), nullptr);
    EXPECT_NE(c.TryResolve<IStorage>(), nullptr);
    auto& waiters = static_cast<WaitersController&>(c.Resolve<IWaitersController>());
    // The project's set-up turns automatic start off, so making the controller does not yet build
    // the waiters' command. The static_cast above relies on WaitersController being the bound
    // type.
    EXPECT_FALSE(waiters.AutoStart());
    EXPECT_NE(c.TryResolve<AppSubLoadersController>(), nullptr);
    EXPECT_EQ(c.ResolveAll<IAppSubLoader>().size(), 1u);
    EXPECT_NE(c.TryResolve<LoaderConfigs>(), nullptr);
    EXPECT_NE(c.TryResolve<CoreLoaderConfigs>(), nullptr);
}

}  // namespace
}  // namespace core

#include "core/installers/prefab_installer.h"

namespace core {
namespace {

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual int Id() const = 0;
};
// Being a Component lets a template create it, and the interface lets other code resolve it
// without knowing the component type.
class AnalyticsServiceComponent : public platform::Component, public IAnalyticsService {
public:
    int Id() const override { return 42; }
};

TEST_F(ProjectFixture, PrefabInstallerBindsTheTemplatesComponentUnderItsInterfaces) {
    m_engine.GetTemplates().Register("AnalyticsService", [](platform::GameObject& root) {
        root.AddComponent<AnalyticsServiceComponent>();
    });
    // Two templates are chained: the config's key names this one, and m_prefab names the template
    // that carries the service component.
    m_engine.GetTemplates().Register("ServiceInstaller", [](platform::GameObject& root) {
        root.AddComponent<TypedPrefabInstaller<AnalyticsServiceComponent, IAnalyticsService>>().m_prefab = "AnalyticsService";
    });
    m_resources["CoreLoaderConfigs"] = R"({"PrefabInstallers": [{"Key": "ServiceInstaller"}]})";
    m_project.RunHooks();
    m_project.Install();
    EXPECT_EQ(m_project.Container().Resolve<IAnalyticsService>().Id(), 42);
    // Both bindings must lead to one object. Two separate instances would each answer 42, so the
    // check on Id alone would not reveal them.
    EXPECT_EQ(&m_project.Container().Resolve<AnalyticsServiceComponent>(),
              dynamic_cast<AnalyticsServiceComponent*>(&m_project.Container().Resolve<IAnalyticsService>()));
}

}  // namespace
}  // namespace core

#include "core/modules/modules_controller.h"
#include "core/modules/scriptable_module_installer.h"
#include "core/modules/user/user.h"
#include "core/modules/named_types_register.h"

namespace core {
namespace {

// Notes what the project container already holds when a module's installer runs.
class InstallOrderProbe final : public ScriptableModuleInstaller {
public:
    static inline std::vector<std::string>* Seen = nullptr;
    void InstallBindings(platform::di::Container& c) override {
        // The base runs first, so whatever it binds is noted as already present.
        ScriptableModuleInstaller::InstallBindings(c);
        if (c.HasBinding<LoaderConfigs>()) Seen->push_back("LoaderConfigs");
        if (c.HasBinding<ModulesController>()) Seen->push_back("ModulesController");
        if (c.HasBinding<LoadingLogoConfig>()) Seen->push_back("module settings");
        if (c.HasBinding<User>()) Seen->push_back("User");
        if (c.HasBinding<IAppSubLoader>()) Seen->push_back("sub-loader");
    }
};
// Registered during static initialisation under the name that "m_installer" uses in the JSON, so
// it can be found before a test begins.
const ModuleInstallerTypes::Registration<InstallOrderProbe> kInstallOrderProbe{"InstallOrderProbe"};

// The modules framework first, then each module's settings and installer, and the meta
// installer (user, data models, sub-loader, the popup gate) last.
TEST_F(ProjectFixture, LoaderConfigsInstallsTheModulesBeforeTheMetaInstaller) {
    std::vector<std::string> seen;
    InstallOrderProbe::Seen = &seen;
    m_resources["LoaderConfigs"] = R"({"Configs": [{"m_name": "Probe", "m_installer": "InstallOrderProbe",
        "m_configs": [{"$type": "LoadingLogoConfig", "m_useVelbrookLoadings": true}]}]})";
    m_project.RunHooks();
    m_project.Install();
    // The pointer refers to a local vector, so it is cleared as soon as Install, the one step that
    // writes through it, is done.
    InstallOrderProbe::Seen = nullptr;
    // "User" and "sub-loader" are absent from the list although both resolve below, so they were
    // bound after the probe had run.
    EXPECT_EQ(seen, (std::vector<std::string>{"LoaderConfigs", "ModulesController", "module settings"}));
    auto& c = m_project.Container();
    EXPECT_NE(c.TryResolve<User>(), nullptr);
    EXPECT_EQ(c.ResolveAll<IAppSubLoader>().size(), 1u);
}

}  // namespace
}  // namespace core
