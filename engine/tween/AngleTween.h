#pragma once
#include "engine/tween/ValueTween.h"

namespace engine {

// How an absolute rotation reaches its angle: the shortest way round (never more
// than 180 degrees; it lands on the given angle), or by plain numbers (250 to 0
// turns back 250 degrees).
enum class RotateMode { Shortest, Beyond360 };

// A rotation in degrees about z that can take the shortest way round.
class AngleTween : public FloatTween {
public:
    AngleTween(const LifeWatch& owner, Getter getter, Setter setter, float endDegrees, float duration,
               RotateMode mode);

protected:
    void Startup() override;

private:
    RotateMode mode_;
};

}  // namespace engine
