#pragma once
#include "presentation/InputObj.h"

namespace engine {
class Scene;
}

namespace hexpop {

// The pooled flying target: an upright figure (a skeleton) inside a holder that the
// board turns towards where it flies.
class FlyingTargetPrefab {
public:
    FlyingTargetPrefab() = delete;
    static constexpr const char* kAnimation = "Animations/Goals/flying_target";
    static InputObj PoolSetUp(engine::Scene& templates);
};

}  // namespace hexpop
