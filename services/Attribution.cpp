/*
 * Writes one info line to the log for each tracked advert event and sends nothing elsewhere.
 */
#include "services/Attribution.h"

#include <string>

#include "engine/core/Log.h"

namespace hexpop {

void Attribution::TrackEvent(std::string_view name, std::string_view adRevenueType) {
    engine::Log::Info("Attribution: " + std::string(name) + " af_adrev_ad_type=" + std::string(adRevenueType));
}

}  // namespace hexpop
