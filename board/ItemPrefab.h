#pragma once
#include <vector>

#include "presentation/InputObj.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace hexpop {

// The pool templates of the items and of the animated moving kinds: the item object
// with its drawing, and a skeleton per creature (bat, frog, crab, switch, grass, mouse,
// flower) and per effect (cobweb, cut grass, broken leaf) with the clips the rules play.
class ItemPrefab {
public:
    static engine::Object* Create(engine::Scene* scene);
    static std::vector<InputObj> PoolSetUps(engine::Scene& templates);
};

}  // namespace hexpop
