// Modules: the registry and controller, loading by config, the show and hide
// operations and their timing, all on a stepped engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/installers/core_installers.h"
#include "core/loading/i_module_loading_waiter.h"
#include "core/modules/depended_ui.h"
#include "core/modules/loader_configs.h"
#include "core/modules/module_commands.h"
#include "core/modules/module_context.h"
#include "core/modules/module_role.h"
#include "core/modules/modules_controller.h"
#include "platform/assets/asset_store.h"
#include "platform/di/signal_bus.h"
#include "platform/log/log.h"
#include "tests/support/core/test_commands.h"
#include "tests/support/memory_preferences.h"
#include "core/modules/named_types_register.h"

namespace core {
namespace {

// Points at the running fixture's m_log and is null otherwise, in which case Note drops the entry.
std::vector<std::string>* g_log = nullptr;
void Note(const std::string& entry) {
    if (g_log) g_log->push_back(entry);
}

// Disposed with the module container it is bound in.
struct DisposeProbe final : platform::IDisposable {
    // Static because the probe itself is gone when the count is read. The fixture sets it back to
    // zero for each test.
    static inline int Disposed = 0;
    void Dispose() override { ++Disposed; }
};

class GiftsModule final : public ModuleRole<GiftsModule, Module> {
public:
    static constexpr const char* Name = "GiftsModule";

protected:
    void OnHide() override {
        // Logged before the base class is called, so the entry marks the moment the hook is
        // entered.
        Note("GiftsModule.OnHide");
        Module::OnHide();
    }
    void OnBindingInherited(platform::di::Container& container) override {
        // NonLazy has the probe created although nothing resolves it; without an instance there
        // would be nothing for the container to dispose and the count would stay at zero.
        container.Bind<DisposeProbe>().AsSingle().NonLazy();
    }
};

class ShopModule final : public ModuleRole<ShopModule, Module> {
public:
    static constexpr const char* Name = "ShopModule";

protected:
    void OnShow() override {
        Note("ShopModule.OnShow");
        Module::OnShow();
    }
};

namespace other {
// Another logic class with the same short name.
class GiftsModule final : public ModuleRole<GiftsModule, Module> {
public:
    // The registry goes by this string and not by the C++ type, so the two classes collide despite
    // their different namespaces.
    static constexpr const char* Name = "GiftsModule";
};
}  // namespace other

// A UI whose start panel loads when the test says so.
class ShopUi final : public ModuleRole<ShopUi, ModuleUi<ShopModule>> {
public:
    static constexpr const char* Name = "ShopUi";
    // Empty until the module's load has asked for the start panel, so tests also use it as the
    // sign that the load has come this far.
    std::function<void(bool)> PendingLoad;

protected:
    // Keeps the callback instead of loading anything. The module's load stays open until a test
    // calls it with true or false, and the panel key is ignored.
    void LoadStartPanel(const std::string&, std::function<void(bool)> loaded) override { PendingLoad = loaded; }
};

struct ShowArgs final : BaseModule::AbstractArgs {
    bool Allowed = true;
};

class ArgsValidator final : public ModuleShowValidatorArgs<ShowArgs> {
protected:
    // Missing args are refused just like args with Allowed set to false, so a module with this
    // validator cannot be shown without any.
    bool CanShowArgs(const std::shared_ptr<ShowArgs>& args) override { return args && args->Allowed; }
};
// Registers the class under the text a config gives in m_validator, before the tests start. The
// two strings have to match.
const ModuleShowValidatorTypes::Registration<ArgsValidator> kArgsValidator{"ArgsValidator"};

constexpr const char* kGiftsKey = "00000000000000000000000000000001";
constexpr const char* kShopKey = "00000000000000000000000000000002";
constexpr const char* kOtherGiftsKey = "00000000000000000000000000000003";
constexpr const char* kShopWithUiKey = "00000000000000000000000000000004";
// In the catalogue, but under a template name that is not registered. That makes it a different
// failure from a key with no entry at all.
constexpr const char* kBrokenKey = "00000000000000000000000000000005";

class ModulesTest : public ::testing::Test {
protected:
    ModulesTest() {
        g_log = &m_log;
        DisposeProbe::Disposed = 0;
        auto& templates = m_engine.GetTemplates();
        templates.Register("Gifts", [](platform::GameObject& root) { root.AddComponent<GiftsModule>(); });
        templates.Register("Shop", [](platform::GameObject& root) { root.AddComponent<ShopModule>(); });
        templates.Register("OtherGifts", [](platform::GameObject& root) { root.AddComponent<other::GiftsModule>(); });
        templates.Register("ShopWithUi", [](platform::GameObject& root) {
            root.AddComponent<ShopModule>();
            auto& ui = root.GetEngine().CreateGameObject("Ui", &root.GetTransform()).AddComponent<ShopUi>();
            // The key has no catalogue entry, which does no harm because ShopUi keeps the load
            // pending and does not look at it.
            ui.m_startPanelRef = PanelAssetReference("0123456789abcdef0123456789abcdef");
        });
        m_engine.GetScenes().RegisterScene("Boot", 0, [](platform::Scene&) {});
        // Holds the module directly in a scene, for the route that loads modules by scene instead
        // of by template. Only scene 0 is loaded here.
        m_engine.GetScenes().RegisterScene("GiftsScene", 1,
                                           [](platform::Scene& scene) { scene.CreateGameObject("Gifts").AddComponent<GiftsModule>(); });
        m_engine.GetScenes().RegisterScene("Other", 2, [](platform::Scene&) {});
        m_engine.GetScenes().LoadScene(0);
        // The raw strings break off inside the quotes of each key value so that the constant is
        // placed between them.
        m_assets.LoadCatalogueText(platform::Str(R"({"entries": [
            {"key": ")", kGiftsKey, R"(", "type": "Template", "template": "Gifts"},
            {"key": ")", kShopKey, R"(", "type": "Template", "template": "Shop"},
            {"key": ")", kOtherGiftsKey, R"(", "type": "Template", "template": "OtherGifts"},
            {"key": ")", kShopWithUiKey, R"(", "type": "Template", "template": "ShopWithUi"},
            {"key": ")", kBrokenKey, R"(", "type": "Template", "template": "NotRegistered"}]})"));
    }
    ~ModulesTest() override {
        // Disposal comes before g_log is cleared, so hooks that run during it still write to a
        // live vector.
        m_c->Dispose();
        g_log = nullptr;
    }

