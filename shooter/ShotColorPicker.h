#pragma once
#include <vector>

#include "foundation/GameEnums.h"

namespace hexpop {

class BubbleManager;

// How the launcher picks the colour of a freely chosen shot: among the colours still on
// the bottom rows of the board, never the same random colour twice in a row while the
// board has two or more colours.
class ShotColorPicker {
public:
    ShotColorPicker() = delete;

    // The colours whose count on the board is above 0, in the catalogue's colour order.
    // The catalogue's colour source recounts the board first.
    static std::vector<BubbleColor> BoardColors(const BubbleManager& bubbleManager);

    // A uniform draw from the list; Blue for an empty list.
    static BubbleColor Draw(const std::vector<BubbleColor>& boardColors);

    // The no-repeat rule. `colorHistory` keeps the last colour served between calls;
    // scripted colours never enter it.
    static BubbleColor Next(std::vector<BubbleColor>& colorHistory, const std::vector<BubbleColor>& boardColors);
};

}  // namespace hexpop
