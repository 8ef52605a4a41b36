#pragma once
// Small frame-stepped interpolations for panels (fades, moves), kept in this one file
// so they can move onto the tween library once there is one. A tween is a component
// on the animated object: it advances by the frame's delta time and removes itself
// when done; KillAll stops every tween in an object's subtree.

#include <functional>

#include "platform/engine/engine.h"
#include "platform/ui/canvas_group.h"

namespace core {

class PanelTween : public platform::Component {
public:
    using Setter = std::function<void(float)>;

    // Calls set(value) each frame from `from` to `to` over `seconds` (at once when 0),
    // then `done`.
    static PanelTween& Run(platform::GameObject& target, float from, float to, float seconds, Setter set,
                           std::function<void()> done = nullptr);
    static PanelTween& Fade(platform::ui::CanvasGroup& group, float to, float seconds,
                            std::function<void()> done = nullptr);
    // Stops (without finishing) every tween on the object and below; returns how many.
    static size_t KillAll(platform::GameObject& target);

    bool IsRunning() const { return m_running; }

protected:
    void Update() override;

private:
    void Apply(float t);

    float m_from = 0.0f;
    float m_to = 0.0f;
    float m_duration = 0.0f;
    float m_elapsed = 0.0f;
    Setter m_set;
    std::function<void()> m_done;
    bool m_running = false;
};

}  // namespace core
