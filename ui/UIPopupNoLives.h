#pragma once

#include "ui/UIPopupBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace hexpop {

// Shown instead of the level when no life is left: the countdown to the next life, and
// the level can be played as soon as one is back (or the player goes back to the map).
class UIPopupNoLives : public UIPopupBase {
public:
    engine::Text* countdownText = nullptr;
    engine::Button* playBtn = nullptr;
    engine::Button* mapBtn = nullptr;  // shown only when the map exists

    void Update() override;
    void ShowPopup(bool doFadeIn) override;

    // Whether a level can be started now (a life left, or an unlimited period running).
    static bool CanStartLevel();

protected:
    void WireButtons() override;

private:
    void Refresh();
};

}  // namespace hexpop
