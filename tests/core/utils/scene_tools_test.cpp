// Utilities that work on scene objects: root singletons, layers, measuring, routines.
#include <gtest/gtest.h>

#include "core/utils/layers.h"
#include "core/utils/root_singleton_manager.h"
#include "core/utils/routine_tools.h"
#include "core/utils/transform_tools.h"
#include "platform/engine/engine.h"
#include "platform/render/renderer.h"

namespace core {
namespace {

using platform::Bounds;
using platform::Engine;
using platform::GameObject;

// Passing itself as the template argument gives this class its own Instance and supplies the name
// its object receives.
class AnalyticsManager : public RootSingletonManager<AnalyticsManager> {};

TEST(RootSingletonManager, FirstBecomesInstanceAndASecondRemovesItself) {
    Engine engine;
    GameObject& parent = engine.CreateGameObject("Services");
    GameObject& first = engine.CreateGameObject("first", &parent.GetTransform());
    // Adding the component is enough: within this call it becomes the instance, renames its object
    // and detaches it from the parent.
    auto& manager = first.AddComponent<AnalyticsManager>();
    EXPECT_EQ(AnalyticsManager::Instance(), &manager);
    EXPECT_EQ(first.Name(), "AnalyticsManager");
    EXPECT_EQ(first.GetTransform().Parent(), nullptr);

    // A handle instead of a reference, because the second object is already gone when AddComponent
    // returns and a reference would dangle. The handle then simply reads as empty.
    auto secondHandle = engine.CreateGameObject("second").GetHandle();
    secondHandle.Get()->AddComponent<AnalyticsManager>();
    EXPECT_FALSE(secondHandle.Get());
    EXPECT_EQ(AnalyticsManager::Instance(), &manager);

    // Survives a single scene load.
    engine.GetScenes().RegisterScene("Next", 1, [](platform::Scene&) {});
    engine.GetScenes().LoadScene("Next", platform::LoadSceneMode::Single);
    engine.Step(0.1f);
    EXPECT_EQ(AnalyticsManager::Instance(), &manager);
}

TEST(Layers, NamesResolveInTheRunningEngineAndSetOnAllDescendants) {
    EXPECT_EQ(Layers::UI_INDEX(), -1);  // no engine
    Engine engine;
    EXPECT_EQ(Layers::DEFAULT_INDEX(), 0);
    EXPECT_EQ(Layers::UI_INDEX(), 5);
    // A name without a layer gives -1. The same call returns 8 once the layer is added, so the
    // index must be looked up again and not remembered from the first call.
    EXPECT_EQ(Layers::UI3D_INDEX(), -1);
    ASSERT_TRUE(engine.GetLayers().AddLayer(8, "UI3D"));
    EXPECT_EQ(Layers::UI3D_INDEX(), 8);

    GameObject& root = engine.CreateGameObject("root");
    GameObject& child = engine.CreateGameObject("child", &root.GetTransform());
    GameObject& grandchild = engine.CreateGameObject("grandchild", &child.GetTransform());
    // An inactive child must still receive the layer, and the walk must go on below it to the
    // grandchild.
    child.SetActive(false);
    Layers::SetLayerOnAll(root, 8);
    EXPECT_EQ(root.Layer(), 8);
    EXPECT_EQ(child.Layer(), 8);
    EXPECT_EQ(grandchild.Layer(), 8);
}

TEST(TransformTools, MeasuresActiveMeshRenderersOnly) {
    Engine engine;
    GameObject& root = engine.CreateGameObject("model");
    // With nothing to measure the result is a default Bounds.
    EXPECT_EQ(TransformTools::GetBounds(root), Bounds());

    GameObject& a = engine.CreateGameObject("a", &root.GetTransform());
    // Bounds takes centre and size, so this box runs from -1 to 1 on each axis.
    a.AddComponent<platform::MeshFilter>(Bounds(glm::vec3(0), glm::vec3(2)));
    a.AddComponent<platform::Renderer>();
    GameObject& b = engine.CreateGameObject("b", &root.GetTransform());
    b.GetTransform().SetPosition(glm::vec3(4, 0, 0));
    // A skinned renderer brings its own bounds and needs no MeshFilter. Moved by 4, it covers x
    // from 3 to 5.
    b.AddComponent<platform::SkinnedMeshRenderer>(Bounds(glm::vec3(0), glm::vec3(2)));
    GameObject& noMesh = engine.CreateGameObject("noMesh", &root.GetTransform());
    // A plain renderer without a MeshFilter is left out, even with bounds of its own; counted, it
    // would push the maximum beyond 50.
    noMesh.AddComponent<platform::Renderer>(Bounds(glm::vec3(50), glm::vec3(1)));
    GameObject& hidden = engine.CreateGameObject("hidden", &root.GetTransform());
    hidden.AddComponent<platform::MeshFilter>(Bounds(glm::vec3(-50), glm::vec3(1)));
    hidden.AddComponent<platform::Renderer>();
    hidden.SetActive(false);
    GameObject& flat = engine.CreateGameObject("flat", &root.GetTransform());
    // A mesh of zero size is skipped, or its centre would pull the minimum down to -9.
    flat.AddComponent<platform::MeshFilter>(Bounds(glm::vec3(-9), glm::vec3(0)));
    flat.AddComponent<platform::Renderer>();

    // The two boxes that count join to x from -1 to 5, with y and z from -1 to 1.
    const Bounds box = TransformTools::GetBounds(root);
    EXPECT_EQ(box.Min(), glm::vec3(-1, -1, -1));
    EXPECT_EQ(box.Max(), glm::vec3(5, 1, 1));
}

// Each axis gives target size divided by object size, and the smallest wins so that the object
// fits on every axis. The first case has 2, 1 and 1, the second 0.5, 2 and 4. Centres play no
// part, as the target at 9 shows.
TEST(TransformTools, ScaleIsTheSmallestRatio) {
    const Bounds object(glm::vec3(0), glm::vec3(1, 2, 1));
    EXPECT_FLOAT_EQ(TransformTools::Calculate3DObjectScale(object, Bounds(glm::vec3(9), glm::vec3(2, 2, 1))), 1.0f);
    EXPECT_FLOAT_EQ(TransformTools::Calculate3DObjectScale(object, Bounds(glm::vec3(0), glm::vec3(0.5f, 4, 4))), 0.5f);
}

TEST(TransformTools, RemoveAllChildrenDeactivatesNowAndDestroysAtFrameEnd) {
    Engine engine;
    GameObject& root = engine.CreateGameObject("root");
    // Handles can still be asked after the step has destroyed the objects.
    auto a = engine.CreateGameObject("a", &root.GetTransform()).GetHandle();
    auto b = engine.CreateGameObject("b", &root.GetTransform()).GetHandle();
    TransformTools::RemoveAllChildren(root.GetTransform());
    ASSERT_TRUE(a.Get());
    EXPECT_FALSE(a.Get()->ActiveSelf());
    EXPECT_FALSE(b.Get()->ActiveSelf());
    engine.Step(0.1f);
    EXPECT_FALSE(a.Get());
    EXPECT_FALSE(b.Get());
    EXPECT_EQ(root.GetTransform().ChildCount(), 0u);
}

// Counts how often its routine is resumed. The loop has no end of its own and hands control back
// at each co_await; without that, the first resume would never return.
class Ticker : public platform::Component {
public:
    platform::Routine Count() {
        for (;;) {
            ++Ticks;
            co_await platform::NextFrame{};
        }
    }
    int Ticks = 0;
};

TEST(RoutineTools, StopsAStoredRoutineAndClearsTheHandle) {
    Engine engine;
    auto& ticker = engine.CreateGameObject("t").AddComponent<Ticker>();
    platform::RoutineHandle stored = ticker.StartRoutine(ticker.Count());
    engine.Step(0.1f);
    // Takes the stored handle by reference and empties it, so it cannot be used to stop the same
    // routine twice.
    RoutineTools::StopRoutine(ticker, stored);
    EXPECT_FALSE(stored);
    // Compared after another step: an unchanged count shows that the routine no longer runs.
    const int ticks = ticker.Ticks;
    engine.Step(0.1f);
    EXPECT_EQ(ticker.Ticks, ticks);
    RoutineTools::StopRoutine(ticker, stored);  // nothing stored: nothing happens
}

}  // namespace
}  // namespace core
