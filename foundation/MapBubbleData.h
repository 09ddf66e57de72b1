#pragma once

namespace hexpop {

// One cell of a level file. A default cell is empty: no element of the file named it.
struct MapBubbleData {
    int bID = 0;           // bubble catalogue ID
    int item = 0;          // item catalogue ID, 0 for none
    int randomGiftID = 0;  // kept from the file, unused by the game
    bool isValid = false;  // an element filled this cell

    constexpr bool operator==(const MapBubbleData&) const = default;
};

}  // namespace hexpop
