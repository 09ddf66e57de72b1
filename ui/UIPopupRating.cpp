/*
 * Collects a star rating and then hands over to the victory sequence. currentStarCount carries the
 * choice from StarOnClick to SubmitRating, and the rate button stays hidden until a first star is
 * picked. Submitting and closing meet in HidePopup, whose close callback calls ShowVictory.
 */
#include "ui/UIPopupRating.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/PlayerData.h"
#include "services/Analytics.h"
#include "services/Orvo_AdManager.h"
#include "ui/UIInGameController.h"
#include "ui/UIPopupController.h"

namespace hexpop {

void UIPopupRating::WireButtons() {
    for (int i = 0; i < static_cast<int>(starImgs.size()); ++i) {
        // The index is captured by value and reported as a count: the star at index 2 sends 3.
        if (starImgs[i]) starImgs[i]->onClick.AddListener([this, i] { StarOnClick(i + 1); });
    }
    if (rateBtn) rateBtn->onClick.AddListener([this] { SubmitRating(); });
    if (closeBtn) {
        closeBtn->onClick.AddListener([this] {
            if (!TakePress()) return;
            if (popupCtr) popupCtr->PlaySound(TypeAudio::Eff_ButtonClick);
            HidePopup(true);
        });
    }
}

void UIPopupRating::ShowPopup(bool doFadeIn) {
    if (IsOpenAndSteady()) return;
    if (popupCtr) popupCtr->showPopup = UIPopupController::Rate;
    currentStarCount = 0;
    click = false;
    // A count of 0 draws the stars unlit and is not a first pick, so it returns before the sound
    // and the button's entrance.
    StarOnClick(0);
    if (textObj) textObj->SetActive(true);
    if (rateBtn) {
        rateBtn->transform().SetLocalScale({0, 0, 1});
        rateBtn->gameObject().SetActive(false);
    }
    OpenWithContent(doFadeIn, scaleObjects, PopInStyles::LoseAndRating());
}

void UIPopupRating::StarOnClick(int count) {
    // Must be worked out before currentStarCount is overwritten. Going from 0 to 3 is a first
    // pick; changing 3 to 5 only redraws the stars, so the button does not pop in again.
    const bool first = currentStarCount == 0 && count > 0;
    currentStarCount = count;
    for (int i = 0; i < static_cast<int>(starImgs.size()); ++i) {
        if (!starImgs[i]) continue;
        auto* image = starImgs[i]->gameObject().GetComponent<engine::Image>();
        const engine::SpritePtr& sprite = starSprs[i < count ? 0 : 1];
        if (image && sprite) image->SetSprite(sprite);
    }
    if (!first) return;
    if (popupCtr) popupCtr->PlaySound(TypeAudio::Eff_UIStar);
    if (textObj) textObj->SetActive(false);
    if (rateBtn) {
        rateBtn->gameObject().SetActive(true);
        engine::Tweens::Scale(rateBtn->transform(), engine::Vector3{1, 1, 1}, 0.35f)
            ->SetEase(engine::Ease::OutBack)
            ->SetUpdate(true);
    }
}

void UIPopupRating::SubmitRating() {
    if (!TakePress()) return;
    Analytics::LogEvent("rating_submit", "rating_count", currentStarCount);
    if (popupCtr) popupCtr->PlaySound(TypeAudio::Eff_ButtonClick);
    PlayerData::SetValueRate();
    if (currentStarCount > 0) Orvo_AdManager::Rate();
    HidePopup(true);
}

void UIPopupRating::HidePopup(bool doFadeOut) {
    // The flag stays set until the close callback runs, so a second call in between cannot start
    // another close and another ShowVictory.
    if (click) return;
    click = true;
    CloseWithContent(doFadeOut, [this] {
        click = false;
        // Cleared before ShowVictory, so a value set during that call is not wiped afterwards.
        if (popupCtr) popupCtr->showPopup = UIPopupController::None;
        if (UIInGameController::Instance) UIInGameController::Instance->ShowVictory();
    });
}

}  // namespace hexpop
