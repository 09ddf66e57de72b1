#pragma once
#include <array>
#include <vector>

#include "engine/render/Sprite.h"
#include "ui/UIPopupBase.h"

namespace engine {
class Button;
class Image;
class Object;
class Transform;
}  // namespace engine

namespace hexpop {

// Offered after a win now and then: the player picks one to five stars and submits, or
// closes it for later. Whichever way it closes, the victory sequence follows.
class UIPopupRating : public UIPopupBase {
public:
    engine::Button* rateBtn = nullptr;
    engine::Button* closeBtn = nullptr;
    engine::Object* textObj = nullptr;  // the prompt, until a star is picked
    std::array<engine::Button*, 5> starImgs{};
    std::vector<engine::Transform*> scaleObjects;
    std::array<engine::SpritePtr, 2> starSprs;  // 0 lit, 1 unlit
    int currentStarCount = 0;
    bool click = false;

    void ShowPopup(bool doFadeIn) override;
    void HidePopup(bool doFadeOut) override;

    void StarOnClick(int count);
    void SubmitRating();

protected:
    void WireButtons() override;

};

}  // namespace hexpop
