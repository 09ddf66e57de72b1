#pragma once
#include "engine/core/Component.h"

namespace hexpop {

// Puts the cheer banner back above the view each time it is shown, so every cheer
// drops in from the same place.
class CheerBanner : public engine::Cloneable<CheerBanner> {
public:
    float startLocalY = 11.0f;
    void OnEnable() override;
};

}  // namespace hexpop
