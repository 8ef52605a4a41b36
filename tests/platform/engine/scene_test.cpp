/*
 * Exercises loading, unloading and switching scenes, and the version number that tells when the
 * object tree changed shape. The fixture registers three scenes whose builders create a root with
 * a recorder and a child, and it logs the loaded and unloaded signals beside the recorders' own
 * lifecycle lines. The order of entries in that one log is therefore what most load and unload
 * tests compare. Loads made between steps act at once, asynchronous ones wait for the next step,
 * and a load made during Update keeps the old objects until the frame ends.
 */
#include <functional>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "tests/platform/engine/recorder.h"

namespace platform {
namespace {

using testing::EventLog;
using testing::Recorder;

class SceneTest : public ::testing::Test {
protected:
    // Must be declared before the engine: recorders and signal handlers refer to it, and members
    // are destroyed in reverse order.
    EventLog log;
    Engine engine;
    SceneManager& scenes = engine.GetScenes();

    void SetUp() override {
        // Each scene: one root with a recorder named after the scene, plus a child.
        for (auto [name, index] : {std::pair{"menu", 0}, std::pair{"level", 1}, std::pair{"hud", 2}}) {
            std::string n = name;
            // The builder runs later, when a scene is loaded, so it captures its own copy of the
            // name and not the loop's variable.
            scenes.RegisterScene(n, index, [this, n](Scene& scene) {
                GameObject& root = engine.CreateGameObject(n + "-root");
                root.AddComponent<Recorder>(log, n).LogUpdates = false;
                engine.CreateGameObject(n + "-child", &root.GetTransform());
                // Objects created inside a builder belong to the scene being built, even in an
                // additive load where another scene stays active.
                EXPECT_EQ(&root.GetScene(), &scene);
            });
        }
        scenes.SceneLoaded += [this](Scene& s, LoadSceneMode mode) {
            log.Add("loaded:" + s.Name() + (mode == LoadSceneMode::Single ? "/single" : "/additive"));
        };
        scenes.SceneUnloaded += [this](Scene& s) { log.Add("unloaded:" + s.Name()); };
    }

    std::vector<std::string> LoadedNames() const {
        std::vector<std::string> out;
        for (int i = 0; i < scenes.SceneCount(); ++i) out.push_back(scenes.GetSceneAt(i).Name());
        return out;
    }
};

TEST_F(SceneTest, StartsWithOneEmptyScene) {
    EXPECT_EQ(scenes.SceneCount(), 1);
    EXPECT_EQ(scenes.GetActiveScene().RootCount(), 0u);
    engine.CreateGameObject("loose");
    EXPECT_EQ(scenes.GetActiveScene().RootCount(), 1u);
}

TEST_F(SceneTest, SingleLoadReplacesEverythingButDontDestroyOnLoad) {
    GameObject& keeper = engine.CreateGameObject("keeper");
    engine.DontDestroyOnLoad(keeper);
    // A handle, not a reference, because the object is about to be destroyed. Testing the handle
    // afterwards is valid; touching a reference would not be.
    Handle<GameObject> loose = engine.CreateGameObject("loose").GetHandle();

    Scene* menu = scenes.LoadScene("menu");
    ASSERT_NE(menu, nullptr);
    // Between steps a single load removes the old scene first and raises the loaded signal last,
    // after the new objects have had Awake and OnEnable.
    EXPECT_EQ(log.Take(), "unloaded:Untitled menu.Awake menu.OnEnable loaded:menu/single");
    EXPECT_FALSE(loose);
    EXPECT_EQ(&scenes.GetActiveScene(), menu);

    scenes.LoadScene(1);  // by build index
    // The old scene's OnDestroy runs before the new scene's Awake.
    EXPECT_EQ(log.Take(), "menu.OnDisable menu.OnDestroy unloaded:menu level.Awake level.OnEnable loaded:level/single");
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"level"}));
    EXPECT_TRUE(engine.Find("keeper"));
    // The kept object lives in a scene of its own, which LoadedNames does not list: the check
    // above finds only "level".
    EXPECT_EQ(&keeper.GetScene(), &scenes.DontDestroyOnLoadScene());
    EXPECT_EQ(scenes.GetActiveScene().GetRootGameObjects().front()->Name(), "level-root");
}

