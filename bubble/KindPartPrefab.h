#pragma once
#include <vector>

#include "presentation/InputObj.h"

namespace engine {
class Scene;
}

namespace hexpop {

// The pooled parts of the kinds that move by themselves or carry a counter of their own:
// the skeleton stand-ins of bogs and spits, the time poison with its counter, and the
// fade a ChangeBubble2 changes colour with.
class KindPartPrefab {
public:
    KindPartPrefab() = delete;
    static std::vector<InputObj> PoolSetUps(engine::Scene& templates);
};

}  // namespace hexpop
