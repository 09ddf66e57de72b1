#pragma once
#include <vector>

#include "presentation/InputObj.h"

namespace engine {
class Scene;
}

namespace hexpop {

// The objects the active specials send over the board (the Flash's rockets, lava drops,
// meteors, the Artist's splash), the waiting pictures of the specials themselves, and
// the second colour of a two-colour bubble. Pooled
// like the board's other visuals; the board's rules move them.
class SpecialEffectPrefab {
public:
    SpecialEffectPrefab() = delete;
    static std::vector<InputObj> PoolSetUps(engine::Scene& templates);
};

}  // namespace hexpop
