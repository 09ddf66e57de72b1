#pragma once
#include <vector>

#include "presentation/InputObj.h"

namespace engine {
class Object;
class Scene;
class Transform;
}  // namespace engine

namespace hexpop {

// The standard bubble object: the bubble's own transform with its Bubble, its physics
// companion (sleeping kinematic body, circle and box colliders, all off until placed or
// dropped) and, below it, the inner body `ball` holding the sprite. The scene uses it
// as the pool's bubble template; tests build bubbles with it.
class BubblePrefab {
public:
    BubblePrefab() = delete;

    static engine::Object* Create(engine::Scene* scene);
    static engine::Object* Create(engine::Transform* parent);
    // The floor shadow of a falling bubble (pool BubbleShadow).
    static engine::Object* CreateShadow(engine::Scene* scene);
    // Pool set-ups of the visuals bubbles take from the pools, with their templates made
    // in `templates` (the scene's template scene).
    static std::vector<InputObj> PoolSetUps(engine::Scene& templates);

private:
    static void Build(engine::Object& root);
};

}  // namespace hexpop
