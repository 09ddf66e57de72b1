#pragma once
#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace hexpop {

class UILiveController;

// Shows what the lives counter says: the number of lives and the countdown to the next one.
class LivesCounterView : public engine::Component {
public:
    UILiveController* counter = nullptr;
    engine::Text* livesText = nullptr;
    engine::Text* timeLeftText = nullptr;

    void LateUpdate() override;
};

}  // namespace hexpop
