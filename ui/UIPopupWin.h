#pragma once
#include <array>

#include "engine/core/Routine.h"
#include "ui/UIPopupBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace hexpop {

// The win popup: the level, the stars earned, and the button to the next level.
// The victory sequence opens it (UIPopupController::DoShowPopup(Win, true)) and then lets
// the stars fly in (FlyInStars, or its own animation on `starSlots`).
class UIPopupWin : public UIPopupBase {
public:
    engine::Button* playBtn = nullptr;
    engine::Text* levelText = nullptr;
    std::array<engine::Image*, 3> starSlots{};  // lit stars, hidden until they fly in
    float starFlyTime = 0.35f;
    float starDelayTime = 0.15f;

    void ShowPopup(bool doFadeIn) override;
    // Hiding the win popup does nothing: it leaves with the scene.
    void HidePopup(bool doFadeOut) override;

    // Stars 0..count-1 fly in one after the other.
    void FlyInStars(int count);
    void PlayNextLevel();

protected:
    void WireButtons() override;

private:
    engine::Routine FlyInStarsRoutine(int count);
};

}  // namespace hexpop
