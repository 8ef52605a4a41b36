/*
 * Produces every draw from NextUInt, which advances four words of state, so equal states give
 * equal sequences of results.
 */
#include "platform/engine/random.h"

#include "platform/engine/engine.h"

namespace platform {

void Random::InitState(uint32_t seed) {
    // Knuth-style spread of one seed over the four state words; never all zero.
    m_state.S[0] = seed;
    for (int i = 1; i < 4; ++i) {
        m_state.S[i] = 1812433253u * (m_state.S[i - 1] ^ (m_state.S[i - 1] >> 30)) + static_cast<uint32_t>(i);
    }
    if ((m_state.S[0] | m_state.S[1] | m_state.S[2] | m_state.S[3]) == 0) m_state.S[3] = 1;
}

uint32_t Random::NextUInt() {
    auto& s = m_state.S;
    uint32_t t = s[0] ^ (s[0] << 11);
    s[0] = s[1];
    s[1] = s[2];
    s[2] = s[3];
    s[3] = s[3] ^ (s[3] >> 19) ^ t ^ (t >> 8);
    return s[3];
}

// Keeps 23 bits, which a float holds exactly, so the largest draw divides to exactly 1.
float Random::Value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Subtracting in 64 bits keeps a span wider than int from overflowing. For Range(2, 5) the
    // span is 3, and a draw of 10 gives 2 + 1 = 3.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(NextUInt() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

Random& Random::Global() {
    if (Engine* engine = Engine::Current()) return engine->GetRandom();
    static Random outsideEngines;
    return outsideEngines;
}

}  // namespace platform