TEST_F(SceneTest, AdditiveKeepsActiveSceneAndBuildsIntoTheNewOne) {
    Scene* level = scenes.LoadScene("level");
    Scene* hud = scenes.LoadScene("hud", LoadSceneMode::Additive);
    ASSERT_TRUE(level && hud);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"level", "hud"}));
    // An additive load does not change the active scene, so "level" still receives objects created
    // outside a builder.
    EXPECT_EQ(&scenes.GetActiveScene(), level);
    EXPECT_EQ(hud->RootCount(), 1u);
    EXPECT_EQ(hud->GetRootGameObjects()[0]->Name(), "hud-root");
    EXPECT_EQ(scenes.GetSceneByName("hud"), hud);
    EXPECT_EQ(scenes.GetSceneByBuildIndex(2), hud);
    EXPECT_EQ(scenes.GetSceneByName("menu"), nullptr);

    // New objects follow the active scene.
    EXPECT_TRUE(scenes.SetActiveScene(*hud));
    EXPECT_EQ(&engine.CreateGameObject("x").GetScene(), hud);
    GameObject& moved = engine.CreateGameObject("moved");
    scenes.MoveGameObjectToScene(moved, *level);
    EXPECT_EQ(&moved.GetScene(), level);
}

TEST_F(SceneTest, AsyncLoadCompletesOnTheNextStep) {
    engine.Step(0.1f);
    auto op = scenes.LoadSceneAsync("level");
    ASSERT_TRUE(op);
    int completed = 0;
    op->Completed += [&](AsyncOperation& o) {
        // The operation already reports done when its signal is raised, so a handler can rely on
        // its state.
        ++completed;
        EXPECT_TRUE(o.IsDone());
    };
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(op->Progress(), 0.0f);
    // Nothing is built at the time of the request; the scene cannot be found until the step below.
    EXPECT_EQ(scenes.GetSceneByName("level"), nullptr);
    log.Take();
    engine.Step(0.1f);
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->Succeeded());
    EXPECT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    // Loaded at the start of the frame, so its objects start the same frame.
    EXPECT_EQ(log.Take(), "unloaded:Untitled level.Awake level.OnEnable loaded:level/single level.Start");
}

// A component that loads a scene from inside Update: the old objects must survive
// until the frame ends.
class Loader : public Component {
public:
    std::string Target;
    bool Done = false;
    void Update() override {
        if (Done) return;
        // Set before the load, so a further Update of this object would not ask for the scene a
        // second time.
        Done = true;
        GetEngine().GetScenes().LoadScene(Target);
        ++AfterLoad;  // this object is still alive here
    }
    int AfterLoad = 0;
};

TEST_F(SceneTest, SyncLoadFromGameplayDefersOldObjectsToEndOfFrame) {
    scenes.LoadScene("menu");
    // Created while "menu" is the active scene, so the loader belongs to the scene that its own
    // Update replaces.
    Loader& loader = engine.CreateGameObject("loader").AddComponent<Loader>();
    loader.Target = "level";
    Ref<Loader> ref = &loader;
    log.Take();
    engine.Step(0.1f);
    // The reverse of a load between steps: the new scene wakes first, and the old one is torn down
    // at the end of the frame. There is no level.Start because the load happens in Update, after
    // this frame's Start calls.
    EXPECT_EQ(log.Take(), "menu.Start level.Awake level.OnEnable loaded:level/single menu.OnDisable menu.OnDestroy "
                          "unloaded:menu");
    EXPECT_FALSE(ref);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"level"}));
}

TEST_F(SceneTest, UnloadAsyncRemovesSceneOnNextStep) {
    scenes.LoadScene("level");
    scenes.LoadScene("hud", LoadSceneMode::Additive);
    log.Take();
    auto op = scenes.UnloadSceneAsync("hud");
    ASSERT_TRUE(op);
    // The request alone removes nothing; both scenes are still counted until the next step.
    EXPECT_EQ(scenes.SceneCount(), 2);
    engine.Step(0.1f);
    EXPECT_TRUE(op->IsDone());
    // The unload comes at the beginning of the step, ahead of level.Start, which was still due
    // because no step had run since "level" was loaded.
    EXPECT_EQ(log.Take(), "hud.OnDisable hud.OnDestroy unloaded:hud level.Start");
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"level"}));
}

