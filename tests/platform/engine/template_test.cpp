/*
 * Checks how registered templates are turned into objects. The fixture registers a builder that
 * fills in a root and adds one child, with a recorder on each, so the shared log shows when
 * lifecycle calls happen. Instantiate runs the builder, then the hook, and only then are the new
 * objects woken, with nested templates waiting for the outermost one.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "tests/platform/engine/recorder.h"

namespace platform {
namespace {

using testing::EventLog;
using testing::Recorder;

class TemplateTest : public ::testing::Test {
protected:
    EventLog log;
    Engine engine;
    TemplateRegistry& templates = engine.GetTemplates();

    void SetUp() override {
        templates.Register("pencil", [this](GameObject& root) {
            root.GetTransform().SetLocalPosition({0, 1, 0});
            // Update lines are switched off, so the log holds just the lifecycle calls that the
            // tests count and compare.
            root.AddComponent<Recorder>(log, "body").LogUpdates = false;
            GameObject& tip = engine.CreateGameObject("Tip", &root.GetTransform());
            tip.GetTransform().SetLocalPosition({0, 0, 2});
            tip.AddComponent<Recorder>(log, "tip").LogUpdates = false;
        });
    }
};

TEST_F(TemplateTest, InstantiateUnderParentKeepsLocalLayout) {
    GameObject& squad = engine.CreateGameObject("Squad");
    squad.GetTransform().SetPosition({10, 0, 0});
    EXPECT_TRUE(templates.Has("pencil"));
    Handle<GameObject> pencil = templates.Instantiate("pencil", &squad.GetTransform());
    ASSERT_TRUE(pencil);
    EXPECT_EQ(pencil->Name(), "pencil");
    EXPECT_EQ(pencil->GetTransform().Parent(), &squad.GetTransform());
    Transform* tip = pencil->GetTransform().Find("Tip");
    ASSERT_NE(tip, nullptr);
    // Offsets add up along the chain: squad (10, 0, 0), root (0, 1, 0) and tip (0, 0, 2) give (10,
    // 1, 2).
    EXPECT_EQ(tip->Position(), glm::vec3(10, 1, 2));
    EXPECT_EQ(squad.GetTransform().ChildCount(), 1u);
}

TEST_F(TemplateTest, WithoutParentGoesToActiveSceneRoots) {
    Handle<GameObject> a = templates.Instantiate("pencil");
    Handle<GameObject> b = templates.Instantiate("pencil");
    auto roots = engine.GetScenes().GetActiveScene().GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0], a.Get());
    EXPECT_EQ(roots[1], b.Get());
}

TEST_F(TemplateTest, HookRunsAfterBuildAndBeforeAnyAwake) {
    templates.OnInstantiated += [this](GameObject& root) {
        // The number in the text counts the recorders under the root. The value 2 shows the child
        // was already built when the hook ran.
        log.Add("hook:" + root.Name() + ":" + std::to_string(root.GetComponentsInChildren<Recorder>().size()));
    };
    templates.Instantiate("pencil");
    EXPECT_EQ(log.Take(), "hook:pencil:2 body.Awake body.OnEnable tip.Awake tip.OnEnable");
}

TEST_F(TemplateTest, UnknownKeyGivesNullHandleAndError) {
    ScopedLogCapture cap;
    EXPECT_FALSE(templates.Has("eraser"));
    // An unknown key gives a handle that tests false, so callers can check the result.
    EXPECT_FALSE(templates.Instantiate("eraser"));
    EXPECT_EQ(cap.Sink().Count(LogLevel::Error, "eraser"), 1u);
}

TEST_F(TemplateTest, NestedInstantiateInsideBuilder) {
    templates.Register("squad", [this](GameObject& root) {
        for (int i = 0; i < 3; ++i) templates.Instantiate("pencil", &root.GetTransform());
    });
    Handle<GameObject> squad = templates.Instantiate("squad");
    ASSERT_TRUE(squad);
    EXPECT_EQ(squad->GetTransform().ChildCount(), 3u);
    EXPECT_EQ(squad->GetComponentsInChildren<Recorder>().size(), 6u);
    // Awake waits for the outermost template.
    EXPECT_EQ(log.Lines.size(), 12u);
}

}  // namespace
}  // namespace platform
