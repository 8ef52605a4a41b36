/*
 * Finds the graphic under a pointer and turns presses and releases into button calls. RaycastAll
 * orders the sorting canvases, walks each one's objects in draw order and tests them backwards, so
 * the first hit is the top one. Press remembers the button hit for each pointer id, and Release
 * uses that entry to decide whether the gesture was a click. Mouse and touches share the one map,
 * told apart by id.
 */
#include "platform/ui/ui_event_system.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace platform::ui {

namespace {

constexpr int kMousePointer = -1;
UIEventSystem* g_current = nullptr;

// Graphics of one canvas in draw order; nested canvases that sort on their own are
// left to their own pass.
void CollectDrawOrder(const GameObject& object, const Canvas& root, std::vector<Graphic*>& out) {
    if (!object.ActiveInHierarchy()) return;
    // A nested canvas that sorts by itself ends the walk for its whole subtree; otherwise its
    // graphics would be collected twice, and at the wrong depth.
    for (Canvas* c : object.GetComponents<Canvas>()) {
        if (c != &root && c->Enabled() && c->IsSortingRoot()) return;
    }
    // An object's own graphics go in before its children's, so read from the back children come
    // first.
    for (Graphic* g : object.GetComponents<Graphic>()) out.push_back(g);
    for (const Transform* child : object.GetTransform().Children()) CollectDrawOrder(child->GetGameObject(), root, out);
}

// Being outside the rectangle or switched off removes just this graphic; its children are tested
// on their own.
bool Hits(const Graphic& g, const Canvas& canvas, glm::vec2 screen) {
    if (!g.IsActiveAndEnabled() || !g.RaycastTarget()) return false;
    const RectTransform* rect = g.GetComponent<RectTransform>();
    if (!rect || !rect->GetWorldRect().Contains(canvas.ScreenToCanvas(screen))) return false;
    return CanvasGroup::EffectiveBlocksRaycasts(g.GetGameObject());
}

}  // namespace

std::vector<Graphic*> UIEventSystem::RaycastAll(glm::vec2 screenPosition) {
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvas::ActiveCanvases()) {
        if (c->IsActiveAndEnabled() && c->IsSortingRoot()) roots.push_back(c);
    }
    // Highest order first; equal orders keep "later enabled on top".
    std::reverse(roots.begin(), roots.end());
    // Has to be stable to keep the reversed order among equals: A(0), B(5), C(0) reverse to C, B,
    // A and sort to B, C, A.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->EffectiveSortOrder() > b->EffectiveSortOrder(); });
    std::vector<Graphic*> hits;
    std::vector<Graphic*> drawOrder;
    for (const Canvas* canvas : roots) {
        drawOrder.clear();
        CollectDrawOrder(canvas->GetGameObject(), *canvas, drawOrder);
        for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it) {
            if (Hits(**it, *canvas, screenPosition)) hits.push_back(*it);
        }
    }
    return hits;
}

Graphic* UIEventSystem::Raycast(glm::vec2 screenPosition) {
    const std::vector<Graphic*> hits = RaycastAll(screenPosition);
    return hits.empty() ? nullptr : hits.front();
}

UIEventSystem* UIEventSystem::Current() { return g_current; }

void UIEventSystem::OnEnable() { g_current = this; }

void UIEventSystem::OnDisable() {
    // A system that was already replaced must not clear its successor. No earlier system takes
    // over when the current one goes.
    if (g_current == this) g_current = nullptr;
    // Held buttons get their PointerUp here but no click, so none stays pressed after the system
    // stops.
    for (auto& [id, button] : m_pressed) {
        if (button) button->PointerUp();
    }
    m_pressed.clear();
}

Button* UIEventSystem::PressedButton(int pointerId) const {
    const auto it = m_pressed.find(pointerId);
    return it == m_pressed.end() ? nullptr : it->second.Get();
}

void UIEventSystem::Press(int pointerId, glm::vec2 position) {
    Graphic* hit = Raycast(position);
    // Just the top graphic counts: one without a button on it or above it blocks any button it
    // covers.
    Button* button = hit ? hit->GetGameObject().GetComponentInParent<Button>() : nullptr;
    if (!button || !button->IsInteractable()) {
        // Forgets an older press under the same id, so the coming release cannot click that
        // button.
        m_pressed.erase(pointerId);
        return;
    }
    m_pressed[pointerId] = Ref<Button>(button);
    button->PointerDown();
}

void UIEventSystem::Release(int pointerId, glm::vec2 position) {
    const auto it = m_pressed.find(pointerId);
    if (it == m_pressed.end()) return;
    Button* pressed = it->second.Get();
    // Removed before the callbacks run, so a handler that asks PressedButton or disables this
    // system no longer finds this press, and no iterator is held across the calls.
    m_pressed.erase(it);
    if (!pressed) return;
    pressed->PointerUp();
    Graphic* hit = Raycast(position);
    Button* under = hit ? hit->GetGameObject().GetComponentInParent<Button>() : nullptr;
    // Sliding off the button before letting go gives an up without a click; sliding back on in
    // time still clicks.
    if (under == pressed) pressed->PointerClick();
}

void UIEventSystem::Update() {
    Input& input = GetInput();
    // The wheel scrolls the list under the pointer.
    if (input.MouseScrollDelta() != 0.0f) ScrollRect::WheelAt(input.PointerPosition(), input.MouseScrollDelta());
    // Down is handled before up, so a press and release within one frame still make a click.
    if (input.GetMouseButtonDown(0)) Press(kMousePointer, input.PointerPosition());
    if (input.GetMouseButtonUp(0)) Release(kMousePointer, input.PointerPosition());
    for (const Touch& touch : input.Touches()) {
        switch (touch.Phase) {
            case TouchPhase::Began: Press(touch.FingerId, touch.Position); break;
            case TouchPhase::Ended: Release(touch.FingerId, touch.Position); break;
            // Ends the press with an up and no click, wherever the finger is.
            case TouchPhase::Canceled: {
                const auto it = m_pressed.find(touch.FingerId);
                if (it != m_pressed.end()) {
                    if (Button* b = it->second.Get()) b->PointerUp();
                    m_pressed.erase(it);
                }
                break;
            }
            default: break;
        }
    }
}

}  // namespace platform::ui
