/*
 * Picks the colour of the next shot: BoardColors filters the catalogue by the board's counts, Draw
 * takes one at random, and Next redraws until it differs from the last one served.
 */
#include "shooter/ShotColorPicker.h"

#include "engine/core/Random.h"
#include "foundation/BubbleManager.h"

namespace hexpop {

std::vector<BubbleColor> ShotColorPicker::BoardColors(const BubbleManager& bubbleManager) {
    BubbleManager::ColorCounts counts{};
    if (bubbleManager.gameControl) counts = bubbleManager.gameControl();
    std::vector<BubbleColor> present;
    for (BubbleColor color : bubbleManager.bubbleColors) {
        auto index = static_cast<std::size_t>(color);
        // A colour whose value lies beyond the counts is skipped.
        if (index < counts.size() && counts[index] > 0) present.push_back(color);
    }
    return present;
}

BubbleColor ShotColorPicker::Draw(const std::vector<BubbleColor>& boardColors) {
    if (boardColors.empty()) return BubbleColor::Blue;
    return boardColors[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(boardColors.size())))];
}

BubbleColor ShotColorPicker::Next(std::vector<BubbleColor>& colorHistory, const std::vector<BubbleColor>& boardColors) {
    colorHistory.push_back(Draw(boardColors));
    // With a single colour a redraw could never differ, so the repeat stands. Otherwise a history
    // of Red, Red redraws its second entry until it changes.
    if (colorHistory.size() > 1 && boardColors.size() > 1) {
        while (colorHistory[0] == colorHistory[1]) colorHistory[1] = Draw(boardColors);
    }
    BubbleColor served = colorHistory.back();
    if (colorHistory.size() > 1) colorHistory.erase(colorHistory.begin());
    return served;
}

}  // namespace hexpop
