/*
 * Works out a canvas's rectangle, units and sort order by walking up the transform tree on each
 * call, so reparenting or toggling a canvas takes effect without any cache to refresh. Enabling
 * and disabling keep a shared list of live canvases up to date.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

bool Canvas::CloneInto(GameObject& target) const {
    auto& c = target.AddComponent<Canvas>();
    c.m_sortOrder = m_sortOrder;
    c.m_overrideSorting = m_overrideSorting;
    c.m_renderMode = m_renderMode;
    c.m_referenceResolution = m_referenceResolution;
    return true;
}

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

// The floor of 1 keeps the rectangle from being empty, which PixelsPerUnit relies on when it
// divides by it.
void Canvas::SetReferenceResolution(glm::vec2 resolution) {
    m_referenceResolution = {std::max(1.0f, resolution.x), std::max(1.0f, resolution.y)};
}

Rect Canvas::GetRect() const {
    if (ParentCanvas()) {
        const RectTransform* rect = GetComponent<RectTransform>();
        const RectTransform* parent = rect ? rect->ParentRect() : nullptr;
        // RectIn is called directly because this object's own GetWorldRect would call back into
        // GetRect without end. With no RectTransform the nested canvas fills its parent canvas.
        return rect ? rect->RectIn(parent ? parent->GetWorldRect() : ParentCanvas()->GetRect()) : ParentCanvas()->GetRect();
    }
    if (const CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) {
        const Screen& screen = GetEngine().GetScreen();
        const float factor = scaler->ScaleFactor();
        return {0.0f, 0.0f, float(screen.Width()) / factor, float(screen.Height()) / factor};
    }
    return {0.0f, 0.0f, m_referenceResolution.x, m_referenceResolution.y};
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    while (const Canvas* parent = root->ParentCanvas()) root = parent;
    return *root;
}

// Measured on the root, since nested canvases share its units. A 540x960 screen over a 1080x1920
// root rectangle gives 0.5 on both axes; a zero-sized screen gives 1 and skips the division.
glm::vec2 Canvas::PixelsPerUnit() const {
    const Screen& screen = GetEngine().GetScreen();
    const Rect rect = RootCanvas().GetRect();
    return {screen.Width() > 0 ? float(screen.Width()) / rect.Width : 1.0f,
            screen.Height() > 0 ? float(screen.Height()) / rect.Height : 1.0f};
}

Canvas* Canvas::ParentCanvas() const {
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
        for (Canvas* c : t->GetGameObject().GetComponents<Canvas>()) {
            // Disabled canvases are passed over, so a canvas below only disabled ones counts as a
            // root.
            if (c->Enabled()) return c;
        }
    }
    return nullptr;
}

int Canvas::EffectiveSortOrder() const {
    if (m_overrideSorting) return m_sortOrder;
    const Canvas* parent = ParentCanvas();
    return parent ? parent->EffectiveSortOrder() : m_sortOrder;
}

const std::vector<Canvas*>& Canvas::ActiveCanvases() { return Registry(); }

void Canvas::OnEnable() {
    auto& r = Registry();
    // The search keeps each canvas in the list at most once.
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void Canvas::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

}  // namespace platform::ui
