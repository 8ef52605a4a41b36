#pragma once
// Layout: components that place RectTransforms. A layout controller sets the
// positions and sizes of its object's children; LayoutRebuilder runs the controllers
// of a subtree, parents before children (so a child group lays out inside the size its
// parent gave it). Nothing rebuilds on its own: call ForceRebuildLayoutImmediate after
// changing content.
//
// Row/column groups: children (active, with a RectTransform, not ignoring layout) are
// placed one after another from the top-left inside the padding, with Spacing between
// them; the sizes are their preferred sizes (LayoutElement, else their current size),
// stretched to fill the free space when ChildForceExpand is on for that axis and
// ChildControl is on. ChildAlignment places the whole block in the free space. The
// groups rewrite children's anchors to the top-left corner.

#include <glm/glm.hpp>

#include "platform/engine/component.h"

namespace platform::ui {

class RectTransform;

struct Padding {
    float Left = 0.0f, Right = 0.0f, Top = 0.0f, Bottom = 0.0f;
};

enum class ChildAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// What a layout asks of an element.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Negative: no preference (the element's current size is used).
    virtual glm::vec2 PreferredSize() const = 0;
    virtual bool IgnoreLayout() const { return false; }
};

// Places the children of its object.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout() = 0;
};

class LayoutElement : public Component, public ILayoutElement {
public:
    glm::vec2 PreferredSize() const override { return m_preferred; }
    void SetPreferredSize(glm::vec2 size) { m_preferred = size; }
    bool IgnoreLayout() const override { return m_ignoreLayout; }
    void SetIgnoreLayout(bool value) { m_ignoreLayout = value; }

    bool CloneInto(GameObject& target) const override {
        auto& c = target.AddComponent<LayoutElement>();
        c.m_preferred = m_preferred;
        c.m_ignoreLayout = m_ignoreLayout;
        return true;
    }

private:
    glm::vec2 m_preferred{-1.0f, -1.0f};
    bool m_ignoreLayout = false;
};

class LayoutGroup : public Component, public ILayoutController {
public:
    Padding GetPadding() const { return m_padding; }
    void SetPadding(Padding padding) { m_padding = padding; }
    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { m_spacing = spacing; }
    ChildAlignment GetChildAlignment() const { return m_alignment; }
    void SetChildAlignment(ChildAlignment alignment) { m_alignment = alignment; }
    // Per axis (x = width, y = height).
    glm::bvec2 ChildControlSize() const { return m_controlSize; }
    void SetChildControlSize(glm::bvec2 control) { m_controlSize = control; }
    glm::bvec2 ChildForceExpand() const { return m_forceExpand; }
    void SetChildForceExpand(glm::bvec2 expand) { m_forceExpand = expand; }

    void SetLayout() override;

protected:
    explicit LayoutGroup(bool horizontal) : m_horizontal(horizontal) {}
    // For CloneInto of the concrete groups: every setting but the direction.
    template <class Group>
    bool CloneGroupInto(GameObject& target) const {
        LayoutGroup& c = target.AddComponent<Group>();
        c.m_padding = m_padding;
        c.m_spacing = m_spacing;
        c.m_alignment = m_alignment;
        c.m_controlSize = m_controlSize;
        c.m_forceExpand = m_forceExpand;
        return true;
    }

private:
    bool m_horizontal;
    Padding m_padding;
    float m_spacing = 0.0f;
    ChildAlignment m_alignment = ChildAlignment::UpperLeft;
    glm::bvec2 m_controlSize{false, false};
    glm::bvec2 m_forceExpand{false, false};
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(true) {}
    bool CloneInto(GameObject& target) const override { return CloneGroupInto<HorizontalLayoutGroup>(target); }
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(false) {}
    bool CloneInto(GameObject& target) const override { return CloneGroupInto<VerticalLayoutGroup>(target); }
};

class LayoutRebuilder {
public:
    // Runs every enabled controller on the object and its active descendants, parents first.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace platform::ui
