// The bot's kept view of the scene answers as a walk of the active objects would, in the
// same order, however the tree changed since the last question.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/bot_scene.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"

namespace {

using platform::GameObject;

// The first active object of that name by a fresh walk: the kept scene, then the loaded
// ones, parents before children, inactive subtrees skipped.
GameObject* Walk(platform::Engine& engine, const std::string& name) {
    // The lambda calls itself, so it needs a declared std::function type and captures that
    // variable by reference.
    std::function<GameObject*(GameObject&)> visit = [&](GameObject& go) -> GameObject* {
        if (!go.ActiveInHierarchy()) return nullptr;
        if (go.Name() == name) return &go;
        for (platform::Transform* child : go.GetTransform().Children())
            if (GameObject* found = visit(child->GetGameObject())) return found;
        return nullptr;
    };
    // The kept scene is searched before the loaded ones; with two objects of one name this order
    // decides which is returned.
    platform::SceneManager& scenes = engine.GetScenes();
    std::vector<platform::Scene*> all{&scenes.DontDestroyOnLoadScene()};
    for (int i = 0; i < scenes.SceneCount(); ++i) all.push_back(&scenes.GetSceneAt(i));
    for (platform::Scene* scene : all)
        for (GameObject* root : scene->GetRootGameObjects())
            if (GameObject* found = visit(*root)) return found;
    return nullptr;
}

// The cases run one after another on a single tree, so each change builds on those before it and
// reordering the rows changes what they test.
TEST(BotScene, AnswersAsAWalkWouldAfterEveryChange) {
    platform::Engine engine;
    GameObject& panel = engine.CreateGameObject("Panel");
    GameObject& first = engine.CreateGameObject("Button", &panel.GetTransform());
    GameObject& other = engine.CreateGameObject("Other");
    GameObject& second = engine.CreateGameObject("Button", &other.GetTransform());
    // Made once, before the changes, and never told about them: the view has to notice each one
    // itself.
    app::BotScene scene(engine);
    // No object is called "Renamed" or "Late" at first, so both sides must answer null for them
    // until their cases come.
    const char* names[] = {"Button", "Panel", "Other", "Renamed", "Late"};

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // "Button" shows the effect: with Panel hidden the answer passes from first to second, and
    // once first is renamed and second destroyed there is none. The reference second is dead after
    // that case, so later rows must not use it.
    const Case cases[] = {
        {"as built", [] {}},
        {"the first button's panel hidden", [&] { panel.SetActive(false); }},
        {"shown again", [&] { panel.SetActive(true); }},
        {"the first button moved after the second", [&] { first.GetTransform().SetParent(&other.GetTransform()); }},
        {"put first among its siblings", [&] { first.GetTransform().SetAsFirstSibling(); }},
        {"the panels swapped", [&] { panel.GetTransform().SetAsLastSibling(); }},
        {"a button renamed", [&] { first.SetName("Renamed"); }},
        {"a late object", [&] { engine.CreateGameObject("Late", &panel.GetTransform()); }},
        {"a button destroyed", [&] { engine.DestroyImmediate(second); }},
        {"a root kept across loads", [&] { engine.DontDestroyOnLoad(panel); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        for (const char* name : names) {
            SCOPED_TRACE(name);
            // Compares addresses, so the right one of two equally named objects is required.
            EXPECT_EQ(scene.FindNamed(name), Walk(engine, name));
        }
    }
}

TEST(BotScene, MatchesSeeOnlyActiveObjectsInOrder) {
    platform::Engine engine;
    GameObject& a = engine.CreateGameObject("ShopItem_a");
    GameObject& b = engine.CreateGameObject("ShopItem_b");
    GameObject& c = engine.CreateGameObject("ShopItem_c");
    app::BotScene scene(engine);
    auto second = [&scene] {
        int seen = 0;
        // The counter moves only on a matching name, because && stops before seen++ otherwise.
        // With all three active, a is match 0 and b match 1; with b hidden, c becomes match 1. It
        // starts at 0 again on each call of second.
        return scene.FindActive([&seen](GameObject& go) { return go.Name().rfind("ShopItem_", 0) == 0 && seen++ == 1; });
    };
    EXPECT_EQ(second(), &b);
    b.SetActive(false);
    EXPECT_EQ(second(), &c);
    // The name alone would match, so null here shows that the extra condition is applied too.
    EXPECT_EQ(scene.FindNamed("ShopItem_a", [](GameObject& go) { return go.Layer() == 5; }), nullptr);
    a.SetLayer(5);  // read when asked: no new walk needed
    EXPECT_EQ(scene.FindNamed("ShopItem_a", [](GameObject& go) { return go.Layer() == 5; }), &a);
    // No level was built in this engine, and the level lookups must answer with null or an empty
    // list.
    EXPECT_EQ(scene.Level(), nullptr);
    EXPECT_EQ(scene.Finish(), nullptr);
    EXPECT_TRUE(scene.LevelParts().empty());
}

}  // namespace
