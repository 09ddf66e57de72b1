/*
 * Turns requests for a banner, an interstitial and a rewarded video into provider calls, and the
 * provider's callbacks back into public events. Load, failure and close callbacks update the
 * unit's loaded flag before they raise the event, so a handler sees the new state. The show
 * methods do not check the loaded flags; that decision stays with the caller.
 */
#include "services/GoogleAds.h"

#include <utility>

namespace hexpop {

namespace {

// Calls an event that may not be connected.
template <class Event, class... Args>
void Raise(const Event& event, Args&&... args) {
    // Calling an empty std::function throws std::bad_function_call, so events nobody has set are
    // skipped here.
    if (event) event(std::forward<Args>(args)...);
}

}  // namespace

GoogleAds::GoogleAds(AdProvider& provider, std::string bannerId, std::string interstitialId, std::string videorewardId)
    : _bannerId(std::move(bannerId)),
      _interstitialId(std::move(interstitialId)),
      _videorewardId(std::move(videorewardId)),
      provider_(provider),
      network_(provider.NetworkName()) {}

void GoogleAds::RequestBanner(float widthInPoints) {
    // Cleared until the provider reports, so BannerHeightInPixels returns 0 while a new banner
    // loads.
    isbannerLoaded = false;
    AdUnitEvents events;
    events.onLoaded = [this] {
        isbannerLoaded = true;
        Raise(OnBannerLoaded);
    };
    events.onFailedToLoad = [this](const std::string& error) {
        isbannerLoaded = false;
        Raise(OnAdFailedToLoad, error);
    };
    events.onClicked = [this] { Raise(OnBannerClicked); };
    events.onPaid = [this](const AdValue& value) { Raise(OnPaid, value); };
    provider_.LoadBanner(_bannerId, widthInPoints, std::move(events));
}

void GoogleAds::ShowBanner() {
    provider_.ShowBanner();
    isbannerOnShow = true;
}

void GoogleAds::HideBanner() {
    provider_.HideBanner();
    isbannerOnShow = false;
}

void GoogleAds::DestroyBanner() {
    provider_.DestroyBanner();
    isbannerLoaded = false;
    isbannerOnShow = false;
}

float GoogleAds::BannerHeightInPixels() const { return isbannerLoaded ? provider_.BannerHeightInPixels() : 0.0f; }

// The callbacks keep references to the flag and the handlers, not copies, so a handler assigned
// after the request is still the one called. Pass members only: a lambda given here would become a
// temporary std::function and leave a dangling reference.
AdUnitEvents GoogleAds::FullScreenEvents(bool& loaded, const std::function<void()>& onLoaded,
                                         const std::function<void(const std::string&)>& onFailed,
                                         const std::function<void()>& onOpening, const std::function<void()>& onClosed) {
    AdUnitEvents events;
    events.onLoaded = [&loaded, &onLoaded] {
        loaded = true;
        Raise(onLoaded);
    };
    events.onFailedToLoad = [&loaded, &onFailed](const std::string& error) {
        loaded = false;
        Raise(onFailed, error);
    };
    events.onOpened = [&onOpening] { Raise(onOpening); };
    events.onClosed = [&loaded, &onClosed] {
        // Cleared before the event, so a handler that requests the next advert does not have its
        // new loaded flag wiped afterwards.
        loaded = false;
        Raise(onClosed);
    };
    events.onPaid = [this](const AdValue& value) { Raise(OnPaid, value); };
    return events;
}

void GoogleAds::RequestInterstitial() {
    provider_.LoadInterstitial(_interstitialId, FullScreenEvents(isInterstitialLoaded, OnInterstitialLoaded,
                                                                 OnInterstitialAdFailedToLoad, OnInterstitialOpening,
                                                                 OnInterstitialClosed));
}

void GoogleAds::ShowInterstitial() {
    // Cleared before the provider call, so anything the provider reports from inside that call is
    // not overwritten.
    isInterstitialLoaded = false;
    provider_.ShowInterstitial();
}

void GoogleAds::RequestRewarded() {
    provider_.LoadRewarded(_videorewardId, FullScreenEvents(isVideoLoaded, OnVideoLoaded, OnVideoFailedToLoad,
                                                            OnVideoOpening, OnVideoClosed));
}

void GoogleAds::ShowRewarded(std::function<void()> onEarned) {
    isVideoLoaded = false;
    provider_.ShowRewarded(std::move(onEarned));
}

}  // namespace hexpop
