#pragma once

namespace hexpop {

// The names adverts are requested under; analytics reports them as they stand.
struct AdPlacement {
    // Interstitials.
    static constexpr const char* GameWin_Continue = "GameWin_Continue";
    static constexpr const char* BtnQuitLevel = "BtnQuitLevel";
    static constexpr const char* OnFocus = "OnFocus";
    static constexpr const char* OnStartApp = "OnStartApp";
    // Rewarded videos.
    static constexpr const char* OutOfMove = "OutOfMove";
    static constexpr const char* AddMoreLive = "AddMoreLive";
    // Either kind.
    static constexpr const char* UseAdsBooster = "UseAdsBooster";
    static constexpr const char* OpenChest_SelectLevel = "OpenChest_SelectLevel";
};

}  // namespace hexpop
