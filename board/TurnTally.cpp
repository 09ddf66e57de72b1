/*
 * Counts removals per key in an ordered map and appends changes in place to a list; the two live
 * and are emptied together.
 */
#include "board/TurnTally.h"

namespace hexpop {

void TurnTally::Switched(Vec2 cell, BubbleType fromType, BubbleColor fromColor, BubbleType toType,
                         BubbleColor toColor) {
    if (fromType == toType && fromColor == toColor) return;
    conversions_.push_back({cell, fromType, fromColor, toType, toColor});
}

void TurnTally::Clear() {
    removed_.clear();
    conversions_.clear();
}

int TurnTally::Total(RemovalReason reason) const {
    int total = 0;
    for (const auto& [key, count] : removed_) {
        // A reason spans many keys, one per kind and colour.
        if (key.reason == reason) total += count;
    }
    return total;
}

}  // namespace hexpop
