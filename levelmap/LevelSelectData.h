#pragma once
#include "engine/core/Vector.h"

namespace hexpop {

// Where one level's button sits on the map: its local position under the buttons root.
struct LevelSelectData {
    int levelID = 0;
    engine::Vector3 position;
};

}  // namespace hexpop
