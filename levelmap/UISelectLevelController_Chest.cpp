/*
 * Opens the booster chest on the select-level popup and sets the bonus moves it gives. OpenChest
 * chooses the way: the gift level opens directly, other levels go through a rewarded video or an
 * interstitial if one is loaded, and otherwise the chest simply opens. All ways meet in
 * OpenBoostChest, which queues the booster, sets the bonus and shows the badge. The stored
 * progress is only read here; it changes when the level starts.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/PlayerData.h"
#include "levelmap/UISelectLevelController.h"
#include "services/FireBaseController.h"
#include "services/Orvo_AdManager.h"

namespace hexpop {
namespace {

constexpr float kBadgeDelay = 0.75f;
constexpr float kBadgeHop = 100;
const engine::Color kMarkLit{1, 1, 1, 1};
const engine::Color kMarkDim{0.45f, 0.4f, 0.55f, 0.6f};

}  // namespace

UISelectLevelController::ChestStep UISelectLevelController::ChestStepFor(int storedProgress) {
    // What is shown runs one ahead of what is stored and stops at 3: stored 0 gives {1, 3}, while
    // stored 2 and stored 5 both give {3, 7}.
    if (storedProgress <= 0) return {1, 3};
    if (storedProgress == 1) return {2, 5};
    return {3, 7};
}

float UISelectLevelController::ProgressBarWidth(int shownProgress) {
    switch (shownProgress) {
        case 1: return 50;
        case 2: return 300;
        case 3: return 590;
        default: return 0;
    }
}

// A count of 2 makes the bar 300 wide, lights marks 0 and 1 and dims mark 2; a count of 0 hides
// the bar and dims all three.
void UISelectLevelController::SetBoosterProgress(int count) {
    const float width = ProgressBarWidth(count);
    if (boosterFill && width > 0) boosterFill->SetSizeDelta({width, boosterFill->sizeDelta().y});
    if (boosterFill) boosterFill->gameObject().SetActive(count > 0);
    for (int k = 0; k < static_cast<int>(boosterAcivtes.size()); ++k) {
        if (engine::Image* mark = boosterAcivtes[static_cast<size_t>(k)]) mark->SetColor(k < count ? kMarkLit : kMarkDim);
    }
}

void UISelectLevelController::OpenChest() {
    if (isChestOpenning || GiftShowing() || showPopup != ShowPopup::SelectLevel || isHiding) return;
    if (shownLevel() == GameDefine::MAP_BOOSTER_LEVEL) {
        OpenBoostChest();  // the first chest is a gift
        return;
    }
    engine::LifeWatch alive = Watch();
    auto open = [this, alive] {
        // The advert may end after the map has gone, so the watch is tested before `this` is used.
        if (!alive.expired()) OpenBoostChest();
    };
    if (FireBaseController::rewarded_ad_booster_openchest_value && Orvo_AdManager::IsVideoLoaded()) {
        GameManager::showRewardBoosterInGame = true;
        Orvo_AdManager::ShowVideo("OpenChest_SelectLevel", open, {});
    } else if (Orvo_AdManager::IsInterstitialLoaded()) {
        Orvo_AdManager::ShowIntertitial(true, open, "OpenChest_SelectLevel");
    } else {
        OpenBoostChest();
    }
}

void UISelectLevelController::OpenBoostChest() {
    if (shownLevel() == GameDefine::MAP_BOOSTER_LEVEL) HideFinger();
    // Checked again, since the popup may have closed while an advert ran.
    if (GiftShowing() || isChestOpenning || showPopup != ShowPopup::SelectLevel) return;
    isChestOpenning = true;
    if (chestAnim) chestAnim->SetAnimation(0, chestAnimNames[1], false);
    if (currentBoosterChar) {
        const bool loop = shownMode() == 1;
        currentBoosterChar->SetAnimation(0, currentBoosterChar->FindAnimation("Open_gift") ? "Open_gift" : "Idle", loop);
        // Outside mode 1 the opening pose plays once, so a looping idle is queued behind it; in
        // mode 1 the pose itself loops.
        if (!loop) currentBoosterChar->AddAnimation(0, currentBoosterChar->FindAnimation("Idle_gift") ? "Idle_gift" : "Idle", true, 0);
    }
    PlayerData::currentMapBoosters.push_back(MapBoosterType::BonusMove);
    const ChestStep step = ChestStepFor(PlayerData::CurrentBoosterProgress());
    SetBoosterProgress(step.shownProgress);
    if (giftTxt) giftTxt->SetText("+" + std::to_string(step.bonusMoves));
    GameDefine::MAP_BONUS_MOVE = step.bonusMoves;
    Play(TypeAudio::Eff_OpenGift);
    engine::Tweens::DelayedCall(*this, kBadgeDelay, [this] {
        if (giftObj) {
            giftObj->SetActive(true);
            engine::Transform& badge = giftObj->transform();
            engine::TweenManager::Kill(&badge);
            // Two yoyo loops are one hop up by 100 and back down, 0.15 s each way, so the badge
            // ends at the height it started from.
            engine::Tweens::LocalMoveY(badge, badge.localPosition().y + kBadgeHop, 0.15f)
                ->SetLoops(2, engine::LoopType::Yoyo)
                ->SetEase(engine::Ease::OutQuad)
                ->SetUpdate(true);
        }
        // Released only now: from here on the visible badge blocks a second opening in its place.
        isChestOpenning = false;
    });
}

}  // namespace hexpop
