#pragma once
#include <string_view>

namespace hexpop {

// Advert views and clicks for an attribution service. No such service is connected to
// this game, so they are written to the log only ("Attribution: <event> <parameter>=").
class Attribution {
public:
    Attribution() = delete;
    static void TrackEvent(std::string_view name, std::string_view adRevenueType);
};

}  // namespace hexpop
