#pragma once
#include <map>
#include <string>
#include <vector>

#include "foundation/BubbleKey.h"
#include "foundation/GameEnums.h"

namespace hexpop {

// One burst effect of the board, as the catalogue hands it to the effect controller.
struct EffectType {
    std::string name;  // filled with the kind's name when the controller prepares it
    BubbleType type = BubbleType::Normal;
    BubbleColor color = BubbleColor::Blue;
    std::string effectTemplate;  // template resource of the visual
    float duration = 0.0f;
    float preloadNumber = 0.0f;
};

// The effect list and, for variants that share another variant's effect, the pair
// whose entry they use.
struct EffectTable {
    std::vector<EffectType> list;
    std::map<BubbleKey, BubbleKey> dataFix;
};

}  // namespace hexpop
