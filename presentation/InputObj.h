#pragma once
#include "presentation/PoolItem.h"

namespace engine {
class Object;
}

namespace hexpop {

// The set-up of one pool, authored with the level scene.
struct InputObj {
    PoolItem type = PoolItem::None;
    engine::Object* templateObject = nullptr;  // what new instances are copied from
    int firstInstance = 0;                     // instances made when the pool is created
    bool isDeActive = true;                    // idle instances are deactivated (else parked, active)
    bool isHide = true;                        // a returning parked instance moves to the hide position
};

}  // namespace hexpop
