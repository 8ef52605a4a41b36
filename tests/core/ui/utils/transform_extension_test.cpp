/*
 * Tests the two ways of filling a parent with clones: SetChildrenCount, which treats the first
 * child as a hidden template and keeps a pool of cells after it, and AddChild, which clones a
 * given object or component. The pool tests compare the active flags of all children in order, so
 * index 0 is the template and cells start at 1.
 */
#include <gtest/gtest.h>

#include "core/ui/utils/raycast_padding_helper.h"
#include "core/ui/utils/transform_extension.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace core::ui {
namespace {

using platform::GameObject;
using platform::Transform;

class SetChildrenCountTest : public ::testing::Test {
protected:
    // The order of these members matters: list is created by engine, and container is taken from
    // list.
    platform::Engine engine;
    GameObject& list = engine.CreateGameObject("List");
    Transform& container = list.GetTransform();

    GameObject& AddTemplate() {
        GameObject& cell = engine.CreateGameObject("Cell", &container);
        cell.AddComponent<platform::ui::RectTransform>();
        cell.AddComponent<platform::ui::Image>("cell");
        cell.AddComponent<RaycastPaddingHelper>();
        return cell;
    }
    // Reads each child's own flag, not its state in the hierarchy, so the parent has no influence
    // on the result.
    std::vector<bool> Active() const {
        std::vector<bool> out;
        for (Transform* t : container.Children()) out.push_back(t->GetGameObject().ActiveSelf());
        return out;
    }
};

TEST_F(SetChildrenCountTest, WithoutChildrenNothingHappens) {
    // With no first child there is nothing to clone, so asking for 3 leaves the container empty.
    TransformExtension::SetChildrenCount(container, 3);
    EXPECT_EQ(container.ChildCount(), 0u);
}

TEST_F(SetChildrenCountTest, GrowsFromTheTemplateAndHidesIt) {
    GameObject& cell = AddTemplate();
    TransformExtension::SetChildrenCount(container, 3);
    // Three cells plus the template make 4 children.
    ASSERT_EQ(container.ChildCount(), 4u);
    EXPECT_EQ(container.GetChild(0), &cell.GetTransform());
    EXPECT_EQ(Active(), (std::vector<bool>{false, true, true, true}));
    for (size_t i = 1; i < 4; ++i) {
        GameObject& clone = container.GetChild(i)->GetGameObject();
        EXPECT_EQ(clone.Name(), "Cell");
        EXPECT_NE(clone.GetComponent<platform::ui::Image>(), nullptr);
        EXPECT_NE(clone.GetComponent<RaycastPaddingHelper>(), nullptr);
    }
}

TEST_F(SetChildrenCountTest, ShrinkingDeactivatesExtraCellsAndRegrowingReusesThem) {
    AddTemplate();
    TransformExtension::SetChildrenCount(container, 4);
    TransformExtension::SetChildrenCount(container, 2);
    EXPECT_EQ(Active(), (std::vector<bool>{false, true, true, false, false}));
    TransformExtension::SetChildrenCount(container, 3);
    // The 5 children are the template and the 4 cells made at first. Going from 2 to 3 wakes an
    // idle cell instead of cloning a new one.
    EXPECT_EQ(container.ChildCount(), 5u);
    EXPECT_EQ(Active(), (std::vector<bool>{false, true, true, true, false}));
    TransformExtension::SetChildrenCount(container, 0);
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, false, false, false}));
}

TEST_F(SetChildrenCountTest, InactiveTemplateGivesActiveCells) {
    // A clone of an inactive template would start inactive as well, so the cells have to be
    // switched on explicitly.
    AddTemplate().SetActive(false);
    TransformExtension::SetChildrenCount(container, 2);
    EXPECT_EQ(Active(), (std::vector<bool>{false, true, true}));
}

TEST(TransformExtensionAddChild, CopiesLocalLayoutAndActivates) {
    platform::Engine engine;
    GameObject& source = engine.CreateGameObject("Card");
    source.GetTransform().SetLocalPosition({1, 2, 3});
    source.GetTransform().SetLocalScale({0.5f, 2, 1});
    source.GetTransform().SetLocalRotation(glm::quat(glm::vec3(0.1f, 0.2f, 0.3f)));
    source.AddComponent<platform::ui::Image>("a");
    auto& second = source.AddComponent<platform::ui::Image>("b");
    source.SetActive(false);
    GameObject& holder = engine.CreateGameObject("Holder");
    // Shows that local values are copied, not world ones: keeping the world position under this
    // parent would give a local x of 1 - 100 = -99 instead of 1.
    holder.GetTransform().SetPosition({100, 0, 0});

    GameObject* clone = TransformExtension::AddChild(holder.GetTransform(), &source);
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, &source);
    EXPECT_EQ(clone->GetTransform().Parent(), &holder.GetTransform());
    EXPECT_EQ(clone->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(clone->GetTransform().LocalScale(), glm::vec3(0.5f, 2, 1));
    // The angles pass through a quaternion and back, so they are compared with a tolerance.
    const glm::vec3 euler = glm::eulerAngles(clone->GetTransform().LocalRotation());
    EXPECT_NEAR(euler.x, 0.1f, 1e-5f);
    EXPECT_NEAR(euler.y, 0.2f, 1e-5f);
    EXPECT_NEAR(euler.z, 0.3f, 1e-5f);
    EXPECT_TRUE(clone->ActiveInHierarchy());
    EXPECT_FALSE(source.ActiveSelf());

    // The source carries two images, and the clone of the one passed in must come back: "b", not
    // the first one found.
    platform::ui::Image* typed = TransformExtension::AddChild(holder.GetTransform(), &second);
    ASSERT_NE(typed, nullptr);
    EXPECT_NE(typed, &second);
    EXPECT_EQ(typed->SpriteKey(), "b");
    EXPECT_TRUE(typed->GetGameObject().ActiveSelf());
    EXPECT_EQ(holder.GetTransform().ChildCount(), 2u);

    // A bare nullptr has no pointee type, so the cast selects the GameObject form and the template
    // argument below selects the component form. Both return null and add no child.
    EXPECT_EQ(TransformExtension::AddChild(holder.GetTransform(), static_cast<GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(TransformExtension::AddChild<platform::ui::Image>(holder.GetTransform(), nullptr), nullptr);
    EXPECT_EQ(holder.GetTransform().ChildCount(), 2u);
}

}  // namespace
}  // namespace core::ui