    void Install(const std::string& loaderConfigs) {
        auto& c = *m_c;
        c.Bind<platform::Engine>().FromUnownedInstance(m_engine);
        c.Bind<platform::prefs::IPreferences>().FromUnownedInstance(m_prefs);
        c.Bind<platform::assets::AssetStore>().FromUnownedInstance(m_assets);
        CoreInstaller().InstallBindings(c);
        CoreAddressablesInstaller().InstallBindings(c);
        m_configs = LoaderConfigs::FromJson(nlohmann::json::parse(loaderConfigs));
        m_configs->InstallBindings(c);
        c.Build();
        // The bus and the controller exist only after Build. Their handlers write to the same
        // vector as Note, which is what lets the tests compare the order of signals, controller
        // events and module hooks in one list.
        auto& bus = c.Resolve<platform::di::SignalBus>();
        bus.Subscribe<ShowModuleSignal>([this](const ShowModuleSignal& s) { m_log.push_back("ShowModuleSignal " + s.ModuleName); });
        bus.Subscribe<HideModuleSignal>([this](const HideModuleSignal& s) { m_log.push_back("HideModuleSignal " + s.ModuleName); });
        auto& controller = Controller();
        controller.OnModuleShowEvent += [this](Module& m) { m_log.push_back("OnModuleShowEvent " + m.TypeName()); };
        controller.OnModuleHideEvent += [this](Module& m) { m_log.push_back("OnModuleHideEvent " + m.TypeName()); };
        controller.ModuleRemoveEvent += [this](Module& m) { m_log.push_back("ModuleRemoveEvent " + m.TypeName()); };
    }
    // Gifts (kept loaded), Shop (unloaded on hide, load-at-start).
    void InstallDefault() {
        // m_loadMode can be given as a number or as a list of flag names; 0 sets neither of the
        // two flags used for ShopModule.
        Install(platform::Str(R"({"Configs": [
            {"m_name": "GiftsModule", "m_loadMode": 0, "m_moduleRef": ")", kGiftsKey, R"("},
            {"m_name": "ShopModule", "m_loadMode": ["LoadOnStart", "UnloadOnHide"], "m_moduleRef": ")", kShopKey, R"("}]})"));
    }

