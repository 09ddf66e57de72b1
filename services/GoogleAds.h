#pragma once
#include <functional>
#include <string>

#include "services/AdProvider.h"

namespace hexpop {

// The three ad units over one provider: it loads and shows them, keeps their loaded
// flags and passes the provider's reports on through its events. It decides nothing.
class GoogleAds {
public:
    GoogleAds(AdProvider& provider, std::string bannerId, std::string interstitialId, std::string videorewardId);

    std::string _bannerId;
    std::string _interstitialId;
    std::string _videorewardId;

    // Banner.
    std::function<void(const std::string&)> OnAdFailedToLoad;
    std::function<void()> OnBannerLoaded;
    std::function<void()> OnBannerClicked;
    // Interstitial.
    std::function<void(const std::string&)> OnInterstitialAdFailedToLoad;
    std::function<void()> OnInterstitialLoaded;
    std::function<void()> OnInterstitialClosed;
    std::function<void()> OnInterstitialOpening;
    // Rewarded video.
    std::function<void(const std::string&)> OnVideoFailedToLoad;
    std::function<void()> OnVideoLoaded;
    std::function<void()> OnVideoOpening;
    std::function<void()> OnVideoClosed;
    // Paid revenue of any unit.
    std::function<void(const AdValue&)> OnPaid;

    bool isbannerLoaded = false;
    bool isbannerOnShow = false;
    bool isShowOnLoaded = false;  // show the banner as soon as it has loaded
    bool isInterstitialLoaded = false;
    bool isVideoLoaded = false;
    bool isReloadBanner = false;
    bool isReloadIntertitial = false;

    const std::string& NetworkName() const { return network_; }

    void RequestBanner(float widthInPoints);
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    float BannerHeightInPixels() const;

    void RequestInterstitial();
    // The loaded flag drops as it shows: a unit is shown once.
    void ShowInterstitial();

    void RequestRewarded();
    void ShowRewarded(std::function<void()> onEarned);

private:
    // The callbacks of an interstitial or a video: they keep the unit's loaded flag and
    // raise the unit's events (members of this object, which outlives the provider's calls).
    AdUnitEvents FullScreenEvents(bool& loaded, const std::function<void()>& onLoaded,
                                  const std::function<void(const std::string&)>& onFailed,
                                  const std::function<void()>& onOpening, const std::function<void()>& onClosed);

    AdProvider& provider_;
    std::string network_;
};

}  // namespace hexpop
