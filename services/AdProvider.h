#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace hexpop {

// What one paid impression earned, as the ad network reports it.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currency;
    std::string precision;  // "Unknown", "Estimated", "PublisherProvided" or "Precise"
};

// The callbacks of one ad unit. Providers call them on the main thread; any may be
// left empty.
struct AdUnitEvents {
    std::function<void()> onLoaded;
    std::function<void(const std::string& error)> onFailedToLoad;
    std::function<void()> onOpened;
    std::function<void()> onClosed;
    std::function<void()> onClicked;
    std::function<void(const AdValue&)> onPaid;
};

// An ad network: loads and shows the three kinds of unit. The game's decisions (when,
// how often, which reward) live in Orvo_AdManager; a provider only does what it is told
// and reports back. Any call may throw; the caller guards every one.
class AdProvider {
public:
    virtual ~AdProvider() = default;

    // The network's name, reported with completed videos.
    virtual std::string NetworkName() const = 0;
    // Once, before any load; reports the state of the network.
    virtual std::string Initialise() = 0;

    // A banner anchored at the bottom, widthInPoints wide. Shown only on ShowBanner.
    virtual void LoadBanner(const std::string& unitId, float widthInPoints, AdUnitEvents events) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual float BannerHeightInPixels() const = 0;

    virtual void LoadInterstitial(const std::string& unitId, AdUnitEvents events) = 0;
    virtual void ShowInterstitial() = 0;

    // onEarned runs when the video was watched far enough to earn its reward; onClosed
    // of the unit's events follows either way.
    virtual void LoadRewarded(const std::string& unitId, AdUnitEvents events) = 0;
    virtual void ShowRewarded(std::function<void()> onEarned) = 0;
};

}  // namespace hexpop
