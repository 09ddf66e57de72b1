#pragma once
#include "engine/core/Component.h"

namespace hexpop {

// Spins its object about the view axis while enabled.
class RotateObj : public engine::Cloneable<RotateObj> {
public:
    float speed = 90.0f;  // degrees per second

    void Update() override;
};

}  // namespace hexpop
