/*
 * Lays out rows and columns with one routine that indexes vectors by main and cross axis.
 * SetLayout gathers the children and their wanted sizes, shares out free space, then writes
 * anchors, sizes and positions. The rebuilder runs it from the top down, because a group reads its
 * own size before placing its children.
 */
#include "platform/ui/layout.h"

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

namespace {

struct Child {
    RectTransform* Rect;
    glm::vec2 Size;
};

// 0 = left/top, 0.5 = centre, 1 = right/bottom.
glm::vec2 AlignmentFraction(ChildAlignment a) {
    // Relies on the enum listing three columns per row: MiddleRight is 5, giving column 2 and row
    // 1, so {1, 0.5}.
    const int i = static_cast<int>(a);
    return {0.5f * float(i % 3), 0.5f * float(i / 3)};
}

}  // namespace

void LayoutGroup::SetLayout() {
    RectTransform* self = GetComponent<RectTransform>();
    if (!self) return;
    const glm::vec2 size = self->Size();
    const glm::vec2 inner{size.x - m_padding.Left - m_padding.Right, size.y - m_padding.Top - m_padding.Bottom};
    const int main = m_horizontal ? 0 : 1;
    const int cross = 1 - main;

    std::vector<Child> children;
    for (const Transform* t : GetTransform().Children()) {
        const GameObject& go = t->GetGameObject();
        if (!go.ActiveInHierarchy()) continue;
        RectTransform* rect = go.GetComponent<RectTransform>();
        if (!rect) continue;
        glm::vec2 childSize = rect->Size();
        bool ignore = false;
        // All enabled layout elements are asked: one of them is enough to ignore the child, and
        // for each axis the last non-negative preference wins.
        for (size_t i = 0; i < go.ComponentCount(); ++i) {
            const auto* element = dynamic_cast<const ILayoutElement*>(go.GetComponentAt(i));
            if (!element || !go.GetComponentAt(i)->Enabled()) continue;
            ignore = ignore || element->IgnoreLayout();
            const glm::vec2 preferred = element->PreferredSize();
            if (preferred.x >= 0.0f) childSize.x = preferred.x;
            if (preferred.y >= 0.0f) childSize.y = preferred.y;
        }
        if (!ignore) children.push_back({rect, childSize});
    }
    // Also protects the unsigned size() - 1 below from wrapping around.
    if (children.empty()) return;

    float used = m_spacing * float(children.size() - 1);
    for (const Child& c : children) used += c.Size[main];
    const float free = inner[main] - used;
    // Two children of 100 with spacing 20 in 300 use 220; the free 80 adds 40 to each. Children
    // that overflow are not shrunk.
    if (m_controlSize[main] && m_forceExpand[main] && free > 0.0f) {
        const float extra = free / float(children.size());
        for (Child& c : children) c.Size[main] += extra;
        // The block now fills the axis, so alignment along it adds no offset.
        used = inner[main];
    }
    for (Child& c : children) {
        if (m_controlSize[cross] && m_forceExpand[cross]) c.Size[cross] = inner[cross];
    }

    const glm::vec2 align = AlignmentFraction(m_alignment);
    // Positions measured from the top-left corner, y downwards.
    float cursor = (m_horizontal ? m_padding.Left : m_padding.Top) + (inner[main] - used) * align[main];
    for (const Child& c : children) {
        glm::vec2 topLeft;
        topLeft[main] = cursor;
        const float crossStart = m_horizontal ? m_padding.Top : m_padding.Left;
        // Each child is aligned on its own across the axis, whereas the cursor shifts the whole
        // block along it.
        topLeft[cross] = crossStart + (inner[cross] - c.Size[cross]) * align[cross];
        cursor += c.Size[main] + m_spacing;

        RectTransform& r = *c.Rect;
        const glm::vec2 pivot = r.Pivot();
        r.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        r.SetSizeDelta(c.Size);
        // Anchored positions place the pivot with y upwards, hence the negation. Top-left (10,
        // 20), size (100, 50) and a centred pivot give (60, -45).
        r.SetAnchoredPosition({topLeft.x + c.Size.x * pivot.x, -(topLeft.y + c.Size.y * (1.0f - pivot.y))});
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    GameObject& go = root.GetGameObject();
    if (!go.ActiveInHierarchy()) return;
    for (size_t i = 0; i < go.ComponentCount(); ++i) {
        Component* c = go.GetComponentAt(i);
        if (auto* controller = dynamic_cast<ILayoutController*>(c); controller && c->Enabled()) controller->SetLayout();
    }
    // Recursion comes after this object's controllers, once the children have their new sizes. It
    // passes only through children with a RectTransform, and inactive ones return at once.
    for (const Transform* child : go.GetTransform().Children()) {
        if (RectTransform* r = child->GetGameObject().GetComponent<RectTransform>()) ForceRebuildLayoutImmediate(*r);
    }
}

}  // namespace platform::ui