TEST_F(SceneTest, UnloadingActiveSceneActivatesAnother) {
    Scene* level = scenes.LoadScene("level");
    Scene* hud = scenes.LoadScene("hud", LoadSceneMode::Additive);
    // Makes the scene about to be unloaded the active one. Otherwise "level" would be active all
    // along and the last check would prove nothing.
    scenes.SetActiveScene(*hud);
    scenes.UnloadSceneAsync(*hud);
    engine.Step(0.1f);
    EXPECT_EQ(&scenes.GetActiveScene(), level);
}

TEST_F(SceneTest, RefusedRequests) {
    ScopedLogCapture cap;
    EXPECT_EQ(scenes.LoadScene("nope"), nullptr);
    EXPECT_EQ(scenes.LoadScene(42), nullptr);
    EXPECT_EQ(scenes.LoadSceneAsync("nope"), nullptr);
    EXPECT_EQ(scenes.UnloadSceneAsync(scenes.GetActiveScene()), nullptr);  // the last one
    EXPECT_EQ(scenes.UnloadSceneAsync("menu"), nullptr);                   // not loaded
    EXPECT_FALSE(scenes.SetActiveScene(scenes.DontDestroyOnLoadScene()));
    // One error for each of the six refused calls above, so none of them fails silently and none
    // reports twice.
    EXPECT_EQ(cap.Sink().Count(LogLevel::Error), 6u);
}

TEST_F(SceneTest, LoadingSameSceneTwiceAdditiveGivesDistinctScenes) {
    Scene* a = scenes.LoadScene("hud");
    Scene* b = scenes.LoadScene("hud", LoadSceneMode::Additive);
    ASSERT_TRUE(a && b);
    // The two scenes share a name and a build index, so the scene handle is what tells them apart.
    EXPECT_NE(a->SceneHandle(), b->SceneHandle());
    EXPECT_EQ(scenes.SceneCount(), 2);
}

TEST_F(SceneTest, TreeVersionMovesWhenTheTreeChangesShape) {
    GameObject& a = engine.CreateGameObject("a");
    GameObject& b = engine.CreateGameObject("b");
    GameObject& c = engine.CreateGameObject("c", &a.GetTransform());
    // Gives c a sibling. With c as an only child, moving it to the last place would change
    // nothing.
    engine.CreateGameObject("d", &a.GetTransform());
    struct Case {
        const char* what;
        std::function<void()> change;
        bool moves;
    };
    // The cases share these objects and run in order, each building on the ones before. By the
    // sibling case the children of a are c, d, b, so c really moves from first to last, and the
    // component destroyed is the one added just before. Reordering the table can change the
    // results.
    const Case cases[] = {
        {"an object made", [&] { engine.CreateGameObject("e"); }, true},
        {"a rename", [&] { b.SetName("b2"); }, true},
        {"a new parent", [&] { b.GetTransform().SetParent(&a.GetTransform()); }, true},
        {"a new place among siblings", [&] { c.GetTransform().SetAsLastSibling(); }, true},
        {"a component added", [&] { b.AddComponent<Recorder>(log, "r").LogUpdates = false; }, true},
        {"a component destroyed", [&] { engine.DestroyImmediate(*b.GetComponent<Recorder>()); }, true},
        {"moved to the kept scene", [&] { engine.DontDestroyOnLoad(a); }, true},
        {"an object destroyed", [&] { engine.DestroyImmediate(c); }, true},
        {"deactivated", [&] { a.SetActive(false); }, false},
        {"moved, layer and tag changed", [&] {
             // Position, layer and tag leave parents, order, names and components as they were, so
             // the version must stay put.
             b.GetTransform().SetPosition({1, 2, 3});
             b.SetLayer(3);
             b.SetTag("t");
         }, false},
        {"a frame", [&] { engine.Step(0.02f); }, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const uint64_t before = engine.TreeVersion();
        k.change();
        // Compares for a difference only. How far one change moves the number is left open.
        EXPECT_EQ(engine.TreeVersion() != before, k.moves);
    }
}

}  // namespace
}  // namespace platform
