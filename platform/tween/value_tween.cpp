/*
 * Blends between two quaternions, with the start read in Startup and each loop's pair rebuilt from
 * scratch in Apply, so no error builds up between frames.
 */
#include "platform/tween/value_tween.h"

namespace platform::tween {

void RotationTween::Startup() {
    m_start = m_get ? m_get() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (glm::dot(m_start, m_end) < 0.0f) m_end = -m_end;  // shorter arc
}

void RotationTween::Apply(int loop, double local) {
    const double d = LoopDuration();
    float t = d > 0.0 ? static_cast<float>(local / d) : 1.0f;
    if (PlaysBackwards(loop)) t = 1.0f - t;
    glm::quat from = m_start;
    glm::quat to = m_end;
    if (GetLoopType() == LoopType::Incremental && loop > 0) {
        // Multiplying the step on the left repeats the same turn: from 0 to 90 degrees, loop 2
        // runs 180 to 270.
        const glm::quat step = m_end * glm::inverse(m_start);
        glm::quat turn(1.0f, 0.0f, 0.0f, 0.0f);
        for (int i = 0; i < loop; ++i) turn = step * turn;
        from = glm::normalize(turn * m_start);
        to = glm::normalize(step * from);
    }
    if (m_set) m_set(glm::normalize(glm::slerp(from, to, Eased(t))));
}

}  // namespace platform::tween
