#pragma once
// The engine's seeded pseudo-random generator (xorshift128). Each engine owns one
// (Engine::GetRandom(), served by the project container as platform::Random), and
// Random::Global() answers with the current engine's; its state can be saved and
// restored so a scope can make its draws repeatable without disturbing the rest of the game.

#include <array>
#include <cstdint>

namespace platform {

class Random {
public:
    struct State {
        std::array<uint32_t, 4> S{};
        bool operator==(const State&) const = default;
    };

    explicit Random(uint32_t seed = 0x5eed1234u) { InitState(seed); }

    void InitState(uint32_t seed);
    State GetState() const { return m_state; }
    void SetState(const State& state) { m_state = state; }

    uint32_t NextUInt();
    // [0, 1] inclusive, as the engine's value property.
    float Value();
    // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Float in [min, max].
    float Range(float minInclusive, float maxInclusive);

    // The current engine's generator; without an engine (tools, plain tests) one that
    // belongs to no engine.
    static Random& Global();

private:
    State m_state;
};

}  // namespace platform
