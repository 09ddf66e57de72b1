#include "engine/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

namespace engine {

JumpTween::JumpTween(const LifeWatch& owner, Getter getter, Setter setter, Vector3 endValue, float power, int jumps,
                     float duration)
    : Vector3Tween(owner, std::move(getter), std::move(setter), endValue, duration),
      power_(power),
      jumps_(std::max(1, jumps)) {}

void JumpTween::Apply(float progress, int loop) {
    Vector3 value = ValueAt(progress, loop);
    // One parabola per jump, 0 at both ends of the jump and 1 at its top.
    const float p = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(jumps_);
    const float within = p - std::floor(p);
    value.y += power_ * 4 * within * (1 - within);
    Set(value);
}

}  // namespace engine
