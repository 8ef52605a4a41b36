#pragma once
// The root of a UI tree. Everything under the canvas's object with a RectTransform is
// laid out in canvas units. The canvas rectangle is ReferenceResolution big, unless a
// CanvasScaler sits on the same object: then it is the screen size divided by the
// scale factor. Canvases draw (and take pointers) in ascending sort order; a canvas
// nested in another one uses the outer one's order unless it overrides sorting.

#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/component.h"
#include "platform/engine/rect.h"

namespace platform::ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    // Own setting; see EffectiveSortOrder for what nesting makes of it.
    int SortOrder() const { return m_sortOrder; }
    void SetSortOrder(int order) { m_sortOrder = order; }
    bool OverrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool value) { m_overrideSorting = value; }
    RenderMode GetRenderMode() const { return m_renderMode; }
    void SetRenderMode(RenderMode mode) { m_renderMode = mode; }

    glm::vec2 ReferenceResolution() const { return m_referenceResolution; }
    // Components below 1 are raised to 1.
    void SetReferenceResolution(glm::vec2 resolution);

    // The canvas's own rectangle in canvas units: origin at the bottom-left. A nested
    // canvas is placed by its RectTransform inside its parent like any element.
    Rect GetRect() const;
    // Screen pixels per canvas unit, per axis (the scale factor with a scaler).
    glm::vec2 PixelsPerUnit() const;
    glm::vec2 ScreenToCanvas(glm::vec2 screen) const { return screen / PixelsPerUnit(); }

    // The nearest enclosing canvas (not this one); null for a root canvas.
    Canvas* ParentCanvas() const;
    // The outermost canvas above (or this one): it sets the units.
    const Canvas& RootCanvas() const;
    // A root canvas, or a nested one that overrides sorting.
    bool IsSortingRoot() const { return m_overrideSorting || ParentCanvas() == nullptr; }
    int EffectiveSortOrder() const;

    // Enabled canvases on active objects, in the order they were enabled.
    static const std::vector<Canvas*>& ActiveCanvases();

    bool CloneInto(GameObject& target) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_sortOrder = 0;
    bool m_overrideSorting = false;
    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    glm::vec2 m_referenceResolution{1080.0f, 1920.0f};  // portrait phone
};

}  // namespace platform::ui