    ModulesController& Controller() { return m_c->Resolve<ModulesController>(); }
    ModulesContainer& Registry() { return m_c->Resolve<ModulesContainer>(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) m_engine.Step(1.0f / 60.0f);
    }
    // Steps until the command completes (bounded); the frames it took.
    int RunUntilDone(AbstractCommand& command, int limit = 30) {
        // A command that has already completed takes 0 frames. When the limit runs out the loop
        // ends and the expectation below fails, so a stuck command cannot hang the test. The
        // command is not executed here.
        int frames = 0;
        while (!command.IsCompleted() && frames < limit) {
            Step();
            ++frames;
        }
        EXPECT_TRUE(command.IsCompleted());
        return frames;
    }
    bool Show(const std::string& name, BaseModule::ArgsPtr args = nullptr) {
        auto operation = Controller().TryShowModule(name, std::move(args));
        // False covers both a refusal, where there is no operation at all, and an operation that
        // ran and failed.
        if (!operation) return false;
        test::CompletionLog log;
        // Attached before any frame is stepped, so that the completion is not missed.
        log.Attach(*operation);
        RunUntilDone(*operation);
        return log.Last.value_or(false);
    }

    platform::Engine m_engine;
    test::MemoryPreferences m_prefs;
    platform::assets::AssetStore m_assets;
    std::shared_ptr<platform::di::Container> m_c = std::make_shared<platform::di::Container>();
    std::shared_ptr<LoaderConfigs> m_configs;
    std::vector<std::string> m_log;
};

TEST_F(ModulesTest, TryShowModuleRefusesWithoutAnOperationOrASignal) {
    Install(platform::Str(R"({"Configs": [
        {"m_name": "GiftsModule", "m_validator": "ArgsValidator", "m_moduleRef": ")", kGiftsKey, R"("}]})"));
    auto refused = std::make_shared<ShowArgs>();
    refused->Allowed = false;
    struct Case {
        const char* Name;
        BaseModule::ArgsPtr Args;
    } cases[] = {{"NoSuchModule", nullptr}, {"GiftsModule", nullptr}, {"GiftsModule", refused}};
    for (const auto& c : cases) {
        EXPECT_EQ(Controller().TryShowModule(c.Name, c.Args), nullptr) << c.Name;
    }
    // A few frames pass to show that a refusal has left nothing queued that would act later.
    Step(5);
    EXPECT_TRUE(m_log.empty());
    EXPECT_EQ(Registry().ModuleContainersCount(), 0u);

    // Allowed: the signal comes at once, before the operation has started.
    auto operation = Controller().TryShowModule("GiftsModule", std::make_shared<ShowArgs>());
    ASSERT_NE(operation, nullptr);
    EXPECT_EQ(m_log, (std::vector<std::string>{"ShowModuleSignal GiftsModule"}));
    RunUntilDone(*operation);
    EXPECT_TRUE(Registry().GetModule("GiftsModule").IsShowed().Value());
}

TEST_F(ModulesTest, AModuleWithoutUiLoadsAndShowsAndIsBoundUnderItsNames) {
    InstallDefault();
    ASSERT_TRUE(Show("GiftsModule"));
    Module& module = Registry().GetModule("GiftsModule");
    EXPECT_TRUE(module.IsShowed().Value());
    EXPECT_FALSE(module.LoadingAssets().Value());
    EXPECT_EQ(Registry().GetActiveModule(), &module);
    // Nothing registered here takes the part of a loading waiter, so the lookup returns an empty
    // list and not an error.
    EXPECT_TRUE(Registry().GetModulesRealisation<IModuleLoadingWaiter>().empty());

    platform::di::Container& own = *module.Container();
    // The module has a container of its own, where it can be resolved by the base type, by the
    // base type with its name as id, and by its concrete type. That container is a child of the
    // root one.
    EXPECT_EQ(&own.Resolve<Module>(), &module);
    EXPECT_EQ(&own.ResolveId<Module>("GiftsModule"), &module);
    EXPECT_EQ(&own.Resolve<GiftsModule>(), &module);
    EXPECT_EQ(&Registry().GetModule(own), &module);
    EXPECT_EQ(own.Parent(), m_c.get());
    EXPECT_EQ(m_log, (std::vector<std::string>{"ShowModuleSignal GiftsModule", "OnModuleShowEvent GiftsModule"}));
}

