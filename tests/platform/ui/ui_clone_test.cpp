/*
 * Clones game objects with Engine::Instantiate and checks that components keep their settings but
 * not their listeners. Cases supplies a table in which a row pairs a function that configures one
 * component with a function that compares source and copy, and one test runs the same steps over
 * the whole table. To cover another component kind, add a row; a new setting on a covered kind
 * needs a line in both functions of its row.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace platform::ui {
namespace {

// One row per cloneable kind: `set` puts non-default settings on the source, `same`
// compares the clone's component with the source's.
struct CloneCase {
    // Used as the trace label, since failures from different rows would otherwise point to the
    // same line of the test.
    std::string Name;
    // Returns the component it added so that the test can disable it without knowing its type.
    std::function<Component&(GameObject&)> Set;
    // Gets both objects and compares them with each other, so the values chosen in Set are not
    // repeated here.
    std::function<bool(GameObject& source, GameObject& copy)> Same;
};

// Looks up T on both objects and hands the pair to eq. T has to be named at the call, because a
// lambda does not match std::function during template deduction.
template <class T>
bool Both(GameObject& s, GameObject& c, const std::function<bool(const T&, const T&)>& eq) {
    T* a = s.GetComponent<T>();
    T* b = c.GetComponent<T>();
    // The order matters: the null checks come before the dereferences. Requiring two distinct
    // objects rules out a shared component, and typeid compares the dynamic type, so a copy made
    // as a class derived from T fails even though the lookup found it.
    return a && b && a != b && typeid(*b) == typeid(T) && eq(*a, *b);
}

std::vector<CloneCase> Cases() {
    // Captured by value in the rows below, because their lambdas run after this function has
    // returned and a reference would dangle.
    const Bounds box{glm::vec3(1, 2, 3), glm::vec3(4, 5, 6)};
    return {
        {"RectTransform",
         [](GameObject& g) -> Component& {
             auto& r = g.AddComponent<RectTransform>();
             // The two axes get different anchors, so a copy that mixes up x and y or min and max
             // does not compare equal.
             r.SetAnchors({0, 0.2f}, {1, 0.8f});
             r.SetPivot({0, 1});
             r.SetAnchoredPosition({5, -6});
             r.SetSizeDelta({30, 40});
             return r;
         },
         [](GameObject& s, GameObject& c) {
             return Both<RectTransform>(s, c, [](const RectTransform& a, const RectTransform& b) {
                 // Floats are compared exactly here and in the other rows: a copy should carry the
                 // stored values over, not arrive at them again with rounding.
                 return a.AnchorMin() == b.AnchorMin() && a.AnchorMax() == b.AnchorMax() && a.Pivot() == b.Pivot() &&
                        a.AnchoredPosition() == b.AnchoredPosition() && a.SizeDelta() == b.SizeDelta();
             });
         }},
        {"Canvas",
         [](GameObject& g) -> Component& {
             auto& x = g.AddComponent<Canvas>();
             x.SetSortOrder(7);
             x.SetOverrideSorting(true);
             x.SetRenderMode(RenderMode::WorldSpace);
             // This is the canvas's own reference resolution, separate from the one CanvasScaler
             // holds in the next row.
             x.SetReferenceResolution({640, 480});
             return x;
         },
         [](GameObject& s, GameObject& c) {
             return Both<Canvas>(s, c, [](const Canvas& a, const Canvas& b) {
                 return a.SortOrder() == b.SortOrder() && a.OverrideSorting() == b.OverrideSorting() &&
                        a.GetRenderMode() == b.GetRenderMode() && a.ReferenceResolution() == b.ReferenceResolution();
             });
         }},
        {"CanvasScaler",
         [](GameObject& g) -> Component& {
             auto& x = g.AddComponent<CanvasScaler>();
             x.SetReferenceResolution({800, 600});
             // Lies inside the 0 to 1 range that the setter clamps to, so it is stored as given
             // and differs from both ends.
             x.SetMatchWidthOrHeight(0.25f);
             return x;
         },
         [](GameObject& s, GameObject& c) {
             return Both<CanvasScaler>(s, c, [](const CanvasScaler& a, const CanvasScaler& b) {
                 return a.ReferenceResolution() == b.ReferenceResolution() && a.MatchWidthOrHeight() == b.MatchWidthOrHeight();
             });
         }},
        {"Text",
         [](GameObject& g) -> Component& {
             // The text arrives as a constructor argument and the rest through setters, so the row
             // covers both ways of giving a component its state.
             auto& x = g.AddComponent<Text>("hello");
             x.SetFontSize(31);
             x.SetAlignment(TextAlignment::LowerRight);
             x.SetColor({1, 0, 0, 0.5f});
             x.SetRaycastTarget(false);
             return x;
         },
         [](GameObject& s, GameObject& c) {
             return Both<Text>(s, c, [](const Text& a, const Text& b) {
                 return a.GetText() == b.GetText() && a.FontSize() == b.FontSize() && a.Alignment() == b.Alignment() &&
                        a.Color() == b.Color() && a.RaycastTarget() == b.RaycastTarget();
             });
         }},
        {"Image",
         [](GameObject& g) -> Component& {
             // The sprite key is given at construction only, so the comparison of SpriteKey checks
             // that such state reaches the copy as well.
             auto& x = g.AddComponent<Image>("icons/star");
             x.SetType(ImageType::Filled);
             x.SetFillAmount(0.3f);
             x.SetColor({0, 1, 0, 1});
             return x;
         },
         [](GameObject& s, GameObject& c) {
             return Both<Image>(s, c, [](const Image& a, const Image& b) {
                 return a.SpriteKey() == b.SpriteKey() && a.Type() == b.Type() && a.FillAmount() == b.FillAmount() &&
                        a.Color() == b.Color();
             });
         }},
        {"Slider",
         [](GameObject& g) -> Component& {
             auto& x = g.AddComponent<Slider>();
             // The range is set before the value, so 6 already lies between 2 and 10 when it is
             // assigned. It is also whole, which agrees with SetWholeNumbers.
             x.SetMinValue(2);
             x.SetMaxValue(10);
             x.SetWholeNumbers(true);
             x.SetValue(6);
             x.SetInteractable(false);
             return x;
         },
         [](GameObject& s, GameObject& c) {
             return Both<Slider>(s, c, [](const Slider& a, const Slider& b) {
                 return a.MinValue() == b.MinValue() && a.MaxValue() == b.MaxValue() && a.Value() == b.Value() &&
                        a.WholeNumbers() == b.WholeNumbers() && a.Interactable() == b.Interactable();
             });
         }},
        {"Button",
         [](GameObject& g) -> Component& {
             auto& x = g.AddComponent<Button>();
             // The flag is the one setting compared for a button; what happens to its click
             // listeners is checked in the last test.
             x.SetInteractable(false);
             return x;
         },
         [](GameObject& s, GameObject& c) {
             return Both<Button>(s, c, [](const Button& a, const Button& b) { return a.Interactable() == b.Interactable(); });
         }},
        {"CanvasGroup",
         [](GameObject& g) -> Component& {
             auto& x = g.AddComponent<CanvasGroup>();
             // Alpha and the three flags are independent settings, so the comparison has to name
             // them one by one; equal alpha says nothing about the rest.
             x.SetAlpha(0.4f);
             x.SetInteractable(false);
             x.SetBlocksRaycasts(false);
             x.SetIgnoreParentGroups(true);
             return x;
         },
         [](GameObject& s, GameObject& c) {
             return Both<CanvasGroup>(s, c, [](const CanvasGroup& a, const CanvasGroup& b) {
                 return a.Alpha() == b.Alpha() && a.Interactable() == b.Interactable() &&
                        a.BlocksRaycasts() == b.BlocksRaycasts() && a.IgnoreParentGroups() == b.IgnoreParentGroups();
             });
         }},
        {"LayoutElement",
         [](GameObject& g) -> Component& {
             auto& x = g.AddComponent<LayoutElement>();
             // Width and height differ, so swapping them would be noticed.
             x.SetPreferredSize({12, 34});
             x.SetIgnoreLayout(true);
             return x;
         },
         [](GameObject& s, GameObject& c) {
             return Both<LayoutElement>(s, c, [](const LayoutElement& a, const LayoutElement& b) {
                 return a.PreferredSize() == b.PreferredSize() && a.IgnoreLayout() == b.IgnoreLayout();
             });
         }},
        {"HorizontalLayoutGroup",
         [](GameObject& g) -> Component& {
             auto& x = g.AddComponent<HorizontalLayoutGroup>();
             // Four different sides, so Left and Bottom, the two compared below, cannot match by
             // picking up another side's value.
             x.SetPadding({1, 2, 3, 4});
             x.SetSpacing(9);
             x.SetChildAlignment(ChildAlignment::LowerCenter);
             // Control and expand get opposite pairs. If one were copied into the other, or the
             // axes were swapped, the comparison would fail.
             x.SetChildControlSize({true, false});
             x.SetChildForceExpand({false, true});
             return x;
         },
         [](GameObject& s, GameObject& c) {
             // The lambda takes the base class LayoutGroup, which works because a reference to the
             // derived group converts to it. The exact type is still checked by Both.
             return Both<HorizontalLayoutGroup>(s, c, [](const LayoutGroup& a, const LayoutGroup& b) {
                 return a.GetPadding().Left == b.GetPadding().Left && a.GetPadding().Bottom == b.GetPadding().Bottom &&
                        a.Spacing() == b.Spacing() && a.GetChildAlignment() == b.GetChildAlignment() &&
                        a.ChildControlSize() == b.ChildControlSize() && a.ChildForceExpand() == b.ChildForceExpand();
             });
         }},
        {"VerticalLayoutGroup",
         [](GameObject& g) -> Component& {
             // A short row is enough to show that a vertical group is cloned as its own type; the
             // wider set of group settings is compared in the horizontal row.
             auto& x = g.AddComponent<VerticalLayoutGroup>();
             x.SetSpacing(3);
             return x;
         },
         [](GameObject& s, GameObject& c) {
             return Both<VerticalLayoutGroup>(s, c, [](const LayoutGroup& a, const LayoutGroup& b) { return a.Spacing() == b.Spacing(); });
         }},
        {"MeshFilter", [box](GameObject& g) -> Component& { return g.AddComponent<MeshFilter>(box); },
         [](GameObject& s, GameObject& c) {
             // Center and Size are compared separately, as bounds of equal size may still sit in
             // different places.
             return Both<MeshFilter>(s, c, [](const MeshFilter& a, const MeshFilter& b) {
                 return a.MeshBounds().Center == b.MeshBounds().Center && a.MeshBounds().Size() == b.MeshBounds().Size();
             });
         }},
        {"Renderer", [box](GameObject& g) -> Component& { return g.AddComponent<Renderer>(box); },
         [](GameObject& s, GameObject& c) {
             return Both<Renderer>(s, c, [](const Renderer& a, const Renderer& b) {
                 return a.LocalBounds().Center == b.LocalBounds().Center && a.LocalBounds().Size() == b.LocalBounds().Size();
             });
         }},
        {"SkinnedMeshRenderer",
         [box](GameObject& g) -> Component& {
             auto& x = g.AddComponent<SkinnedMeshRenderer>(box);
             // Replaces the local bounds after construction with box, so the component has been
             // given two different bounds. The row then compares the baked bounds of source and
             // copy.
             x.SetLocalBounds(Bounds{glm::vec3(0), glm::vec3(1)});
             return x;
         },
         [](GameObject& s, GameObject& c) {
             return Both<SkinnedMeshRenderer>(s, c, [](const SkinnedMeshRenderer& a, const SkinnedMeshRenderer& b) {
                 return a.BakedBounds().Center == b.BakedBounds().Center && a.BakedBounds().Size() == b.BakedBounds().Size();
             });
         }},
    };
}

TEST(UIClone, EveryUIAndRenderComponentCopiesItsSettings) {
    // The loop variable refers into the vector returned by Cases, which the range-based for keeps
    // alive until the loop ends.
    for (const CloneCase& row : Cases()) {
        SCOPED_TRACE(row.Name);
        // Created anew for each row and before the engine, so the warning count at the end covers
        // this row's setup and cloning and nothing from earlier rows.
        ScopedLogCapture cap;
        Engine engine;
        GameObject& parent = engine.CreateGameObject("Parent");
        GameObject& source = engine.CreateGameObject("Source", &parent.GetTransform());
        // Disabling the component gives the enabled flag a non-default value too; otherwise a copy
        // that ignored the flag would still pass.
        row.Set(source).SetEnabled(false);
        Handle<GameObject> copy = engine.Instantiate(source, &parent.GetTransform());
        // An assertion and not an expectation, because the lines below dereference copy. If it
        // fails, the test ends here and the remaining rows do not run.
        ASSERT_TRUE(copy);
        // The row added one component, so a count of 1 shows that nothing was dropped or doubled.
        // It also makes index 0 below the cloned component.
        EXPECT_EQ(copy->ComponentCount(), 1u);
        EXPECT_TRUE(row.Same(source, *copy));
        EXPECT_FALSE(copy->GetComponentAt(0)->Enabled());
        EXPECT_EQ(cap.Sink().Count(LogLevel::Warning), 0u);
    }
}

TEST(UIClone, ButtonAndSliderListenersStayWithTheOriginal) {
    Engine engine;
    GameObject& source = engine.CreateGameObject("Row");
    int clicks = 0, changes = 0;
    // The lambdas count into locals of this test, so a copied listener would raise the same
    // counters as the original's.
    source.AddComponent<Button>().OnClick += [&] { ++clicks; };
    source.AddComponent<Slider>().OnValueChanged += [&](float) { ++changes; };
    Handle<GameObject> copy = engine.Instantiate(source);
    ASSERT_TRUE(copy);
    // Click returning true shows that the copy accepts clicks. The zero count below therefore
    // means that no listener came along, not that the click was refused.
    EXPECT_TRUE(copy->GetComponent<Button>()->Click());
    copy->GetComponent<Slider>()->SetValue(0.5f);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace platform::ui
