/*
 * Measures the angle between vectors, giving 0 for zero-length input, and rounds floats.
 */
#include "engine/core/Vector.h"

#include <algorithm>

namespace engine {

float Vector2::Angle(Vector2 a, Vector2 b) {
    float denom = std::sqrt(a.SqrLength() * b.SqrLength());
    if (denom < 1e-12f) return 0.0f;
    // Rounding may exceed 1, making acos NaN.
    float c = std::clamp(Dot(a, b) / denom, -1.0f, 1.0f);
    return std::acos(c) * math::kRad2Deg;
}

int math::RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace engine
