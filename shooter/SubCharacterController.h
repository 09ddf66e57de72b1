#pragma once
#include <array>

#include "engine/core/Component.h"
#include "foundation/GameEnums.h"

namespace hexpop {

class BoosterCharacterController;

// Chooses the booster character of the level's mode; the others stay hidden.
class SubCharacterController : public engine::Component {
public:
    std::array<BoosterCharacterController*, 3> charsByMode{};  // index = ModeGame
    BoosterCharacterController* currentCharCtr = nullptr;

    // Shows the mode's character; hides every other.
    BoosterCharacterController* Choose(ModeGame mode);
    void HideAll();
};

}  // namespace hexpop
