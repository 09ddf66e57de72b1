/*
 * Offers an interstitial when the player returns to the game on the map or in a level that allows
 * it. Losing focus only records whether an advert was on screen, which OnVideoClosed reads later.
 */
#include "engine/core/SceneManager.h"
#include "foundation/GameManager.h"
#include "services/AdPlacement.h"
#include "services/FireBaseController.h"
#include "services/Orvo_AdManager.h"

namespace hexpop {

void Orvo_AdManager::OnApplicationFocus(bool hasFocus) {
    if (ads != this || AdsOff()) return;
    if (!hasFocus) {
        if (advertOnScreen_) focusLostDuringAdvert_ = true;
        return;
    }
    // Back from the video's own screen: that was the advert, not a new visit.
    if (loseFocusFromOpenAds) {
        loseFocusFromOpenAds = false;
        return;
    }
    const std::string scene = engine::SceneManager::ActiveSceneName();
    if (scene == GameManager::SCENE_MAINSCENE) {
        if (!levelAllowsFocusAds || !levelAllowsFocusAds()) return;
    } else if (scene != GameManager::SCENE_SELECTMAP) {
        return;
    }
    if (!FireBaseController::display_focus_ads_value || isClickedFocusAds) return;
    openFocusAds = true;
    // Not forced, so the usual spacing, level and just-shown checks still decide.
    if (IsInterstitialLoaded()) ShowIntertitial(false, nullptr, AdPlacement::OnFocus);
}

}  // namespace hexpop
