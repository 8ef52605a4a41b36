#pragma once

#include <algorithm>

namespace core {

class MathExtension {
public:
    // a + (b - a) * t with t clamped to [0, 1].
    static double Lerp(double a, double b, float t) {
        const double clamped = std::clamp(static_cast<double>(t), 0.0, 1.0);
        return a + (b - a) * clamped;
    }
};

}  // namespace core
