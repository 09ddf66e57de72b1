/*
 * Loads, shows, hides and drops the banner advert, and moves the game's bottom area to suit.
 * Requests go through the shared ads instance: loading first destroys the banner that was there,
 * and presenting needs one that is both allowed and loaded. PlaceBottom turns the banner's pixel
 * height into a canvas offset, keeps it in bottomAdsY and passes it to placeBottomArea when that
 * callback is set. Hiding the banner or a failed load puts the area back to its bannerless
 * position.
 */
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "foundation/PlayerData.h"
#include "services/Analytics.h"
#include "services/Attribution.h"
#include "services/FireBaseController.h"
#include "services/Orvo_AdManager.h"

namespace hexpop {

namespace {

// The interface's reference width; the ad canvas is as tall as the screen at that width.
constexpr float kAdCanvasWidth = 720.0f;
constexpr float kBottomWithBanner = -495.0f;
constexpr float kBottomWithoutBanner = -512.0f;

}  // namespace

bool Orvo_AdManager::IsBannerLoaded() {
    if (!ads || AdsOff()) return false;
    const GoogleAds* units = ads->googleAdsManager.googleAds();
    return units && units->isbannerLoaded;
}

void Orvo_AdManager::RequestBanner() {
    // The level threshold is not tested here, only in BannerAllowed, so a banner may be loaded
    // before the player has reached the level that shows it.
    if (!ads || AdsOff() || !FireBaseController::display_banner_ads_value) return;
    ads->LoadBanner();
}

void Orvo_AdManager::LoadBanner() {
    GoogleAds* units = Units();
    if (!units) return;
    units->isReloadBanner = false;
    Guarded("destroying the banner", [units] { units->DestroyBanner(); });
    PlaceBottom();
    // Our screen has no safe-area inset: the banner spans the whole width.
    const auto width = static_cast<float>(engine::Screen::width());
    Guarded("loading a banner", [units, width] { units->RequestBanner(width); });
}

bool Orvo_AdManager::BannerAllowed() const {
    return !AdsOff() && FireBaseController::display_banner_ads_value &&
           PlayerData::BestLevelFinish() >= FireBaseController::game_play_level_display_banner_ads_value;
}

void Orvo_AdManager::ShowBanner() {
    if (ads) ads->PresentBanner();
}

void Orvo_AdManager::PresentBanner() {
    GoogleAds* units = googleAdsManager.googleAds();
    if (!BannerAllowed() || !units || !units->isbannerLoaded) return;
    // Set only after ShowBanner has returned. If the call ends early inside Guarded, no view is
    // tracked and bannerShow keeps its value.
    bool shown = false;
    Guarded("showing the banner", [&] {
        units->ShowBanner();
        shown = true;
    });
    if (!shown) return;
    Attribution::TrackEvent("af_ad_view", "");
    PlaceBottom();
    bannerShow = true;
}

void Orvo_AdManager::UpdateBottomAdsView() {
    if (ads) ads->PlaceBottom();
}

void Orvo_AdManager::PlaceBottom() {
    const GoogleAds* units = googleAdsManager.googleAds();
    float y = kBottomWithoutBanner;
    if (BannerAllowed() && units && units->isbannerLoaded) {
        const float screenHeight = static_cast<float>(engine::Screen::height());
        const float screenWidth = static_cast<float>(engine::Screen::width());
        // Worked example: on a 1080 x 1920 screen the canvas is 1920 * 720 / 1080 = 1280 units
        // tall. A 150 pixel banner then takes 150 * 1280 / 1920 = 100 units, and y becomes 100 -
        // 495 = -395. A zero width falls back to a scale of one, and a zero height skips the
        // division below.
        const float adCanvasHeight = screenWidth > 0 ? screenHeight * kAdCanvasWidth / screenWidth : screenHeight;
        float height = 0.0f;
        Guarded("measuring the banner", [&] { height = units->BannerHeightInPixels(); });
        y = screenHeight > 0 ? height * (adCanvasHeight / screenHeight) + kBottomWithBanner : kBottomWithBanner;
    }
    bottomAdsY = y;
    if (placeBottomArea) placeBottomArea(y);
}

void Orvo_AdManager::HideBottomAdsView() {
    if (!ads) return;
    if (GoogleAds* units = ads->googleAdsManager.googleAds()) {
        Guarded("hiding the banner", [units] { units->HideBanner(); });
    }
    bannerShow = false;
    ads->bottomAdsY = kBottomWithoutBanner;
    if (placeBottomArea) placeBottomArea(kBottomWithoutBanner);
}

void Orvo_AdManager::OnBannerFailed(const std::string& error) {
    engine::Log::Info("Banner_OnAdFailedToLoad: " + error);
    GoogleAds* units = googleAdsManager.googleAds();
    if (units) {
        Guarded("destroying the banner", [units] { units->DestroyBanner(); });
        units->isReloadBanner = true;
    }
    bannerShow = false;
    bottomAdsY = kBottomWithoutBanner;
    if (placeBottomArea) placeBottomArea(kBottomWithoutBanner);
}

void Orvo_AdManager::OnBannerClicked() {
    Analytics::LogEvent("Banner_OnAdLeavingApplication");
    Attribution::TrackEvent("af_ad_click", "");
    // OnApplicationFocus starts no focus interstitial while isClickedFocusAds is set.
    if (openFocusAds) isClickedFocusAds = true;
}

}  // namespace hexpop
