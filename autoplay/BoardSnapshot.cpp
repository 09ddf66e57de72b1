/*
 * Stores the board as one flat, row-by-row array of cells and answers questions about which rows
 * are filled. Row 0 is the top and row numbers grow downwards.
 */
#include "autoplay/BoardSnapshot.h"

#include <algorithm>

#include "foundation/GameDefine.h"

namespace autoplay {

// Negative sizes become an empty board. The array size is computed from the members, so they must
// stay declared before it.
BoardSnapshot::BoardSnapshot(int rows, int cols)
    : rows_(rows > 0 ? rows : 0), cols_(cols > 0 ? cols : 0), cells_(static_cast<size_t>(rows_ * cols_)) {}

// Leaves the second colour and the switch flag as they were; the caller sets those.
void BoardSnapshot::Set(int r, int c, hexpop::BubbleType type, hexpop::BubbleColor color, bool anchor) {
    if (!Inside(r, c)) return;
    Cell& cell = At(r, c);
    cell.occupied = true;
    cell.type = type;
    cell.color = color;
    cell.anchor = anchor;
}

int BoardSnapshot::LowestRow() const {
    for (int r = rows_ - 1; r >= 0; --r) {
        for (int c = 0; c < cols_; ++c) {
            if (At(r, c).occupied) return r;
        }
    }
    return -1;
}

// The clamp gives 0 for an empty board and for one whose lowest row is not past MAX_BOTTOM_ROW.
int BoardSnapshot::TopVisibleRow() const {
    return std::max(0, LowestRow() - hexpop::GameDefine::MAX_BOTTOM_ROW);
}

int BoardSnapshot::Count() const {
    int n = 0;
    for (const Cell& cell : cells_) n += cell.occupied ? 1 : 0;
    return n;
}

}  // namespace autoplay
