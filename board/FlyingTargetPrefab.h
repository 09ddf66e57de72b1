#pragma once
#include "engine/core/Vector.h"
#include "presentation/InputObj.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace hexpop {

class TargetAnimController;

// The pooled flying target: an upright figure (a skeleton) inside a holder that the
// board turns towards where it flies.
class FlyingTargetPrefab {
public:
    FlyingTargetPrefab() = delete;
    static constexpr const char* kAnimation = "Animations/Goals/flying_target";
    static InputObj PoolSetUp(engine::Scene& templates);

    // The caged queen the target flies up to, standing on the board at `localPosition`.
    static constexpr const char* kQueenAnimation = "Animations/Goals/queen_cage";
    static TargetAnimController* CreateQueenCage(engine::Transform& board, engine::Vector3 localPosition, float scale);
};

}  // namespace hexpop
