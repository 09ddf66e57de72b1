#include "engine/tween/AngleTween.h"

#include <cmath>

namespace engine {

AngleTween::AngleTween(const LifeWatch& owner, Getter getter, Setter setter, float endDegrees, float duration,
                       RotateMode mode)
    : FloatTween(owner, std::move(getter), std::move(setter), endDegrees, duration), mode_(mode) {}

void AngleTween::Startup() {
    FloatTween::Startup();
    if (mode_ != RotateMode::Shortest || relative()) return;
    // The turn, wrapped into (-180, 180]; the start is moved by whole turns so the
    // tween lands exactly on the angle asked for.
    float turn = std::remainder(endValue() - startValue(), 360.0f);
    if (turn <= -180.0f) turn += 360.0f;
    SetEnds(endValue() - turn, endValue());
}

}  // namespace engine
