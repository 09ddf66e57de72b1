#pragma once
#include <cstddef>
#include <vector>

#include "bubble/MathUtils.h"
#include "foundation/GameEnums.h"
#include "foundation/Vec2.h"

namespace autoplay {

// A copy of what the bot needs to know about the board: which cells are taken, by which
// kind and colour, and which bubbles hold themselves up. The bot tries shots on copies of
// it; the board itself is only read to make one.
class BoardSnapshot {
public:
    struct Cell {
        bool occupied = false;
        hexpop::BubbleType type = hexpop::BubbleType::Normal;
        hexpop::BubbleColor color = hexpop::BubbleColor::None;
        bool anchor = false;  // hangs by itself (row 0 always does)
        hexpop::BubbleColor twoColor = hexpop::BubbleColor::None;  // a TwoColor's second colour
        bool switchedOff = false;  // carries a switch that is off: a Flash under it does not fire
    };

    BoardSnapshot() = default;
    BoardSnapshot(int rows, int cols);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool Inside(int r, int c) const { return r >= 0 && r < rows_ && c >= 0 && c < cols_; }
    // Inside and usable: the last column of an odd row never holds a bubble.
    bool Usable(int r, int c) const { return Inside(r, c) && !(r % 2 == 1 && c == cols_ - 1); }
    Cell& At(int r, int c) { return cells_[static_cast<std::size_t>(r * cols_ + c)]; }
    const Cell& At(int r, int c) const { return cells_[static_cast<std::size_t>(r * cols_ + c)]; }
    void Set(int r, int c, hexpop::BubbleType type, hexpop::BubbleColor color, bool anchor = false);

    // The lowest row holding a bubble; -1 for an empty board.
    int LowestRow() const;
    // The rows the player sees, the ones area effects reach: the lowest occupied row and
    // the `MAX_BOTTOM_ROW` rows above it.
    int TopVisibleRow() const;
    int Count() const;

    // The six neighbours inside the grid, in the board's neighbour order.
    template <class F>
    void ForEachNeighbour(int r, int c, F&& visit) const;

private:
    int rows_ = 0;
    int cols_ = 0;
    std::vector<Cell> cells_;
};

// The board's own neighbour order: below left, below right, left, right, above left, above right.
template <class F>
void BoardSnapshot::ForEachNeighbour(int r, int c, F&& visit) const {
    const auto& dc = (r % 2 == 0) ? hexpop::MathUtils::lC1 : hexpop::MathUtils::lC2;
    for (size_t i = 0; i < 6; ++i) {
        int nr = r + hexpop::MathUtils::lR[i];
        int nc = c + dc[i];
        if (Inside(nr, nc)) visit(nr, nc);
    }
}

}  // namespace autoplay
