/*
 * Moves a value through a list of random offsets around its origin. Startup reads the origin and
 * draws the whole list once, so further loops repeat the same shake; Apply only interpolates
 * between neighbouring offsets. Values are written relative to the stored origin, so changes made
 * to the target meanwhile are overwritten.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine {

ShakeTween::ShakeTween(const LifeWatch& owner, Getter getter, Setter setter, float duration, Vector3 strength,
                       int vibrato, float randomness, bool fadeOut, Axes axes)
    : Tween(owner, duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      strength_(strength),
      vibrato_(std::max(0, vibrato)),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)),
      fadeOut_(fadeOut),
      axes_(axes) {
    SetDefaultEase(Ease::Linear);
}

void ShakeTween::Startup() {
    origin_ = getter_();
    // A vibrato of 10 over 0.5 s gives 5 points: 4 random ones and the closing zero.
    const int count = std::max(2, static_cast<int>(std::lround(vibrato_ * Duration())));
    offsets_.clear();
    offsets_.reserve(static_cast<size_t>(count));
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < count - 1; ++i) {
        if (i > 0) angle += 180.0f + Random::Range(-randomness_, randomness_);
        // With 5 points the fading amounts are 1, 0.8, 0.6 and 0.4.
        const float amount = fadeOut_ ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
        const float c = std::cos(angle * math::kDeg2Rad) * amount;
        const float s = std::sin(angle * math::kDeg2Rad) * amount;
        offsets_.push_back(axes_ == Axes::Planar ? Vector3{strength_.x * c, strength_.y * s, 0}
                                                 : Vector3{0, 0, strength_.z * c});
    }
    offsets_.push_back({});
}

void ShakeTween::Apply(float progress, int) {
    const float p = std::clamp(progress, 0.0f, 1.0f);
    const int count = static_cast<int>(offsets_.size());
    const float x = p * static_cast<float>(count);
    // Each leg takes an equal share of progress: 5 points at p = 0.5 give x = 2.5, halfway from
    // offsets_[1] to offsets_[2]. At p = 1, x equals count, hence the clamp.
    const int leg = std::min(static_cast<int>(x), count - 1);
    const float within = x - static_cast<float>(leg);
    const Vector3 from = leg == 0 ? Vector3{} : offsets_[static_cast<size_t>(leg - 1)];
    const Vector3 to = offsets_[static_cast<size_t>(leg)];
    if (p >= 1) {
        setter_(origin_);
        return;
    }
    setter_(origin_ + from * (1 - within) + to * within);
}

}  // namespace engine
