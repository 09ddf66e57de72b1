/*
 * Offers a lost level more bubbles for a video or for coins, or lets the player leave or retry.
 * ShowPopup fills in the price and texts, records the loss and has the controller open the popup
 * one frame later. Both offers end in RewardBubbleLose, which hands over to the controller to hide
 * the popup and resume play; exit and retry both go through Leave. Work that must outlast the
 * popup's branch runs as a coroutine on the controller, and one taken press blocks the other
 * buttons.
 */
#include "ui/UIPopupLose.h"

#include "engine/core/Object.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/PlayerData.h"
#include "services/Analytics.h"
#include "services/FireBaseController.h"
#include "services/Localization.h"
#include "services/Orvo_AdManager.h"
#include "ui/UIInGameController.h"
#include "ui/UIPopupController.h"

namespace hexpop {

namespace {

const engine::Color kBuyDisabledTint{0.55f, 0.55f, 0.6f, 1};

int LevelPlayed() {
    return UIInGameController::Instance ? UIInGameController::Instance->Level() : PlayerData::CurrentLevel();
}

}  // namespace

void UIPopupLose::WireButtons() {
    if (videoBtn) videoBtn->onClick.AddListener([this] { BtnWatchVideo(); });
    if (buyBtn) buyBtn->onClick.AddListener([this] { BtnBuyBubbles(); });
    // The normal and the forced loss have their own buttons, but both sets lead to the same
    // handlers.
    for (engine::Button* exit : {exitBtn, exitLoseBtn}) {
        if (exit) exit->onClick.AddListener([this] { BtnExitLose(); });
    }
    for (engine::Button* retry : {retryBtn, retryLoseBtn}) {
        if (retry) retry->onClick.AddListener([this] { BtnRetryLevel(); });
    }
}

// Having exactly the price is enough.
bool UIPopupLose::BuyEnabled() const { return PlayerData::CurrentCoin() >= currentPrice; }

void UIPopupLose::ShowPopup(bool doFadeIn) {
    // opening_ covers the frame between this call and the real opening, when the popup does not
    // count as shown yet. Without it a second call would count the loss and raise the price again.
    if (IsOpenAndSteady() || opening_) return;
    opening_ = true;
    // The price grows with each loss counted so far: the base price at a count of 0, three times
    // that at a count of 2. It is worked out before the counter goes up and kept for this showing.
    currentPrice = GameDefine::BUY_BUBBLES_PRICE * (GameManager::loseNumberCount + 1);
    ++GameManager::loseNumberCount;
    onHidePopup = false;
    if (priceText) priceText->SetText(std::to_string(currentPrice));
    if (coinsText) coinsText->SetText(std::to_string(PlayerData::CurrentCoin()));
    if (refusalText) refusalText->gameObject().SetActive(false);
    // Too few coins: the offer stays readable but looks switched off; a press says why.
    if (buyBtn) {
        if (auto* image = buyBtn->gameObject().GetComponent<engine::Image>()) {
            image->SetColor(BuyEnabled() ? engine::Color::White() : kBuyDisabledTint);
        }
    }
    const bool forced = popupCtr && popupCtr->forceGameOver;
    if (popupCtr) popupCtr->showPopup = UIPopupController::Lose;
    if (groupBtnLose) groupBtnLose->SetActive(forced);
    if (groupBtnNormal) groupBtnNormal->SetActive(!forced);
    // A forced loss has its own way out among its buttons.
    if (exitBtn) exitBtn->gameObject().SetActive(!forced);
    if (titleText) titleText->SetText(Localization::Get(forced ? "txt_lose_popup" : "txt_buy_bubble"));
    // The popup's branch is still hidden: the controller runs the opening.
    if (popupCtr) popupCtr->StartCoroutine(OpenNextFrame(doFadeIn));

    if (popupCtr) {
        // LogDuration writes the play count and the average separately; they only make sense
        // together, so the writes are grouped.
        engine::Prefs::Atomically([this] { popupCtr->LogDuration("game_scene_level_lose_duration"); });
    }
    Analytics::LogEvent("game_scene_lose", "level_name", Analytics::LevelName(LevelPlayed()));
    ++FireBaseController::countPlayLose;
    if (UIInGameController::Instance) UIInGameController::Instance->LevelLost();
}

engine::Routine UIPopupLose::OpenNextFrame(bool doFadeIn) {
    co_await engine::WaitFrame();
    // Cleared before opening, as from here on the base's shown flag turns away repeated calls.
    opening_ = false;
    const bool forced = popupCtr && popupCtr->forceGameOver;
    OpenWithContent(doFadeIn, forced ? scaleObjectsLose : scaleObjects, PopInStyles::LoseAndRating());
}

void UIPopupLose::HidePopup(bool doFadeOut) {
    // Only ShowPopup resets this flag, so later calls in the same showing do nothing.
    if (onHidePopup) return;
    onHidePopup = true;
    CloseWithContent(doFadeOut);
}

void UIPopupLose::BtnWatchVideo() {
    if (!TakePress()) return;
    if (popupCtr) popupCtr->PlaySound(TypeAudio::Eff_ButtonClick);
    GameManager::ResetVideoFlag();
    // Marks a reward as due. The reward callback clears it before paying, so a repeated callback
    // pays nothing.
    GameManager::showRetryVideo = true;
    Analytics::LogEvent("game_scene_out_of_move_show_video", "level_name", Analytics::LevelName(LevelPlayed()));
    // The popup may be destroyed while the video plays, so the callbacks check this watch before
    // they touch any member.
    const engine::LifeWatch alive = Watch();
    Orvo_AdManager::ShowVideo(
        "OutOfMove",
        [this, alive] {
            if (alive.expired() || !GameManager::showRetryVideo) return;
            GameManager::showRetryVideo = false;
            RewardBubbleLose(GameDefine::BUBBLE_BONUS_VIDEO);
        },
        [this, alive] {
            // Closed before the end: nothing earned, the offers stay open.
            GameManager::showRetryVideo = false;
            // Without this the press taken at the start would keep all the buttons dead until the
            // popup opened again.
            if (!alive.expired()) ReleasePress();
        });
}

void UIPopupLose::BtnBuyBubbles() {
    // The refusal below comes before TakePress, so the popup's state has to be checked separately
    // here.
    if (!IsOpenAndSteady()) return;
    if (!BuyEnabled()) {
        if (refusalText) {
            refusalText->SetText("Not enough coins: " + std::to_string(currentPrice) + " needed, you have " +
                                 std::to_string(PlayerData::CurrentCoin()));
            refusalText->gameObject().SetActive(true);
        }
        if (popupCtr) popupCtr->PlaySound(TypeAudio::Eff_ButtonClick);
        // No press is taken on a refusal, so the video, exit and retry buttons still work.
        return;
    }
    if (!TakePress()) return;
    if (popupCtr) popupCtr->PlaySound(TypeAudio::Eff_ButtonClick);
    // Paid only after the press is taken, so a double tap is charged once.
    PlayerData::AddCoins(-currentPrice);
    RewardBubbleLose(GameDefine::BUBBLE_BONUS_BUY);
}

void UIPopupLose::RewardBubbleLose(int count) {
    if (!popupCtr) return;
    // The board is told before the controller starts handing out the moves.
    if (popupCtr->markRetryReward) popupCtr->markRetryReward();
    popupCtr->RewardOutOfMove(count);
}

void UIPopupLose::BtnExitLose() {
    if (!TakePress()) return;
    Leave(false);
}

void UIPopupLose::BtnRetryLevel() {
    if (!TakePress()) return;
    Leave(true);
}

// Exit and retry differ here only in whether the music stops.
void UIPopupLose::Leave(bool stopMusic) {
    if (popupCtr) popupCtr->PlaySound(TypeAudio::Eff_ButtonClick);
    HidePopup(true);
    if (UIInGameController::Instance) UIInGameController::Instance->GiveUpLevel();
    // The popup hides before this is done: the controller runs it.
    if (popupCtr) popupCtr->StartCoroutine(LeaveAfterHide(stopMusic));
}

engine::Routine UIPopupLose::LeaveAfterHide(bool stopMusic) {
    // The music stops before the wait, while the popup is still shrinking.
    if (stopMusic && popupCtr && popupCtr->stopMusic) popupCtr->stopMusic();
    co_await engine::WaitRealSeconds(timeHidePopup);
    if (popupCtr) popupCtr->showPopup = UIPopupController::None;
    // Set before the ad call, so it is in place when the callback loads the next scene.
    PlayerData::retryOnLose = true;
    Orvo_AdManager::ShowIntertitial(
        false,
        [] {
            // Captures nothing from the popup and looks up the controller afresh, since either may
            // be gone when the ad ends.
            if (UIInGameController::Instance) UIInGameController::Instance->LoadMapOrLevel();
        },
        "BtnQuitLevel");
}

}  // namespace hexpop
