#pragma once
#include <functional>
#include <memory>
#include <string>

#include "services/AdProvider.h"
#include "services/GoogleAds.h"

namespace hexpop {

// Starts the ad network once and holds the three units. The unit identifiers come
// from the remote configuration (FireBaseController's admob_*_ad_id values) as they
// stand when the network starts.
class GoogleAdsManager {
public:
    using ProviderFactory = std::function<std::unique_ptr<AdProvider>()>;

    enum class BannerPosition { Bottom };
    static constexpr BannerPosition bannerPosition = BannerPosition::Bottom;

    // The provider the next started network uses (tests give a fake one); empty
    // restores the built-in provider.
    static void SetProviderFactory(ProviderFactory factory);

    // Starts the network on the first call; later calls only return the units.
    GoogleAds& Init();
    bool isInitGoogleAdmob() const { return googleAds_ != nullptr; }
    GoogleAds* googleAds() const { return googleAds_.get(); }
    AdProvider* provider() const { return provider_.get(); }

private:
    std::unique_ptr<AdProvider> provider_;
    std::unique_ptr<GoogleAds> googleAds_;
};

}  // namespace hexpop
