#pragma once
#include <array>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "ui/UIPopupBase.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

// The pause popup of a level: music and sound switches, and the ways out (play the level
// again, back to the map), which go through the quit popup because leaving costs a life.
// Closing it resumes the level.
class UIPopupSettings : public UIPopupBase {
public:
    engine::Button* musicBtn = nullptr;
    engine::Button* soundFxBtn = nullptr;
    engine::Button* colourMarksBtn = nullptr;  // the colour-blind marks
    engine::Button* replayBtn = nullptr;
    engine::Button* homeBtn = nullptr;
    engine::Button* closeBtn = nullptr;  // resumes the level
    engine::Text* levelTxt = nullptr;
    std::vector<engine::Transform*> scaleObjects;
    std::array<engine::SpritePtr, 2> musicSprs;    // 0 on, 1 off
    std::array<engine::SpritePtr, 2> soundFxSprs;  // 0 on, 1 off
    std::array<engine::SpritePtr, 2> colourMarksSprs;  // 0 on, 1 off

    void ShowPopup(bool doFadeIn) override;
    void HidePopup(bool doFadeOut) override;

    void ToggleSound();
    void ToggleMusic();
    void ToggleColourMarks();
    void BtnReplaySetting();
    void BtnHomeSetting();

protected:
    void WireButtons() override;

private:
    void ShowSwitches();
    void LeaveThroughQuitPopup();
};

}  // namespace hexpop
