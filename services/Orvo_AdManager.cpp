/*
 * Holds the parts of the advert manager that its banner, interstitial and video flows share:
 * start-up, the off switches, the clock, the event wiring and the record of adverts on screen.
 * Units starts the network when first needed and connects the handlers through which the
 * provider's reports come back. Opening an advert raises justShowInters, and a timer started at
 * its close lowers it again.
 */
#include "services/Orvo_AdManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "foundation/PlayerData.h"
#include "services/Analytics.h"
#include "services/Attribution.h"

namespace hexpop {

namespace {

bool& AdsOffForRun() {
    static bool off = false;
    return off;
}

std::function<double()>& Clock() {
    static std::function<double()> clock;
    return clock;
}

}  // namespace

void Orvo_AdManager::Awake() { engine::ClaimSingleton(this, ads); }

void Orvo_AdManager::Start() {
    // A second instance that did not become the singleton requests nothing.
    if (ads != this) return;
    RequestAds();
    // The remote fetch asks for a video too; until one has completed there is a video
    // for the first offer of the run.
    RequestVideo();
}

void Orvo_AdManager::OnDestroy() { engine::ReleaseSingleton(this, ads); }

// ---- guards --------------------------------------------------------------------

void Orvo_AdManager::Guarded(const char* what, const std::function<void()>& call) {
    // Keeps an exception from an advert or device call out of the game flow. The caller gets no
    // result, so it has to preset its own variables to the failure value.
    try {
        call();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Ads: ") + what + " failed: " + e.what());
    } catch (...) {
        engine::Log::Warning(std::string("Ads: ") + what + " failed");
    }
}

void Orvo_AdManager::Complete(const Action& action) {
    if (action) action();
}

// ---- turning adverts off -------------------------------------------------------

bool Orvo_AdManager::AdsOff() { return AdsOffForRun() || AdsDisabledInSettings(); }

void Orvo_AdManager::SetAdsOffForRun(bool off) { AdsOffForRun() = off; }

// A profile without the key reads as 0, which leaves adverts on.
bool Orvo_AdManager::AdsDisabledInSettings() { return PlayerData::GetInt(ADS_DISABLED_KEY, 0) != 0; }

void Orvo_AdManager::SetAdsDisabledInSettings(bool disabled) { PlayerData::SetInt(ADS_DISABLED_KEY, disabled ? 1 : 0); }

// ---- clock ---------------------------------------------------------------------

void Orvo_AdManager::SetClock(std::function<double()> clock) { Clock() = std::move(clock); }

// An empty clock falls back to the engine's unscaled time.
double Orvo_AdManager::Now() { return Clock() ? Clock()() : engine::Time::unscaledTime(); }

// ---- shared --------------------------------------------------------------------

GoogleAds* Orvo_AdManager::Units() {
    // Stays null when Init throws, so callers must check the result; the next call tries to start
    // again.
    GoogleAds* units = nullptr;
    Guarded("starting the ad network", [&] { units = &googleAdsManager.Init(); });
    if (units && !unitsConnected_) ConnectUnits(*units);
    return units;
}

// The handlers capture this component and live in units it owns through googleAdsManager, so the
// component must not move once they are set. Events without a handler are skipped when raised.
void Orvo_AdManager::ConnectUnits(GoogleAds& units) {
    unitsConnected_ = true;
    units.OnBannerLoaded = [this] {
        GoogleAds* u = googleAdsManager.googleAds();
        // A loaded banner is hidden first unless it was asked to show on loading; PresentBanner
        // and PlaceBottom then run in both cases.
        if (u && !u->isShowOnLoaded) Guarded("hiding the banner", [u] { u->HideBanner(); });
        PresentBanner();
        PlaceBottom();
    };
    units.OnAdFailedToLoad = [this](const std::string& error) { OnBannerFailed(error); };
    units.OnBannerClicked = [this] { OnBannerClicked(); };
    units.OnInterstitialAdFailedToLoad = [this](const std::string& error) {
        engine::Log::Info("Ads: interstitial failed to load: " + error);
        // Only marks the failure; no new request is made from here, which avoids a tight loop of
        // failing loads.
        if (GoogleAds* u = googleAdsManager.googleAds()) u->isReloadIntertitial = true;
    };
    units.OnInterstitialClosed = [this] { OnInterstitialClosed(); };
    units.OnVideoLoaded = [] { engine::Log::Info("Ads: rewarded video loaded"); };
    units.OnVideoFailedToLoad = [](const std::string& error) {
        engine::Log::Info("Ads: rewarded video failed to load: " + error);
    };
    units.OnVideoClosed = [this] { OnVideoClosed(); };
    units.OnPaid = [this](const AdValue& value) { ReportPaid(value); };
}

void Orvo_AdManager::ReportPaid(const AdValue& value) {
    Analytics::LogEvent("paid_ad_impression", {{"valuemicros", static_cast<int>(value.valueMicros)},
                                               {"currency", value.currency},
                                               {"precision", value.precision}});
}

void Orvo_AdManager::MarkAdvertOpened() {
    // Numbers each opening, so a timer started for an earlier advert can tell that a newer one has
    // appeared.
    ++advertsOpened_;
    advertOnScreen_ = true;
    focusLostDuringAdvert_ = false;
    justShowInters = true;
    Attribution::TrackEvent("af_ad_view", "");
}

void Orvo_AdManager::RestartJustShownClear() {
    // Lowered before the timer starts, because ClearJustShownLater leaves justShowInters set while
    // an advert is on screen.
    advertOnScreen_ = false;
    StartCoroutine(ClearJustShownLater(advertsOpened_));
}

// Cleared a moment after a close, unless another advert has opened since.
engine::Routine Orvo_AdManager::ClearJustShownLater(int openedCount) {
    co_await engine::WaitRealSeconds(kJustShownSeconds);
    // If advert 1 closes and advert 2 opens within the 2 seconds, the timer holds 1 while the
    // counter is 2, so the flag stays up until the timer of advert 2 ends.
    if (advertsOpened_ == openedCount && !advertOnScreen_) justShowInters = false;
}

// ---- requests ------------------------------------------------------------------

void Orvo_AdManager::RequestAds() {
    if (!ads) return;
    RequestBanner();
    ads->StartCoroutine(ads->RequestInterstitialLater());
}

engine::Routine Orvo_AdManager::RequestInterstitialLater() {
    co_await engine::WaitRealSeconds(DelayToShowInterstitial);
    // Checked after the wait, since an interstitial may have loaded meanwhile. Despite its name,
    // DelayToShowInterstitial delays this load request, not the showing.
    if (!IsInterstitialLoaded()) RequestIntertitial();
}

bool Orvo_AdManager::IsInternetConnection() {
    return engine::Device::Reachability() != engine::NetworkReachability::NotReachable;
}

// ---- store page ----------------------------------------------------------------

std::string Orvo_AdManager::GetRateLink() { return storeDetailsAddress + applicationId; }

void Orvo_AdManager::Rate() {
    const std::string link = GetRateLink();
    bool opened = false;
    Guarded("opening the store page", [&] { opened = engine::Device::OpenURL(link); });
    // Also reached when OpenURL throws, as opened is then still false; Guarded has already logged
    // the exception by that point.
    if (!opened) engine::Log::Warning("Ads: could not open the store page " + link);
}

// Restores the static state only. The ads pointer, the members of a live component and the stored
// ADS_DISABLED setting keep their values.
void Orvo_AdManager::Reset() {
    loseFocusFromOpenAds = false;
    openFocusAds = false;
    isClickedFocusAds = false;
    bannerShow = false;
    showNoneRewardedVideo = false;
    justShowInters = false;
    storeDetailsAddress = "https://play.google.com/store/apps/details?id=";
    applicationId = "com.hexpop.game";
    levelAllowsFocusAds = nullptr;
    placeBottomArea = nullptr;
    AdsOffForRun() = false;
    Clock() = nullptr;
}

}  // namespace hexpop
