#pragma once
#include <functional>

namespace hexpop {

// What the level map and the map screen's popup layer ask of each other. The
// SelectLevel scene builder connects the two sides.
struct MapLinks {
    // Popup layer side: open the select-level popup of a level (from a button tap,
    // the end of the unlock animation, the return after a lost level).
    std::function<void(int level, bool doFadeIn)> showPopupSelectLevel;
    // Popup layer side: a popup is open or animating, so the map takes no drags or taps.
    std::function<bool()> isHaveAnyPopupOrAnimShow;
    // Map side: the avatar is walking to a newly unlocked level.
    std::function<bool()> avatarMoving;
    // Map side: the mode 1..3 of a level, from the map's mode data.
    std::function<int(int level)> gameModeOf;
};

}  // namespace hexpop
