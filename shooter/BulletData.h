#pragma once
#include <string>

#include "presentation/PoolItem.h"
#include "shooter/BulletType.h"

namespace hexpop {

// Authored set-up of one booster bullet: the child object it shows in the launcher.
struct BulletData {
    std::string name;
    BulletType type = BulletType::Normal;
    PoolItem typeChild = PoolItem::None;
};

}  // namespace hexpop
