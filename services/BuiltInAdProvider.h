#pragma once
#include <functional>

#include "services/AdProvider.h"

namespace hexpop {

// The game's own "network": its interstitials and rewarded videos are cards of the
// game's own promotion shown on the advert panel (ui/AdvertPanel), with a countdown
// and a close button. It earns nothing, so it never reports paid revenue, and it has
// no banner: a banner request fails and the bottom of the screen stays the game's.
// A unit loads only while the advert panel exists.
class BuiltInAdProvider : public AdProvider {
public:
    std::string NetworkName() const override { return "hexpop"; }
    std::string Initialise() override { return "ready (the game's own adverts)"; }

    void LoadBanner(const std::string& unitId, float widthInPoints, AdUnitEvents events) override;
    void ShowBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    float BannerHeightInPixels() const override { return 0.0f; }

    void LoadInterstitial(const std::string& unitId, AdUnitEvents events) override;
    void ShowInterstitial() override;

    void LoadRewarded(const std::string& unitId, AdUnitEvents events) override;
    void ShowRewarded(std::function<void()> onEarned) override;

private:
    static void Load(AdUnitEvents& unit, AdUnitEvents events);

    AdUnitEvents interstitial_;
    AdUnitEvents rewarded_;
};

}  // namespace hexpop
