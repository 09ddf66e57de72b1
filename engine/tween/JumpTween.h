#pragma once
#include "engine/tween/ValueTween.h"

namespace engine {

// Moves a position to its end value while hopping: `jumps` arcs, each rising `power`
// units (along +y) above the straight line from start to end.
class JumpTween : public Vector3Tween {
public:
    JumpTween(const LifeWatch& owner, Getter getter, Setter setter, Vector3 endValue, float power, int jumps,
              float duration);

protected:
    void Apply(float progress, int loop) override;

private:
    float power_;
    int jumps_;
};

}  // namespace engine