TEST_F(ModulesTest, ALoadedModuleShowsAtTheEndOfTheNextFrame) {
    InstallDefault();
    ASSERT_TRUE(Show("GiftsModule"));
    Module& module = Registry().GetModule("GiftsModule");
    // The config keeps the module loaded, so the next show has no load to wait for and its timing
    // can be measured on its own.
    auto hide = Controller().HideModule("GiftsModule");
    RunUntilDone(*hide);
    ASSERT_FALSE(module.IsShowed().Value());

    // Requested inside a frame: nothing at the end of that frame, shown at the end of the next.
    std::shared_ptr<ShowModuleOperation> operation;
    // An empty component whose one task is to host the routine below.
    struct Requester final : platform::Component {};
    auto& requester = m_engine.CreateGameObject("Requester").AddComponent<Requester>();
    // Starts as true so that the test fails if the routine never gets to its sample.
    bool shownAtEndOfRequestFrame = true;
    struct Request {
        // The routine holds references to locals of the test, which is sound as long as the frames
        // it needs are stepped before the test returns.
        static platform::Routine Run(ModulesController& controller, std::shared_ptr<ShowModuleOperation>& out,
                                     Module& module, bool& shownAtEnd) {
            // Moves the request into the middle of a frame. A call made straight from the test
            // would fall between two frames, and the end of the same frame could not be sampled.
            co_await platform::NextFrame{};
            out = controller.TryShowModule("GiftsModule");
            co_await platform::EndOfFrame{};
            shownAtEnd = module.IsShowed().Value();
        }
    };
    requester.StartRoutine(Request::Run(Controller(), operation, module, shownAtEndOfRequestFrame));
    // This one step carries the routine through both waits: the request and the sample at the end
    // of that frame.
    Step();
    ASSERT_NE(operation, nullptr);
    EXPECT_FALSE(shownAtEndOfRequestFrame);
    EXPECT_FALSE(operation->IsCompleted());
    Step();
    EXPECT_TRUE(operation->IsCompleted());
    EXPECT_TRUE(module.IsShowed().Value());
}

TEST_F(ModulesTest, AModuleWithAUiCompletesItsShowWhenTheStartPanelHasLoaded) {
    Install(platform::Str(R"({"Configs": [{"m_name": "ShopModule", "m_moduleRef": ")", kShopWithUiKey, R"("}]})"));
    auto operation = Controller().TryShowModule("ShopModule");
    ASSERT_NE(operation, nullptr);
    ShopUi* ui = nullptr;
    // The UI counts as found only when it has also stored its callback; calling PendingLoad
    // earlier would call an empty function.
    for (int i = 0; i < 10 && !ui; ++i) {
        Step();
        if (auto* record = Registry().TryGetContainer("ShopModule"))
            if (auto* found = dynamic_cast<ShopUi*>(record->Ui.Get()); found && found->PendingLoad) ui = found;
    }
    ASSERT_NE(ui, nullptr);
    Module& module = Registry().GetModule("ShopModule");
    EXPECT_TRUE(module.Dependent());
    EXPECT_TRUE(module.LoadingAssets().Value());
    // Frames alone must not complete the show while the panel's load is open.
    Step(3);
    EXPECT_FALSE(operation->IsCompleted());
    ui->PendingLoad(true);
    // Already cleared within the PendingLoad call, before another frame has run; the operation
    // itself may still need frames to complete.
    EXPECT_FALSE(module.LoadingAssets().Value());
    RunUntilDone(*operation);
    EXPECT_TRUE(module.IsShowed().Value());
    EXPECT_TRUE(ui->IsShowed().Value());  // the UI follows the module's show state
}

TEST_F(ModulesTest, DuplicateNamesAreErrors) {
    InstallDefault();
    auto& loads = m_c->Resolve<LoadModulePrefabCommand::Factory>();
    // Two different templates whose modules carry the same name.
    ModuleAssetReference first(kGiftsKey), second(kOtherGiftsKey);
    auto a = loads.Create(first);
    // Commands made by a factory are executed by hand, unlike the operations that come from the
    // controller.
    a->Execute();
    RunUntilDone(*a);

    // Opened after the first load, so the count below covers the second load alone.
    platform::ScopedLogCapture capture;
    auto b = loads.Create(second);
    test::CompletionLog log;
    log.Attach(*b);
    b->Execute();
    RunUntilDone(*b);
    EXPECT_EQ(log.Last, false);
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, "A module named 'GiftsModule' is already registered"), 1u);
    // The first module keeps its place; the rejected one leaves no record behind.
    EXPECT_EQ(Registry().ModuleContainersCount(), 1u);

    // Two configs of one name: the config lookup fails.
    m_configs->Configs.push_back(m_configs->Configs.front());
    // With two records of one name the lookup throws and does not pick the first.
    EXPECT_THROW(m_c->Resolve<ModulesLoader>().GetLoadModuleConfig("GiftsModule"), std::runtime_error);
    // GetModule throws for an unknown name, while TryGetModule returns null, as other tests here
    // rely on.
    EXPECT_THROW(Registry().GetModule("Nothing"), std::out_of_range);
}

