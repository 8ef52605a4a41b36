#pragma once
// A float range authored in content; GetRandom draws uniformly within it.

#include "platform/engine/random.h"

namespace game {

struct MinMaxFloat {
    float min = 0.0f;
    float max = 1.0f;

    // Uniform in [min, max].
    float GetRandom(platform::Random& random = platform::Random::Global()) const { return random.Range(min, max); }

    template <class V>
    void Visit(V& v) {
        v("min", min);
        v("max", max);
    }
};

}  // namespace game
