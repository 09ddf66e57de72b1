#pragma once
#include <vector>

#include "engine/core/Routine.h"
#include "ui/UIPopupBase.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

// The popup of a lost level. An ordinary loss offers more moves, for coins or for a
// rewarded video; a forced loss (nothing more can be played) only lets the player leave
// or try again. Leaving and trying again both cost a life.
class UIPopupLose : public UIPopupBase {
public:
    std::vector<engine::Transform*> scaleObjects;
    std::vector<engine::Transform*> scaleObjectsLose;
    engine::Button* buyBtn = nullptr;
    engine::Text* priceText = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* coinsText = nullptr;     // the balance, beside the price
    engine::Text* refusalText = nullptr;   // "not enough coins", shown on a refused purchase
    engine::Object* groupBtnNormal = nullptr;
    engine::Object* groupBtnLose = nullptr;
    engine::Button* videoBtn = nullptr;
    engine::Button* exitBtn = nullptr;
    engine::Button* retryBtn = nullptr;
    engine::Button* exitLoseBtn = nullptr;   // the forced loss's own exit and retry
    engine::Button* retryLoseBtn = nullptr;
    bool onHidePopup = false;
    int currentPrice = 0;

    void ShowPopup(bool doFadeIn) override;
    void HidePopup(bool doFadeOut) override;

    void BtnWatchVideo();
    void BtnBuyBubbles();
    void BtnExitLose();
    void BtnRetryLevel();
    void RewardBubbleLose(int count);

    bool BuyEnabled() const;

protected:
    void WireButtons() override;

private:
    engine::Routine OpenNextFrame(bool doFadeIn);
    engine::Routine LeaveAfterHide(bool stopMusic);
    void Leave(bool stopMusic);
    bool opening_ = false;  // asked to open, opens on the next frame
};

}  // namespace hexpop
