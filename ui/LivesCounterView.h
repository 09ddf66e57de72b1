#pragma once
#include "engine/core/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace hexpop {

class UILiveController;

// Shows what the lives counter says: the number of lives and the countdown to the next one,
// and where there are such widgets the coins, the popup's countdown and the add-life button.
class LivesCounterView : public engine::Component {
public:
    UILiveController* counter = nullptr;
    engine::Text* livesText = nullptr;
    engine::Text* timeLeftText = nullptr;
    // Optional: the coins, the countdown's copy in the more-lives popup, the add-life button.
    engine::Text* coinText = nullptr;
    engine::Text* timeLeftPopupText = nullptr;
    engine::Button* addLiveButton = nullptr;

    void LateUpdate() override;
};

}  // namespace hexpop
