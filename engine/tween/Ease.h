#pragma once

namespace engine {

// Named ease curves. Every curve maps 0 to 0 and 1 to 1; the Back and Elastic
// curves leave [0, 1] on the way.
//
// A tween that names no curve uses kDefaultEase (OutQuad: quick start, soft
// landing). Sequences and shakes default to Linear so they keep the timing of
// what they contain.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InSine,
    OutSine,
    InOutSine,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,      // parameter: overshoot (default 1.70158)
    OutBack,     // parameter: overshoot
    InOutBack,   // parameter: overshoot
    OutElastic,  // parameter: period as a fraction of the tween (default 0.3)
};

constexpr Ease kDefaultEase = Ease::OutQuad;
constexpr float kDefaultOvershoot = 1.70158f;
constexpr float kDefaultElasticPeriod = 0.3f;

// The one tuning value a curve takes: overshoot for the Back curves, period for
// OutElastic; the other curves ignore it.
float DefaultEaseParam(Ease ease);

// Eased progress for linear progress t in [0, 1].
float Evaluate(Ease ease, float t);
float Evaluate(Ease ease, float t, float param);

}  // namespace engine