TEST_F(ModulesTest, HidingRaisesTheHideEventBeforeOnHideAndUnloadsWhenTheConfigSays) {
    InstallDefault();
    ASSERT_TRUE(Show("GiftsModule"));
    ASSERT_TRUE(Show("ShopModule"));
    m_log.clear();

    auto hideGifts = Controller().HideModule("GiftsModule");
    // The signal is raised inside the call to HideModule. The event and the hook follow when the
    // operation runs in a later frame.
    EXPECT_EQ(m_log, (std::vector<std::string>{"HideModuleSignal GiftsModule"}));
    RunUntilDone(*hideGifts);
    EXPECT_EQ(m_log, (std::vector<std::string>{"HideModuleSignal GiftsModule", "OnModuleHideEvent GiftsModule",
                                               "GiftsModule.OnHide"}));
    // Without UnloadOnHide it stays registered, its container alive.
    EXPECT_NE(Registry().TryGetModule("GiftsModule"), nullptr);
    EXPECT_EQ(DisposeProbe::Disposed, 0);

    // The handle can still be asked after the object is destroyed, which the reference to the
    // module could not.
    platform::Handle<platform::GameObject> shopObject = Registry().GetModule("ShopModule").GetGameObject().GetHandle();
    auto hideShop = Controller().HideModule("ShopModule");
    RunUntilDone(*hideShop);
    EXPECT_EQ(Registry().TryGetModule("ShopModule"), nullptr);
    EXPECT_EQ(m_log.back(), "ModuleRemoveEvent ShopModule");
    // The module leaves the registry during the hide, but this test allows one more frame for its
    // object to be destroyed.
    Step();
    EXPECT_FALSE(shopObject);

    // Unloading a module disposes its own container.
    Module& gifts = Registry().GetModule("GiftsModule");
    // Called directly because this module's config does not unload it on hide. The probe counts 1
    // right after the call, without another step.
    m_c->Resolve<ModulesLoader>().UnloadModule(gifts, *m_c->Resolve<ModulesLoader>().GetLoadModuleConfig("GiftsModule"));
    EXPECT_EQ(DisposeProbe::Disposed, 1);
    EXPECT_EQ(Registry().ModuleContainersCount(), 0u);
}

TEST_F(ModulesTest, AndShowModuleShowsTheNextModuleBeforeHidingThisOne) {
    InstallDefault();
    ASSERT_TRUE(Show("GiftsModule"));
    m_log.clear();
    auto hide = Controller().HideModule("GiftsModule");
    // A refused name returns false and does not spoil the operation: the next call can still
    // attach a module to it.
    EXPECT_FALSE(hide->AndShowModule("NoSuchModule"));
    ASSERT_TRUE(hide->AndShowModule("ShopModule"));
    RunUntilDone(*hide);
    // ShopModule is completely shown, event included, before the hide of GiftsModule begins, so
    // there is no moment without a shown module. The list also shows that this route raises no
    // ShowModuleSignal for ShopModule.
    EXPECT_EQ(m_log, (std::vector<std::string>{"HideModuleSignal GiftsModule", "ShopModule.OnShow",
                                               "OnModuleShowEvent ShopModule", "OnModuleHideEvent GiftsModule",
                                               "GiftsModule.OnHide"}));
}

TEST_F(ModulesTest, StartUpLoadsDataModelsThenOnlyTheLoadAtStartConfigs) {
    InstallDefault();
    // With true the loader keeps to configs that carry LoadOnStart. Here that is ShopModule, while
    // GiftsModule has mode 0 and stays unloaded.
    auto load = Controller().GetModulesLoader(true);
    test::CompletionLog log;
    log.Attach(*load);
    load->Execute();
    RunUntilDone(*load);
    EXPECT_EQ(log.Last, true);
    EXPECT_NE(Registry().TryGetModule("ShopModule"), nullptr);
    EXPECT_EQ(Registry().TryGetModule("GiftsModule"), nullptr);
}

