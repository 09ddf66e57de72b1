#pragma once
#include <vector>

#include "presentation/InputObj.h"
#include "shooter/BulletData.h"

namespace engine {
class Scene;
}

namespace hexpop {

// The pooled pieces of the in-board boosters: the three booster balls (in the
// launcher and on the helper character) and the objects of the three clearing
// sequences. The spinning border of a highlighted bubble is the specials' RotateBorder.
class BoosterPrefab {
public:
    BoosterPrefab() = delete;
    static std::vector<InputObj> PoolSetUps(engine::Scene& templates);
    // What the loaded bubble shows when it becomes each booster.
    static std::vector<BulletData> BulletDatas();
    // The pooled ball of a booster type (None for a normal shot).
    static PoolItem BallOf(BulletType type);
};

}  // namespace hexpop
