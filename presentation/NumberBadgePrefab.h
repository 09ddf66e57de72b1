#pragma once
#include <string>
#include <vector>

#include "presentation/InputObj.h"
#include "presentation/PoolItem.h"

namespace engine {
class Scene;
}

namespace hexpop {

// The counters drawn on bubbles that carry a number (moves given, counts left): a dark
// disc with the number over it. Pooled like the board's other visuals.
class NumberBadgePrefab {
public:
    NumberBadgePrefab() = delete;
    static std::vector<InputObj> PoolSetUps(engine::Scene& templates);
    // What a badge of a kind shows for a counter: moves given or taken carry their sign.
    static std::string Text(PoolItem badge, int value);
};

}  // namespace hexpop