TEST_F(ModulesTest, AFailedTemplateFailsTheShow) {
    struct Case {
        const char* Key;
        const char* Error;
    } cases[] = {{kBrokenKey, "Module template '00000000000000000000000000000005' failed to load"},
                 {"not-in-the-catalogue", "Module template 'not-in-the-catalogue' failed to load"}};
    Install(platform::Str(R"({"Configs": [{"m_name": "GiftsModule", "m_moduleRef": ")", cases[0].Key, R"("},
                                          {"m_name": "ShopModule", "m_moduleRef": ")", cases[1].Key, R"("}]})"));
    for (const char* name : {"GiftsModule", "ShopModule"}) {
        // A new capture for each name keeps the error of one case out of the count of the other.
        platform::ScopedLogCapture capture;
        EXPECT_FALSE(Show(name)) << name;
        const auto& c = cases[std::string(name) == "GiftsModule" ? 0 : 1];
        EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, c.Error), 1u) << name;
    }
    // Neither kind of failure leaves a half-made record in the registry.
    EXPECT_EQ(Registry().ModuleContainersCount(), 0u);
}

TEST_F(ModulesTest, AHideOfAModuleUnloadedMeanwhileDoesNothing) {
    InstallDefault();
    ASSERT_TRUE(Show("ShopModule"));
    Module& shop = Registry().GetModule("ShopModule");
    platform::Handle<platform::GameObject> shopObject = shop.GetGameObject().GetHandle();

    // Requested in a frame whose end destroys the module; the hide starts a frame later.
    std::shared_ptr<HideModuleOperation> hide;
    test::CompletionLog log;
    struct Requester final : platform::Component {};
    struct Request {
        static platform::Routine Run(ModulesController& controller, Module& module,
                                     std::shared_ptr<HideModuleOperation>& out, test::CompletionLog& log) {
            co_await platform::NextFrame{};
            out = controller.HideModule(module);
            // Attached inside the routine, straight after the operation is made, so its result is
            // caught whenever it completes.
            log.Attach(*out);
            // The unload follows the request within the same frame, so the module is destroyed at
            // the end of that frame while the hide is still waiting for its turn.
            controller.UnloadModule(module);
        }
    };
    m_engine.CreateGameObject("Requester").AddComponent<Requester>().StartRoutine(Request::Run(Controller(), shop, hide, log));
    Step();
    ASSERT_NE(hide, nullptr);
    EXPECT_FALSE(shopObject);
    EXPECT_FALSE(hide->IsCompleted());
    // The operation does not keep a dangling module: once the object is destroyed its target reads
    // as null.
    EXPECT_EQ(hide->TargetModule(), nullptr);
    RunUntilDone(*hide);
    // A hide with nothing left to hide counts as a success, and the count below shows that no hide
    // event is raised for it.
    EXPECT_EQ(log.Last, true);
    EXPECT_EQ(Registry().ModuleContainersCount(), 0u);
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "OnModuleHideEvent ShopModule"), 0);
}

TEST_F(ModulesTest, ModuleScenesRegisterTheirModuleAndLoadSceneWaitsForItsOwnScene) {
    InstallDefault();
    auto& scenes = m_c->Resolve<LoadModuleSceneCommand::Factory>();
    // Additive loading leaves the Boot scene in place.
    auto load = scenes.Create(SceneLoadingSettings{"GiftsScene", platform::LoadSceneMode::Additive});
    load->Execute();
    // A second scene is requested while the first command is pending, so the command has to tell
    // its own scene from another one that loads in the same stretch.
    m_engine.GetScenes().LoadScene("Other", platform::LoadSceneMode::Additive);
    EXPECT_FALSE(load->IsCompleted());
    RunUntilDone(*load);
    Module* gifts = Registry().TryGetModule("GiftsModule");
    ASSERT_NE(gifts, nullptr);
    // A module that comes with a scene gets its container under the root one too, just like a
    // module made from a template.
    EXPECT_EQ(gifts->Container()->Parent(), m_c.get());

    // The plain scene command is given a scene that was already requested once above, and still
    // has to complete with true.
    auto plain = m_c->Resolve<LoadSceneCommand::Factory>().Create(SceneLoadingSettings{"Other", platform::LoadSceneMode::Additive});
    test::CompletionLog log;
    log.Attach(*plain);
    plain->Execute();
    RunUntilDone(*plain);
    EXPECT_EQ(log.Last, true);

    m_engine.GetScenes().UnloadSceneAsync("GiftsScene");
    // The unload is asynchronous, so two frames pass before the module is expected to have left
    // the registry with its scene.
    Step(2);
    EXPECT_EQ(Registry().TryGetModule("GiftsModule"), nullptr);
}

}  // namespace
}  // namespace core
