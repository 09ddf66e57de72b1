#pragma once
#include <functional>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

// Shakes a value around where it was when the tween started and brings it back
// there at the end. The value visits round(vibrato x duration) points (at least 2),
// the last being the origin; each point lies `strength` away (scaled per axis) in a
// direction turned about 180 degrees from the previous one, give or take up to
// `randomness` degrees (engine::Random). With fadeOut the distance shrinks
// towards the end.
//
// Planar shakes move x and y (positions, scales); an Angle shake moves z alone
// (a rotation in degrees).
class ShakeTween : public Tween {
public:
    enum class Axes { Planar, Angle };
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    ShakeTween(const LifeWatch& owner, Getter getter, Setter setter, float duration, Vector3 strength, int vibrato,
               float randomness, bool fadeOut, Axes axes);

protected:
    void Startup() override;
    void Apply(float progress, int loop) override;

private:
    Getter getter_;
    Setter setter_;
    Vector3 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    Axes axes_;
    Vector3 origin_{};
    std::vector<Vector3> offsets_;  // the points visited, as offsets from the origin
};

}  // namespace engine
