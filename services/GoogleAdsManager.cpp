/*
 * Picks an ad provider, starts it and builds the units over it, once per manager. The factory is
 * shared by all managers and is read only while a network starts, so setting it later does not
 * change a running one.
 */
#include "services/GoogleAdsManager.h"

#include "engine/core/Log.h"
#include "services/BuiltInAdProvider.h"
#include "services/FireBaseController.h"

namespace hexpop {

namespace {

GoogleAdsManager::ProviderFactory& Factory() {
    static GoogleAdsManager::ProviderFactory factory;
    return factory;
}

}  // namespace

void GoogleAdsManager::SetProviderFactory(ProviderFactory factory) { Factory() = std::move(factory); }

GoogleAds& GoogleAdsManager::Init() {
    if (googleAds_) return *googleAds_;
    provider_ = Factory() ? Factory()() : nullptr;
    // Covers both an unset factory and one that returned null.
    if (!provider_) provider_ = std::make_unique<BuiltInAdProvider>();
    engine::Log::Info("Ads: " + provider_->NetworkName() + " " + provider_->Initialise());
    // Built last, because it keeps a reference to the provider and because a non-null googleAds_
    // marks the start as complete.
    googleAds_ = std::make_unique<GoogleAds>(*provider_, FireBaseController::admob_adaptive_ad_id_value,
                                             FireBaseController::admob_intertitial_ad_id_value,
                                             FireBaseController::admob_rewarded_ad_id_value);
    return *googleAds_;
}

}  // namespace hexpop
