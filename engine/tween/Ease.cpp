#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Vector.h"

namespace engine {
namespace {
constexpr float kHalfPi = math::kPi * 0.5f;
constexpr float kTwoPi = math::kPi * 2.0f;

float InBack(float t, float s) { return t * t * ((s + 1) * t - s); }
float OutBack(float t, float s) {
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}
float InOutBack(float t, float s) {
    s *= 1.525f;
    t *= 2;
    if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5f * (t * t * ((s + 1) * t + s) + 2);
}
// Decays from the target with a sine of the given period; amplitude 1, so the
// phase shift is a quarter period and the curve starts at 0.
float OutElastic(float t, float period) {
    if (period <= 0) period = kDefaultElasticPeriod;
    const float shift = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - shift) * kTwoPi / period) + 1;
}
}  // namespace

float DefaultEaseParam(Ease ease) {
    switch (ease) {
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack: return kDefaultOvershoot;
        case Ease::OutElastic: return kDefaultElasticPeriod;
        default: return 0;
    }
}

float Evaluate(Ease ease, float t) { return Evaluate(ease, t, DefaultEaseParam(ease)); }

float Evaluate(Ease ease, float t, float param) {
    // Exact ends whatever the float error of the formula, so a tween lands on its value.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InSine: return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return 0.5f * (1 - std::cos(t * math::kPi));
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: {
            float u = 1 - t;
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            float u = 1 - t;
            return 1 - 8 * u * u * u * u;
        }
        case Ease::InBack: return InBack(t, param);
        case Ease::OutBack: return OutBack(t, param);
        case Ease::InOutBack: return InOutBack(t, param);
        case Ease::OutElastic: return OutElastic(t, param);
    }
    return t;
}

}  // namespace engine
