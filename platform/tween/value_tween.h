#pragma once
// Tweens of a value reached through a getter and a setter: float, glm vectors
// (positions, scales, euler angles, colours) and quaternions (spherical blend).

#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/tween/tween.h"

namespace platform::tween {

template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter get, Setter set, T end, float duration)
        : Tween(duration), m_get(std::move(get)), m_set(std::move(set)), m_end(end) {}

    // The end value is taken as an offset from the start value.
    ValueTween& SetRelative(bool relative = true) {
        m_relative = relative;
        return *this;
    }
    // Plays from `start` instead of the value read when the tween starts.
    ValueTween& From(T start) {
        m_from = start;
        m_hasFrom = true;
        return *this;
    }
    T StartValue() const { return m_start; }
    T EndValue() const { return m_end; }

protected:
    void Startup() override {
        m_start = m_hasFrom ? m_from : (m_get ? m_get() : T{});
        m_change = m_relative ? m_end : m_end - m_start;
    }
    void Apply(int loop, double local) override {
        const double d = LoopDuration();
        float t = d > 0.0 ? static_cast<float>(local / d) : 1.0f;
        if (PlaysBackwards(loop)) t = 1.0f - t;
        T value = m_start + m_change * Eased(t);
        if (GetLoopType() == LoopType::Incremental) value += m_change * static_cast<float>(loop);
        if (m_set) m_set(value);
    }

private:
    Getter m_get;
    Setter m_set;
    T m_end;
    T m_start{};
    T m_change{};
    T m_from{};
    bool m_relative = false;
    bool m_hasFrom = false;
};

// Blends rotations along the shorter arc. Incremental loops keep turning by the
// start-to-end rotation each loop.
class RotationTween : public Tween {
public:
    using Getter = std::function<glm::quat()>;
    using Setter = std::function<void(glm::quat)>;

    RotationTween(Getter get, Setter set, glm::quat end, float duration)
        : Tween(duration), m_get(std::move(get)), m_set(std::move(set)), m_end(end) {}

protected:
    void Startup() override;
    void Apply(int loop, double local) override;

private:
    Getter m_get;
    Setter m_set;
    glm::quat m_end;
    glm::quat m_start{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace platform::tween
