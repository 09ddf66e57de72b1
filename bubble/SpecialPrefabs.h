#pragma once
#include <vector>

#include "presentation/InputObj.h"

namespace engine {
class Scene;
}  // namespace engine

namespace hexpop {

// The pooled pictures of the specials that act by themselves: the star and the bell cat
// on their bubbles, the rocket buddy, the crossbow of the arrows, the magnet's glint, and what flies over the
// board (bees, the missile with its marker, borders and explosion, the saucer).
class SpecialPrefabs {
public:
    SpecialPrefabs() = delete;
    static std::vector<InputObj> PoolSetUps(engine::Scene& templates);
};

}  // namespace hexpop
