#pragma once
// Touches, pointer, mouse buttons and keys for the current frame. Tests, the bot and
// (later) the window backend all feed it through the same scripting calls; what they
// queue takes effect when the next Step begins, and "down"/"up" edges hold for
// exactly that one frame. Two changes of one finger, key or button queued for the
// same frame are spread over consecutive frames so no edge is lost (a press and a
// release queued together give Down on one frame and Up on the next).

#include <array>
#include <deque>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/key_code.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int FingerId = 0;
    glm::vec2 Position{0.0f};
    glm::vec2 DeltaPosition{0.0f};
    TouchPhase Phase = TouchPhase::Began;
};

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

class Input {
public:
    static constexpr int kMouseButtons = 3;

    // Reading, valid during a frame.
    int TouchCount() const { return static_cast<int>(m_touches.size()); }
    const Touch& GetTouch(int index) const { return m_touches.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& Touches() const { return m_touches; }
    glm::vec2 PointerPosition() const { return m_pointer; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    bool GetKey(KeyCode key) const { return Key(key).Held; }
    bool GetKeyDown(KeyCode key) const { return Key(key).Down; }
    bool GetKeyUp(KeyCode key) const { return Key(key).Up; }
    bool AnyKeyDown() const;
    // The mouse wheel's steps this frame (positive: away from the player, up the list).
    float MouseScrollDelta() const { return m_scroll; }

    // Scripting (tests, bot, window backend). Applied at the next BeginFrame.
    void BeginTouch(int fingerId, glm::vec2 position);
    void MoveTouch(int fingerId, glm::vec2 position);
    void EndTouch(int fingerId);
    void CancelTouch(int fingerId);
    void SetPointer(glm::vec2 position);
    void PressMouseButton(int button);
    void ReleaseMouseButton(int button);
    // Wheel steps, summed into the next frame.
    void AddMouseScroll(float steps) { m_pendingScroll += steps; }
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    // Press now, release on the following frame.
    void TapKey(KeyCode key) {
        PressKey(key);
        ReleaseKey(key);
    }
    // Drops every touch, held key and queued event.
    void Reset();

    // Called by the engine at the start of every Step.
    void BeginFrame();

private:
    enum class EventKind { TouchBegin, TouchMove, TouchEnd, TouchCancel, Pointer, ButtonDown, ButtonUp, KeyDown, KeyUp };
    struct Event {
        EventKind Kind;
        int Id;  // finger, button or key
        glm::vec2 Position{0.0f};
    };
    struct ButtonState {
        bool Held = false, Down = false, Up = false;
    };
    const ButtonState& Key(KeyCode key) const { return m_keys[static_cast<size_t>(key)]; }
    Touch* FindTouch(int fingerId);
    // Applies the event unless its target already changed this frame; false defers it.
    bool Apply(const Event& e, std::vector<int>& touchedFingers, std::vector<int>& changedButtons,
               std::vector<int>& changedKeys);

    std::vector<Touch> m_touches;
    glm::vec2 m_pointer{0.0f};
    std::array<ButtonState, kMouseButtons> m_buttons{};
    std::array<ButtonState, static_cast<size_t>(KeyCode::Count)> m_keys{};
    std::deque<Event> m_queue;
    float m_scroll = 0.0f;
    float m_pendingScroll = 0.0f;
};

}  // namespace platform
