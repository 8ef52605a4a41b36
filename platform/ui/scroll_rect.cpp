/*
 * Moves a content rectangle behind a viewport in answer to drags, wheel steps and direct calls.
 * Each of these ends in Move, which applies the shift, pulls the content back within its limits
 * and raises OnValueChanged if anything changed. Update follows one pointer through press,
 * threshold, drag and release, working in root canvas units. Enabled views are also kept in a
 * shared list, from which WheelAt picks the one to scroll. SetParts has to supply both rectangles
 * before positions and limits mean anything.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

namespace {

// Holds raw pointers, so a view has to leave through OnDisable before it is destroyed.
std::vector<ScrollRect*>& Registry() {
    static std::vector<ScrollRect*> enabled;
    return enabled;
}

uint64_t& EnableCounter() {
    static uint64_t counter = 0;
    return counter;
}

// Keeps overwriting the result on the way up, so it ends with the outermost canvas; SortOrderOf
// below stops at the nearest one instead.
const Canvas* RootCanvasOf(const GameObject& object) {
    const Canvas* found = nullptr;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (const Canvas* canvas = t->GetGameObject().GetComponent<Canvas>()) found = canvas;
    return found ? &found->RootCanvas() : nullptr;
}

int SortOrderOf(const GameObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (const Canvas* canvas = t->GetGameObject().GetComponent<Canvas>()) return canvas->EffectiveSortOrder();
    return 0;
}

// How far [low, high] must move to cover [viewLow, viewHigh]; a shorter span is pinned
// to the view's `pinHigh` end.
float AxisCorrection(float low, float high, float viewLow, float viewHigh, bool pinHigh) {
    // With a view of 100..200: content 120..400 moves by -20, content 0..180 by +20, and content
    // 0..300 stays. A short content 100..150 moves by +50 when pinned high, so its top meets the
    // view's top.
    if (high - low <= viewHigh - viewLow) return pinHigh ? viewHigh - high : viewLow - low;
    if (low > viewLow) return viewLow - low;
    if (high < viewHigh) return viewHigh - high;
    return 0.0f;
}

}  // namespace

void ScrollRect::SetParts(RectTransform* viewport, RectTransform* content) {
    m_viewport = viewport;
    m_content = content;
}

void ScrollRect::OnEnable() {
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
    // A fresh number on each enable puts a view that was switched off and on again above its
    // equals in WheelAt.
    m_enableOrder = ++EnableCounter();
}

void ScrollRect::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    m_pressed = false;
    m_dragging = false;
}

// Without a canvas the screen point is passed on unchanged; false means there is no viewport, and
// canvasPoint is then left untouched.
bool ScrollRect::ToCanvas(glm::vec2 screen, glm::vec2& canvasPoint) const {
    RectTransform* viewport = m_viewport.Get();
    if (!viewport) return false;
    const Canvas* canvas = RootCanvasOf(viewport->GetGameObject());
    canvasPoint = canvas ? canvas->ScreenToCanvas(screen) : screen;
    return true;
}

bool ScrollRect::ViewportHolds(glm::vec2 screen) const {
    RectTransform* viewport = m_viewport.Get();
    glm::vec2 point;
    if (!viewport || !viewport->GetGameObject().ActiveInHierarchy() || !ToCanvas(screen, point)) return false;
    return viewport->GetWorldRect().Contains(point);
}

glm::vec2 ScrollRect::Correction() const {
    RectTransform* viewport = m_viewport.Get();
    RectTransform* content = m_content.Get();
    if (!viewport || !content) return {0.0f, 0.0f};
    const Rect view = viewport->GetWorldRect();
    const Rect rect = content->GetWorldRect();
    glm::vec2 fix{0.0f, 0.0f};
    if (m_desc.Horizontal) fix.x = AxisCorrection(rect.X, rect.X + rect.Width, view.X, view.X + view.Width, false);
    if (m_desc.Vertical) fix.y = AxisCorrection(rect.Y, rect.Y + rect.Height, view.Y, view.Y + view.Height, true);
    return fix;
}

void ScrollRect::Move(glm::vec2 delta) {
    RectTransform* content = m_content.Get();
    if (!content) return;
    const glm::vec2 before = content->AnchoredPosition();
    content->SetAnchoredPosition(before + delta);
    // Correction measures the rectangles as they are now, so the shift must be stored first. With
    // 10 units left, a delta of 30 from 50 goes to 80 and comes back to 60. Without a viewport the
    // correction is zero and the move is unlimited.
    content->SetAnchoredPosition(content->AnchoredPosition() + Correction());
    // Compared with the position before both steps, so pushing against a limit raises nothing.
    if (content->AnchoredPosition() != before) OnValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::Scroll(glm::vec2 delta) {
    if (!m_desc.Horizontal) delta.x = 0.0f;
    if (!m_desc.Vertical) delta.y = 0.0f;
    Move(delta);
}

void ScrollRect::Wheel(float steps) {
    // Towards the top shows what is above: the content goes down.
    if (m_desc.Vertical) Scroll({0.0f, -steps * m_desc.WheelStep});
    else Scroll({steps * m_desc.WheelStep, 0.0f});
}

void ScrollRect::Clamp() { Move({0.0f, 0.0f}); }

glm::vec2 ScrollRect::NormalizedPosition() const {
    RectTransform* viewport = m_viewport.Get();
    RectTransform* content = m_content.Get();
    if (!viewport || !content) return {0.0f, 0.0f};
    const Rect view = viewport->GetWorldRect();
    const Rect rect = content->GetWorldRect();
    glm::vec2 position{0.0f, 0.0f};
    const float spareX = rect.Width - view.Width;
    const float spareY = rect.Height - view.Height;
    // The spare check also avoids a division by zero. With a view at 0..100 and content 300 high,
    // spareY is 200: content at Y -200 gives 1 (tops aligned), at Y 0 gives 0.
    if (spareX > 0.0f) position.x = std::clamp((view.X - rect.X) / spareX, 0.0f, 1.0f);
    if (spareY > 0.0f) position.y = std::clamp((view.Y - rect.Y) / spareY, 0.0f, 1.0f);
    return position;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    RectTransform* viewport = m_viewport.Get();
    RectTransform* content = m_content.Get();
    if (!viewport || !content) return;
    const Rect view = viewport->GetWorldRect();
    const Rect rect = content->GetWorldRect();
    position = glm::clamp(position, glm::vec2(0.0f), glm::vec2(1.0f));
    glm::vec2 delta{0.0f, 0.0f};
    const float spareX = rect.Width - view.Width;
    const float spareY = rect.Height - view.Height;
    if (spareX > 0.0f) delta.x = (view.X - position.x * spareX) - rect.X;
    // Inverse of NormalizedPosition: with the view at Y 0, 200 spare and position 0.25, the
    // content belongs at -50, so from -200 the delta is 150. Scroll then drops the part on a
    // disabled axis.
    if (spareY > 0.0f) delta.y = (view.Y - position.y * spareY) - rect.Y;
    Scroll(delta);
}

bool ScrollRect::WheelAt(glm::vec2 screenPosition, float steps) {
    ScrollRect* best = nullptr;
    for (ScrollRect* scroll : Registry()) {
        if (!scroll->IsActiveAndEnabled() || !scroll->ViewportHolds(screenPosition)) continue;
        if (!best) {
            best = scroll;
            continue;
        }
        const int order = SortOrderOf(scroll->GetGameObject());
        const int bestOrder = SortOrderOf(best->GetGameObject());
        // Equal sort orders go to the view enabled last. The winner takes the steps even when it
        // is already at its limit, and the result is still true.
        if (order > bestOrder || (order == bestOrder && scroll->m_enableOrder > best->m_enableOrder)) best = scroll;
    }
    if (!best) return false;
    best->Wheel(steps);
    return true;
}

void ScrollRect::Update() {
    Input& input = GetInput();
    bool held = false;
    bool began = false;
    glm::vec2 screen{0.0f};
    if (input.TouchCount() > 0) {
        const Touch& touch = input.GetTouch(0);
        screen = touch.Position;
        began = touch.Phase == TouchPhase::Began;
        held = touch.Phase != TouchPhase::Ended && touch.Phase != TouchPhase::Canceled;
    } else {
        screen = input.PointerPosition();
        began = input.GetMouseButtonDown(0);
        held = input.GetMouseButton(0);
    }
    // A press that begins outside the viewport is ignored until release, even if the pointer later
    // moves in.
    if (began && held && ViewportHolds(screen)) {
        m_pressed = true;
        m_dragging = false;
        ToCanvas(screen, m_pressPoint);
        m_lastPoint = m_pressPoint;
        return;
    }
    if (!m_pressed) return;
    if (!held) {
        // Recorded before the flags are cleared, because SwallowsClick needs it for the rest of
        // this frame.
        if (m_dragging) m_dragEndFrame = GetTime().FrameCount();
        m_pressed = false;
        m_dragging = false;
        return;
    }
    glm::vec2 point;
    if (!ToCanvas(screen, point)) return;
    if (!m_dragging) {
        const glm::vec2 travel = point - m_pressPoint;
        // Travel on a disabled axis does not count, so a sideways swipe never starts a drag in a
        // vertical list.
        const float along = (m_desc.Horizontal ? std::abs(travel.x) : 0.0f) + (m_desc.Vertical ? std::abs(travel.y) : 0.0f);
        if (along < m_desc.DragThreshold) return;
        m_dragging = true;
    }
    // m_lastPoint is still the press point on the first dragging frame, so the travel spent
    // reaching the threshold is applied too: after 5 and then 13 units the content moves 13 at
    // once.
    Scroll(point - m_lastPoint);
    m_lastPoint = point;
}

// Covers both update orders in the release frame: m_dragging is still set if the button asks
// before this Update, and the frame number matches if it asks after.
bool ScrollRect::SwallowsClick() const { return m_dragging || m_dragEndFrame == GetTime().FrameCount(); }

bool ScrollRect::CloneInto(GameObject& target) const {
    // The copy gets the settings but no viewport or content; it needs its own SetParts call.
    target.AddComponent<ScrollRect>(m_desc);
    return true;
}

}  // namespace platform::ui
