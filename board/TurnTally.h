#pragma once
#include <map>
#include <tuple>
#include <vector>

#include "foundation/GameEnums.h"
#include "foundation/Vec2.h"

namespace hexpop {

// Why a bubble left the grid.
enum class RemovalReason { Burst, Dropped, Effect };

// What one turn did to the board: the bubbles that left it, by reason, kind and colour,
// and the bubbles whose kind or colour changed in place. Fed only by the grid's one way
// out and its one in-place change, so nothing that changes the board escapes it; whoever
// follows the turns clears it when a turn starts.
class TurnTally {
public:
    struct Key {
        RemovalReason reason;
        BubbleType type;
        BubbleColor color;
        auto operator<=>(const Key&) const = default;
    };
    struct Conversion {
        Vec2 cell;
        BubbleType fromType;
        BubbleColor fromColor;
        BubbleType toType;
        BubbleColor toColor;
    };

    void Removed(BubbleType type, BubbleColor color, RemovalReason reason) { ++removed_[{reason, type, color}]; }
    // Records the change only when the kind or the colour differs.
    void Switched(Vec2 cell, BubbleType fromType, BubbleColor fromColor, BubbleType toType, BubbleColor toColor);
    void Clear();

    // Counts in a fixed order: reason, then kind, then colour.
    const std::map<Key, int>& removed() const { return removed_; }
    int Total(RemovalReason reason) const;
    // In the order they happened.
    const std::vector<Conversion>& conversions() const { return conversions_; }

private:
    std::map<Key, int> removed_;
    std::vector<Conversion> conversions_;
};

}  // namespace hexpop
