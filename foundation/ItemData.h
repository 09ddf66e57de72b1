#pragma once
#include <string>

#include "engine/core/Vector.h"
#include "foundation/GameEnums.h"
#include "presentation/PoolItem.h"

namespace hexpop {

// One item variant of the catalogue (value type).
struct ItemData {
    ItemType type = ItemType::None;
    bool isMovingItem = false;  // rides the bubble (bat, frog, crab) rather than being fixed to it
    std::string sprite;
    int ID = 0;
    int layer = 0;
    float scale = 1.0f;
    int rotation = 0;
    engine::Vector3 posOffset;
    bool useAnimObject = false;
    PoolItem animObjectType = PoolItem::None;
};

}  // namespace hexpop
