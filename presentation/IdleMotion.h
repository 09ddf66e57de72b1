#pragma once
#include "engine/core/Component.h"

namespace hexpop {

// The idle life of a special bubble's picture while it waits on the board: a slow
// breath of its scale, or a rock of its angle, looping while the object is shown.
class IdleMotion : public engine::Cloneable<IdleMotion> {
public:
    enum class Kind { Pulse, Rock, Spin };
    Kind kind = Kind::Pulse;
    float amount = 0.06f;   // scale change (Pulse), degrees (Rock) or turns per period (Spin)
    float period = 0.9f;    // seconds of one way

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hexpop
