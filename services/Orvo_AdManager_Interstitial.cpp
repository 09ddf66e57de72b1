/*
 * Loads interstitials and decides whether one may be shown. An offer passes the checks in
 * InterstitialAllowed, then the caller's onClosed is parked in _onIntertitialClosed until
 * OnInterstitialClosed runs it and loads the next advert. Refusals and failed shows complete
 * onClosed at once, so the game flow behind an offer continues on each path.
 */
#include "engine/core/Log.h"
#include "foundation/PlayerData.h"
#include "services/Analytics.h"
#include "services/FireBaseController.h"
#include "services/Orvo_AdManager.h"

namespace hexpop {

bool Orvo_AdManager::IsInterstitialLoaded() {
    if (!ads || AdsOff()) return false;
    const GoogleAds* units = ads->googleAdsManager.googleAds();
    return units && units->isInterstitialLoaded;
}

void Orvo_AdManager::RequestIntertitial() {
    if (!ads || AdsOff()) return;
    ads->LoadInterstitial();
}

void Orvo_AdManager::LoadInterstitial() {
    GoogleAds* units = Units();
    if (!units || units->isInterstitialLoaded) return;
    units->isReloadIntertitial = false;
    Guarded("loading an interstitial", [units] { units->RequestInterstitial(); });
}

void Orvo_AdManager::ShowIntertitial(bool forceShow, Action onClosed, const std::string& eventName) {
    if (!ads || AdsOff()) {
        Complete(onClosed);
        return;
    }
    ads->OfferInterstitial(forceShow, std::move(onClosed), eventName);
}

bool Orvo_AdManager::InterstitialAllowed(bool forceShow, const std::string& eventName) {
    const double now = Now();
    if (!forceShow) {
        if (justShowInters) return false;
        // A refusal here leaves timeStamp alone, so repeated early offers do not push the next one
        // back. With a spacing of 30 and a stamp of 100, an offer at 120 is refused and one at 130
        // passes. A forced offer skips both tests but still restarts the spacing below.
        if (now - timeStamp < FireBaseController::game_play_seconds_each_intertitial_ads_value) return false;
    }
    // The spacing runs from every decision that got this far, shown or not.
    timeStamp = now;
    if (!FireBaseController::display_intertitial_ads_value) return false;
    if (PlayerData::BestLevelFinish() < FireBaseController::game_play_level_display_intertitial_ads_value) return false;
    if (!IsInterstitialLoaded()) {
        engine::Log::Info("Ads: no interstitial loaded for " + eventName);
        return false;
    }
    return true;
}

void Orvo_AdManager::OfferInterstitial(bool forceShow, Action onClosed, const std::string& eventName) {
    if (advertOnScreen_) {
        engine::Log::Info("Ads: an advert is on screen, no interstitial for " + eventName);
        Complete(onClosed);
        return;
    }
    if (!InterstitialAllowed(forceShow, eventName)) {
        // Refused, forced or not: the flow goes on as if it had been shown and closed,
        // so a reward promised behind it is never lost.
        Complete(onClosed);
        return;
    }
    GoogleAds* units = googleAdsManager.googleAds();
    _onIntertitialClosed = std::move(onClosed);
    MarkAdvertOpened();
    bool shown = false;
    Guarded("showing an interstitial", [&] {
        units->ShowInterstitial();
        shown = true;
    });
    if (!shown) {
        advertOnScreen_ = false;
        justShowInters = false;
        // Moved out and cleared before it runs, so a callback that offers another advert can park
        // its own action without it being wiped afterwards.
        Action closed = std::move(_onIntertitialClosed);
        _onIntertitialClosed = nullptr;
        LoadInterstitial();
        Complete(closed);
        return;
    }
    Analytics::LogEvent("ShowInterstitials", "placement_name", eventName);
}

void Orvo_AdManager::OnInterstitialClosed() {
    // Must come before the reload below, because LoadInterstitial returns at once while this flag
    // is set.
    if (GoogleAds* units = googleAdsManager.googleAds()) units->isInterstitialLoaded = false;
    Action closed = std::move(_onIntertitialClosed);
    _onIntertitialClosed = nullptr;
    RestartJustShownClear();
    openFocusAds = false;
    Complete(closed);
    LoadInterstitial();
}

}  // namespace hexpop
