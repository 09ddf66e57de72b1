#pragma once
#include <array>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "ui/UIPopupBase.h"

namespace engine {
class Button;
class Image;
class Transform;
}  // namespace engine

namespace hexpop {

// Asks before the player leaves a level from the pause popup: the row of hearts shows
// the life that leaving costs. Closing it resumes the level.
class UIPopupQuitLevel : public UIPopupBase {
public:
    std::array<engine::SpritePtr, 2> hearts;  // 0 full, 1 lost
    std::array<engine::Image*, 5> heartImgs{};
    engine::Transform* heartContent = nullptr;
    std::vector<engine::Transform*> scaleObjects;
    engine::Button* quitBtn = nullptr;
    engine::Button* closeBtn = nullptr;

    void ShowPopup(bool doFadeIn) override;
    void HidePopup(bool doFadeOut) override;

    void BtnQuitLevel();

protected:
    void WireButtons() override;

private:
    engine::Routine RockHearts();
    engine::Routine LeaveAfterHide();
};

}  // namespace hexpop
