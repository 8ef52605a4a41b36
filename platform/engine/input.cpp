/*
 * Turns input calls that arrive at any moment into a stable picture for each frame. Press,
 * release, pointer and touch calls only append to m_queue; BeginFrame wipes the previous frame's
 * edges, then plays the queue in order through Apply, which updates held state, edges and touches.
 * An event that Apply refuses is carried over and becomes part of the next frame's queue, so a
 * button or key shows at most one edge per frame.
 */
#include "platform/engine/input.h"

#include <algorithm>

namespace platform {

namespace {
bool ValidButton(int b) { return b >= 0 && b < Input::kMouseButtons; }
bool ValidKey(KeyCode k) { return k > KeyCode::None && k < KeyCode::Count; }
bool Has(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
}  // namespace

// The range test must come first: it short-circuits, so a bad index reads as false and never
// reaches the array.
bool Input::GetMouseButton(int button) const { return ValidButton(button) && m_buttons[button].Held; }
bool Input::GetMouseButtonDown(int button) const { return ValidButton(button) && m_buttons[button].Down; }
bool Input::GetMouseButtonUp(int button) const { return ValidButton(button) && m_buttons[button].Up; }

bool Input::AnyKeyDown() const {
    return std::any_of(m_keys.begin(), m_keys.end(), [](const ButtonState& k) { return k.Down; }) ||
           std::any_of(m_buttons.begin(), m_buttons.end(), [](const ButtonState& b) { return b.Down; });
}

void Input::BeginTouch(int fingerId, glm::vec2 position) { m_queue.push_back({EventKind::TouchBegin, fingerId, position}); }
void Input::MoveTouch(int fingerId, glm::vec2 position) { m_queue.push_back({EventKind::TouchMove, fingerId, position}); }
void Input::EndTouch(int fingerId) { m_queue.push_back({EventKind::TouchEnd, fingerId}); }
void Input::CancelTouch(int fingerId) { m_queue.push_back({EventKind::TouchCancel, fingerId}); }
void Input::SetPointer(glm::vec2 position) { m_queue.push_back({EventKind::Pointer, 0, position}); }
// An unknown button is dropped here because Apply uses the id as an array index without checking
// it again.
void Input::PressMouseButton(int button) {
    if (ValidButton(button)) m_queue.push_back({EventKind::ButtonDown, button});
}
void Input::ReleaseMouseButton(int button) {
    if (ValidButton(button)) m_queue.push_back({EventKind::ButtonUp, button});
}
void Input::PressKey(KeyCode key) {
    if (ValidKey(key)) m_queue.push_back({EventKind::KeyDown, static_cast<int>(key)});
}
void Input::ReleaseKey(KeyCode key) {
    if (ValidKey(key)) m_queue.push_back({EventKind::KeyUp, static_cast<int>(key)});
}

// Held keys and buttons go straight to idle without an Up edge, and the pointer keeps its last
// position.
void Input::Reset() {
    m_touches.clear();
    m_buttons = {};
    m_keys = {};
    m_queue.clear();
    m_scroll = m_pendingScroll = 0.0f;
}

Touch* Input::FindTouch(int fingerId) {
    for (Touch& t : m_touches)
        if (t.FingerId == fingerId) return &t;
    return nullptr;
}

// The three lists hold the ids already changed this frame. True means the event is finished with,
// even if it had no effect; false asks the caller to keep it for the next frame.
bool Input::Apply(const Event& e, std::vector<int>& fingers, std::vector<int>& buttons, std::vector<int>& keys) {
    auto edge = [](ButtonState& s, std::vector<int>& changed, int id, bool press) {
        if (Has(changed, id)) return false;
        // The id is not recorded here, so a redundant press still leaves room for a real release
        // in the same frame.
        if (s.Held == press) return true;  // nothing changes
        s.Held = press;
        (press ? s.Down : s.Up) = true;
        changed.push_back(id);
        return true;
    };
    switch (e.Kind) {
        case EventKind::Pointer:
            m_pointer = e.Position;
            return true;
        case EventKind::ButtonDown:
        case EventKind::ButtonUp:
            return edge(m_buttons[e.Id], buttons, e.Id, e.Kind == EventKind::ButtonDown);
        case EventKind::KeyDown:
        case EventKind::KeyUp:
            return edge(m_keys[e.Id], keys, e.Id, e.Kind == EventKind::KeyDown);
        case EventKind::TouchBegin: {
            if (Has(fingers, e.Id)) return false;
            if (FindTouch(e.Id)) return true;  // already down: ignore
            m_touches.push_back(Touch{e.Id, e.Position, glm::vec2(0.0f), TouchPhase::Began});
            fingers.push_back(e.Id);
            return true;
        }
        case EventKind::TouchMove: {
            Touch* t = FindTouch(e.Id);
            if (!t) return true;
            if (Has(fingers, e.Id)) {
                // A finger that began this frame keeps its starting position and Began phase until
                // the next one; only a finger already in Moved takes further moves.
                if (t->Phase != TouchPhase::Moved) return false;
                // Several moves in one frame add up.
                t->DeltaPosition += e.Position - t->Position;
                // The stored position advances with each move, so the sum stays right: x going 0,
                // 3, 5 adds 3 and then 2, for a delta of 5.
                t->Position = e.Position;
                return true;
            }
            t->DeltaPosition = e.Position - t->Position;
            t->Position = e.Position;
            t->Phase = TouchPhase::Moved;
            fingers.push_back(e.Id);
            return true;
        }
        case EventKind::TouchEnd:
        case EventKind::TouchCancel: {
            Touch* t = FindTouch(e.Id);
            if (!t) return true;
            // An end waits while the finger has begun or moved this frame, so that phase is seen
            // before Ended or Canceled replaces it.
            if (Has(fingers, e.Id)) return false;
            t->Phase = e.Kind == EventKind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
            t->DeltaPosition = glm::vec2(0.0f);
            fingers.push_back(e.Id);
            return true;
        }
    }
    return true;
}

void Input::BeginFrame() {
    // Finished touches stayed listed for one frame so they could be read. They must go before the
    // queue is played, or a new begin with the same finger id would be taken as already down and
    // ignored.
    m_touches.erase(std::remove_if(m_touches.begin(), m_touches.end(),
                                   [](const Touch& t) {
                                       return t.Phase == TouchPhase::Ended || t.Phase == TouchPhase::Canceled;
                                   }),
                    m_touches.end());
    for (Touch& t : m_touches) {
        t.Phase = TouchPhase::Stationary;
        t.DeltaPosition = glm::vec2(0.0f);
    }
    for (auto& b : m_buttons) b.Down = b.Up = false;
    for (auto& k : m_keys) k.Down = k.Up = false;
    m_scroll = m_pendingScroll;
    m_pendingScroll = 0.0f;

    // Returning is fine only this late: edges, deltas and scroll have to be refreshed even when
    // nothing is queued.
    if (m_queue.empty()) return;
    // The frame's lists, kept for their room: one engine's input is read at a time.
    thread_local std::vector<int> fingers, buttons, keys;
    // Once an event waits for the next frame, later events for the same target wait too.
    thread_local std::vector<int> blockedFingers, blockedButtons, blockedKeys;
    thread_local std::deque<Event> deferred;
    for (std::vector<int>* list : {&fingers, &buttons, &keys, &blockedFingers, &blockedButtons, &blockedKeys}) list->clear();
    deferred.clear();
    for (const Event& e : m_queue) {
        std::vector<int>* blocked = nullptr;
        switch (e.Kind) {
            case EventKind::Pointer: break;
            case EventKind::ButtonDown:
            case EventKind::ButtonUp: blocked = &blockedButtons; break;
            case EventKind::KeyDown:
            case EventKind::KeyUp: blocked = &blockedKeys; break;
            default: blocked = &blockedFingers; break;
        }
        // Keeps each target's events in order. With Move, End, Move queued for one finger, the end
        // waits, and without this test the last move would be applied ahead of it.
        if (blocked && Has(*blocked, e.Id)) {
            deferred.push_back(e);
            continue;
        }
        if (!Apply(e, fingers, buttons, keys)) {
            deferred.push_back(e);
            if (blocked) blocked->push_back(e.Id);
        }
    }
    // Waiting events become the queue, ahead of whatever is added before the next frame.
    m_queue.swap(deferred);
    deferred.clear();
}

}  // namespace platform
