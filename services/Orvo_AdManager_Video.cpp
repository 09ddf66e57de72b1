#include "engine/core/Log.h"
#include "foundation/GameManager.h"
#include "services/Analytics.h"
#include "services/Attribution.h"
#include "services/FireBaseController.h"
#include "services/Orvo_AdManager.h"

namespace hexpop {

bool Orvo_AdManager::IsVideoLoaded() {
    // Without adverts a video offer is granted at once, so it is always available.
    if (!ads || AdsOff()) return true;
    const GoogleAds* units = ads->googleAdsManager.googleAds();
    return FireBaseController::display_video_ads_value && units && units->isVideoLoaded;
}

void Orvo_AdManager::RequestVideo() {
    if (!ads || AdsOff() || !FireBaseController::display_video_ads_value) return;
    ads->LoadVideo();
}

void Orvo_AdManager::LoadVideo() {
    engine::Log::Info("Ads: requesting a rewarded video");
    GoogleAds* units = Units();
    if (!units || units->isVideoLoaded) return;
    Guarded("loading a rewarded video", [units] { units->RequestRewarded(); });
}

void Orvo_AdManager::ShowVideo(const std::string& eventName, Action onClosed, Action onSkipped) {
    if (!ads || AdsOff()) {
        engine::Log::Info("Ads: adverts are off, reward for " + eventName + " granted");
        Complete(onClosed);
        return;
    }
    ads->OfferVideo(eventName, std::move(onClosed), std::move(onSkipped));
}

void Orvo_AdManager::OfferVideo(const std::string& eventName, Action onClosed, Action onSkipped) {
    if (advertOnScreen_) {
        // Nothing was watched; the offer stays for when the advert on screen has gone.
        engine::Log::Warning("Ads: an advert is on screen, no video for " + eventName);
        Complete(onSkipped);
        return;
    }
    if (!IsVideoLoaded()) {
        // The player was offered the reward; a video that is not there does not take it away.
        engine::Log::Info("Ads: no rewarded video loaded for " + eventName + ", reward granted");
        RequestVideo();
        Complete(onClosed);
        return;
    }
    _onRewardedClosed = std::move(onClosed);
    _onRewardedSkipped = std::move(onSkipped);
    isRewardedAdsFinished = false;
    MarkAdvertOpened();
    loseFocusFromOpenAds = true;
    GoogleAds* units = googleAdsManager.googleAds();
    bool shown = false;
    Guarded("showing a rewarded video", [&] {
        units->ShowRewarded([this] { isRewardedAdsFinished = true; });
        shown = true;
    });
    if (!shown) {
        advertOnScreen_ = false;
        justShowInters = false;
        loseFocusFromOpenAds = false;
        Action grant = std::move(_onRewardedClosed);
        _onRewardedClosed = nullptr;
        _onRewardedSkipped = nullptr;
        LoadVideo();
        engine::Log::Info("Ads: the video for " + eventName + " could not be shown, reward granted");
        Complete(grant);
        return;
    }
    Analytics::LogEvent("ShowRewardedVideo", "event_name", eventName);
}

void Orvo_AdManager::OnVideoClosed() {
    if (GoogleAds* units = googleAdsManager.googleAds()) units->isVideoLoaded = false;
    // The focus did not leave while the video was on screen (our own adverts stay in the
    // window): the next return to the foreground is not the video's.
    if (!focusLostDuringAdvert_) loseFocusFromOpenAds = false;
    RestartJustShownClear();
    LoadVideo();
    StartCoroutine(GrantAtEndOfFrame());
}

engine::Routine Orvo_AdManager::GrantAtEndOfFrame() {
    co_await engine::WaitEndOfFrame();
    GrantByPurpose();
}

void Orvo_AdManager::GrantByPurpose() {
    Action grant = std::move(_onRewardedClosed);
    Action skipped = std::move(_onRewardedSkipped);
    _onRewardedClosed = nullptr;
    _onRewardedSkipped = nullptr;
    if (!isRewardedAdsFinished) {
        Complete(skipped);
        return;
    }
    isRewardedAdsFinished = false;
    const GoogleAds* units = googleAdsManager.googleAds();
    Analytics::LogEvent("watch_video_complete", "network_name", units ? units->NetworkName() : ADMOB_NETWORK);
    // Each screen flags what its video was for; the flagged screen's action is the grant.
    if (GameManager::showRetryVideo || GameManager::showReFillVideo || GameManager::showRewardBoosterInGame) {
        Complete(grant);
        return;
    }
    engine::Log::Warning("Ads: a rewarded video ended with no purpose flagged; nothing granted");
}

}  // namespace hexpop
