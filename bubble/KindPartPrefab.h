#pragma once
#include <vector>

#include "presentation/InputObj.h"

namespace engine {
class Scene;
}

namespace hexpop {

// The pooled parts of the kinds that move by themselves or carry a counter of their own:
// the skeleton stand-ins of bogs and spits, and the time poison with its counter.
class KindPartPrefab {
public:
    KindPartPrefab() = delete;
    static std::vector<InputObj> PoolSetUps(engine::Scene& templates);
};

}  // namespace hexpop
