// The single-item flight, the UI model host, the UI pools and the fly logic's asset.

#include <gtest/gtest.h>

#include "core/config/config_assets.h"
#include "core/modules/user/item_view.h"
#include "core/ui/fly/fly_item_logic.h"
#include "core/ui/fly/fly_item_to_ui.h"
#include "core/ui/pool/component_pool.h"
#include "core/ui/utils/ui_3d_object.h"
#include "core/utils/transform_tools.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/json/serializer.h"
#include "platform/log/log.h"
#include "platform/render/renderer.h"
#include "platform/resources/resources.h"

namespace core {
namespace {

using platform::Bounds;
using platform::GameObject;

// Start, finish and control point form a curve: the item starts at the origin and ends at x = 10,
// so the control point lies at the middle, x = 5, pushed sideways. The sign of the push is left
// open, hence the absolute value.
TEST(FlyItemToUITest, FliesTheCurveToTheFinishAndCallsBackOnce) {
    platform::Engine engine;
    GameObject& item = engine.CreateGameObject("coin");
    auto& fly = item.AddComponent<FlyItemToUI>();
    GameObject& camera = engine.CreateGameObject("camera");  // looks along +z
    int finished = 0;
    fly.ShowFlyAnimation(&camera, {10.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 1.0f, 0.0f}, 0.5f, 1.0f,
                         [&](FlyItemToUI&) { ++finished; });
    // Pushed across the flight (x) as the camera sees it: up or down, by exactly 1.
    EXPECT_NEAR(std::abs(fly.ControlPosition().y), 1.0f, 1e-5f);
    EXPECT_NEAR(fly.ControlPosition().x, 5.0f, 1e-5f);
    // Eight steps of 0.05 s make 0.4 s, still inside the 0.5 s wait, so the item must not have
    // moved at all.
    for (int i = 0; i < 8; ++i) engine.Step(0.05f);
    EXPECT_EQ(item.GetTransform().Position(), glm::vec3(0.0f));  // still waiting
    // Thirty more steps bring the clock to 1.9 s, while wait and flight together end at 1.5 s. The
    // spare 0.4 s would expose a callback that runs again after landing.
    for (int i = 0; i < 30; ++i) engine.Step(0.05f);
    EXPECT_EQ(item.GetTransform().Position(), glm::vec3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(fly.IsFlying());
}

TEST(FlyItemToUITest, AnItemDestroyedMidFlightStillCallsBack) {
    platform::Engine engine;
    GameObject& item = engine.CreateGameObject("coin");
    auto& fly = item.AddComponent<FlyItemToUI>();
    int finished = 0;
    // No camera is passed here, so the flight has to start without one. With no wait, the step
    // below leaves the item about a tenth of the way along.
    fly.ShowFlyAnimation(nullptr, {0.0f, 5.0f, 0.0f}, glm::vec4(0.0f), 0.0f, 1.0f, [&](FlyItemToUI&) { ++finished; });
    engine.Step(0.1f);
    engine.Destroy(item);
    // The callback is counted only after a further step, which gives the destruction time to take
    // effect. Whoever counts landed items relies on this call, or the count would stay one short.
    engine.Step(0.1f);
    EXPECT_EQ(finished, 1);
}

// A view whose two answers both differ from the neutral ones, so a scale or rotation that was
// ignored shows up in the checks.
class View final : public IItemView {
public:
    float MultipleScale() const override { return 0.5f; }
    bool NeedOverrideRotation() const override { return true; }
    glm::vec3 OverrideRotation() const override { return {0.0f, 90.0f, 0.0f}; }
};

class UI3DObjectTest : public ::testing::Test {
protected:
    UI3DObjectTest() {
        // The host stands away from the origin so that mixing up world and local positions gives a
        // wrong centre. The border box is a cube of side 4 centred 10 above the host.
        m_host.GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
        m_ui.m_BorderBounds = Bounds(glm::vec3(0.0f, 10.0f, 0.0f), glm::vec3(4.0f));
    }
    // A model whose mesh box is 2 x 8 x 2 around (0, 3, 0) of its own space.
    GameObject& Model(const char* name) {
        GameObject& model = m_engine.CreateGameObject(name);
        GameObject& mesh = m_engine.CreateGameObject("mesh", &model.GetTransform());
        // The box runs from y = -1 to y = 7, so its centre is not the model's pivot, and its
        // height is the side that limits the fit: 4 / 8 = 0.5 against 4 / 2 = 2 for the others.
        mesh.AddComponent<platform::MeshFilter>(Bounds(glm::vec3(0.0f, 3.0f, 0.0f), glm::vec3(2.0f, 8.0f, 2.0f)));
        // The renderer is what makes the model acceptable; the test with the empty object shows
        // what happens without one.
        mesh.AddComponent<platform::Renderer>();
        return model;
    }

    // The order of these three members matters: the host is created by the engine and the
    // component by the host, and members are initialised in the order they are declared.
    platform::Engine m_engine;
    GameObject& m_host = m_engine.CreateGameObject("host");
    UI3DObject& m_ui = m_host.AddComponent<UI3DObject>();
};

TEST_F(UI3DObjectTest, FitsACloneIntoTheBorderAndCentresIt) {
    GameObject& source = Model("pencil");
    platform::Transform* model = m_ui.Setup(&source);
    ASSERT_NE(model, nullptr);
    // By default Setup works on a copy, so the source is left alone and the copy hangs under the
    // host.
    EXPECT_NE(&model->GetGameObject(), &source);
    EXPECT_EQ(model->Parent(), &m_host.GetTransform());
    EXPECT_NEAR(model->LocalScale().y, 0.5f, 1e-5f);  // 8 high into 4
    // The bounds are in world space: host (100, 0, 0) plus border centre (0, 10, 0) gives (100,
    // 10, 0). The scaled box centre is 1.5 above the pivot, so aligning the pivot instead of the
    // box would miss by that much.
    const Bounds box = TransformTools::GetBounds(model->GetGameObject());
    EXPECT_NEAR(box.Center.x, 100.0f, 1e-4f);
    EXPECT_NEAR(box.Center.y, 10.0f, 1e-4f);
    EXPECT_NEAR(box.Size().y, 4.0f, 1e-4f);
}

TEST_F(UI3DObjectTest, AModelWithoutRenderersIsDestroyedAndThePreviousComesBack) {
    platform::Transform* first = m_ui.Setup(&Model("first"));
    ASSERT_NE(first, nullptr);
    m_engine.Step(0.02f);
    GameObject& empty = m_engine.CreateGameObject("empty");
    const auto emptyClone = m_ui.Setup(&empty);
    EXPECT_EQ(emptyClone, first);
    m_engine.Step(0.02f);
    EXPECT_EQ(m_host.GetTransform().ChildCount(), 0u);  // the first went with the clearing

    platform::ScopedLogCapture log;
    // SetupInstance takes the object itself instead of a copy, so the log names it plainly as
    // "empty". By now no earlier model is left to fall back on, and the result is null.
    EXPECT_EQ(m_ui.SetupInstance(empty, View()), nullptr);
    EXPECT_TRUE(log.Sink().Contains("Not found any renderer on empty - so just remove it"));
}

TEST_F(UI3DObjectTest, AnObjectMadeUnderTheHostStaysAsTheModelWhenPlacedAsItIs) {
    // The source has no parent, so only its clone counts among the host's children.
    m_ui.Setup(&Model("old"));
    // Each pass replaces what the one before it left: first the clone of "old", then "coins". The
    // clearing must spare the new object although it is already a child of the host.
    for (bool asInstance : {false, true}) {
        // Made under the host, as a panel instantiates a loaded template there.
        GameObject& made = Model(asInstance ? "skin" : "coins");
        made.GetTransform().SetParent(&m_host.GetTransform(), false);
        platform::Transform* model = asInstance ? m_ui.SetupInstance(made, View()) : m_ui.Setup(&made, false);
        ASSERT_EQ(model, &made.GetTransform()) << asInstance;
        // The replaced model leaves the hierarchy only when the engine steps, so the children are
        // counted after that.
        m_engine.Step(0.02f);
        ASSERT_EQ(m_host.GetTransform().ChildCount(), 1u) << "the one before goes, the placed one stays";
        EXPECT_EQ(m_host.GetTransform().GetChild(0), &made.GetTransform()) << asInstance;
        EXPECT_TRUE(made.ActiveSelf()) << asInstance;
        EXPECT_EQ(m_ui.Model(), &made) << asInstance;
    }
}

TEST_F(UI3DObjectTest, AnInstanceTakesTheViewsScaleAndRotation) {
    GameObject& object = Model("skin");
    platform::Transform* model = m_ui.SetupInstance(object, View());
    ASSERT_EQ(model, &object.GetTransform());
    // The fit and the view's factor multiply: 0.5 * 0.5 = 0.25. The quarter turn does not alter
    // the fit, since the box is equally wide along x and z.
    EXPECT_NEAR(model->LocalScale().y, 0.25f, 1e-5f);
    // A turn of +90 degrees about y carries +z to +x; a turn the other way would give -1.
    const glm::vec3 forward = model->LocalRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
}

TEST(ComponentPoolTest, RentsClonesUnderThePrototypesParentAndReusesReturnedOnes) {
    platform::Engine engine;
    GameObject& parent = engine.CreateGameObject("icons");
    GameObject& proto = engine.CreateGameObject("icon", &parent.GetTransform());
    // The prototype is inactive, so a clone that turns out active was switched on by Rent.
    proto.SetActive(false);
    pool::TransformPool icons;
    icons.m_proto = proto.GetHandle();
    platform::Transform* a = icons.Rent();
    // The second rent comes before any return, so it cannot be served from the idle ones and needs
    // a clone of its own.
    platform::Transform* b = icons.Rent();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Parent(), &parent.GetTransform());
    EXPECT_TRUE(a->GetGameObject().ActiveSelf());
    icons.Return(*a);
    // Were the second return stored too, one object could be rented to two users at once.
    icons.Return(*a);  // kept once
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
    EXPECT_EQ(icons.IdleCount(), 1u);
    EXPECT_EQ(icons.Rent(), a);
    EXPECT_EQ(icons.IdleCount(), 0u);
}

TEST(FlyMultipleItemLogicAsset, TheContentAssetHoldsTheDefaults) {
    const auto text = platform::resources::Resources().Load("ConfigsInstaller");
    ASSERT_TRUE(text);
    const auto document = platform::json::ParseText(*text);
    ASSERT_TRUE(document);
    platform::di::Container container;
    for (const auto& config : (*document)["Configs"]) {
        // Entries without a type yield an empty string and are passed over like entries of other
        // types. If the wanted entry is absent, nothing is bound and the resolve below gives null.
        if (config.value("$type", "") == FlyMultipleItemLogic::TypeName) {
            EXPECT_TRUE(ConfigAssetTypes::Bind(config, container, "ConfigsInstaller"));
        }
    }
    container.Build();
    // The logic is asked for by its base type, the way it is bound; the cast then shows which
    // implementation the asset chose.
    auto* logic = container.TryResolve<FlyItemLogic>();
    ASSERT_NE(logic, nullptr);
    const auto* multiple = dynamic_cast<FlyMultipleItemLogic*>(logic);
    ASSERT_NE(multiple, nullptr);
    // The asset repeats the defaults of the class, so a changed default has to be changed in both
    // places.
    const FlyMultipleItemLogic defaults;
    EXPECT_EQ(multiple->m_maxItemsCount, defaults.m_maxItemsCount);
    EXPECT_EQ(multiple->m_explosionRadius.x, defaults.m_explosionRadius.x);
    EXPECT_EQ(multiple->m_explosionRadius.y, defaults.m_explosionRadius.y);
    EXPECT_EQ(multiple->m_minFlyInterval, defaults.m_minFlyInterval);
    EXPECT_EQ(multiple->m_maxFlyInterval, defaults.m_maxFlyInterval);
    EXPECT_EQ(multiple->m_waitTime, defaults.m_waitTime);
    EXPECT_EQ(multiple->m_flyTime, defaults.m_flyTime);
    EXPECT_EQ(multiple->m_animType, platform::tween::Ease::OutSine);
}

}  // namespace
}  // namespace core
