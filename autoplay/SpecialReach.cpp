/*
 * Works out which occupied cells a special reaches, reading the snapshot without changing it. The
 * row, ring and arrow searches generate coordinates freely and let one shared filter drop those
 * that are off the board or empty.
 */
#include "autoplay/SpecialReach.h"

#include <algorithm>

#include "bubble/BubbleEffect.h"
#include "foundation/GameDefine.h"

namespace autoplay::special_reach {
namespace {

using hexpop::BubbleType;
using hexpop::Vec2;

void TakeIfOccupied(const BoardSnapshot& board, int r, int c, std::vector<Vec2>& out) {
    if (board.Inside(r, c) && board.At(r, c).occupied) out.push_back({r, c});
}

// The last usable column of a row: odd rows are one cell shorter.
int LastColumn(const BoardSnapshot& board, int r) { return board.cols() - 1 - (r % 2); }

}  // namespace

bool IsArrow(BubbleType type) {
    return type == BubbleType::ArrowLeft || type == BubbleType::ArrowRight || type == BubbleType::ArrowLeftTop ||
           type == BubbleType::ArrowRightTop;
}

std::vector<Vec2> FlashRow(const BoardSnapshot& board, int r, int c) {
    std::vector<Vec2> out;
    // Walks outwards from both sides and goes on until both have left the board. With 11 columns
    // and c at 2, the left side ends after column 0 while the right side continues to 10.
    for (int left = c - 1, right = c + 1; left >= 0 || right < board.cols(); --left, ++right) {
        TakeIfOccupied(board, r, left, out);
        TakeIfOccupied(board, r, right, out);
    }
    return out;
}

std::vector<Vec2> Rings(const BoardSnapshot& board, int r, int c, int rings) {
    using hexpop::BubbleEffect;
    std::vector<Vec2> out;
    // Column offsets depend on whether the row is even or odd, because odd rows are shifted. One
    // ring uses the first six table entries, so their order matters.
    const auto& dc = (r % 2 == 0) ? BubbleEffect::lc1_FireBomb : BubbleEffect::lc2_FireBomb;
    const size_t cells = rings >= 2 ? BubbleEffect::lr_FireBomb.size() : 6;
    for (size_t i = 0; i < cells; ++i) TakeIfOccupied(board, r + BubbleEffect::lr_FireBomb[i], c + dc[i], out);
    return out;
}

std::vector<Vec2> ColourSet(const BoardSnapshot& board, hexpop::BubbleColor colour) {
    std::vector<Vec2> out;
    // Without this, None would match bubbles that merely lack a second colour.
    if (colour == hexpop::BubbleColor::None) return out;
    for (int r = board.TopVisibleRow(); r <= board.LowestRow(); ++r) {
        for (int c = 0; c < board.cols(); ++c) {
            const auto& b = board.At(r, c);
            if (b.occupied && (b.color == colour || b.twoColor == colour)) out.push_back({r, c});
        }
    }
    return out;
}

std::vector<Vec2> ArrowLine(const BoardSnapshot& board, BubbleType type, int r, int c) {
    std::vector<Vec2> out;
    const int last = LastColumn(board, r);
    const int top = std::max(0, board.LowestRow() - hexpop::GameDefine::MAX_BOTTOM_ROW -
                                    hexpop::GameDefine::ADDITION_BOTTOM_ROW);
    // The diagonals stop at the top of what the player sees.
    auto diagonalCell = [&](int row, int col) {
        // With top at 8, row 9 is the last one taken; with top at 0, row 0 is included as well.
        if (row >= 0 && (top == 0 || row > top)) TakeIfOccupied(board, row, col, out);
    };
    switch (type) {
        case BubbleType::ArrowLeft:
            if (c - 1 >= 1) {
                for (int col = c - 1; col >= 0; --col) TakeIfOccupied(board, r, col, out);
            }
            break;
        case BubbleType::ArrowRight:
            if (c + 1 < last) {
                for (int col = c + 1; col <= last; ++col) TakeIfOccupied(board, r, col, out);
            }
            break;
        case BubbleType::ArrowLeftTop: {
            // Counts half cells to the left edge, since a step up shifts the line by half a cell.
            // From row 5, column 3, n is 7, and the line passes row 4 column 3, row 3 column 2,
            // row 2 column 2.
            const int n = 2 * c + (r % 2);
            for (int k = 1; k <= n; ++k) diagonalCell(r - k, (n - k) / 2);
            break;
        }
        case BubbleType::ArrowRightTop: {
            // The same count towards the right edge, with columns taken back from the end of the
            // row reached. With 11 columns, row 5, column 7, last is 9 and n is 5, giving row 4
            // column 8, row 3 column 8, row 2 column 9.
            const int n = 2 * (last - c) + (r % 2);
            for (int k = 1; k <= n; ++k) {
                if (r - k >= 0) diagonalCell(r - k, LastColumn(board, r - k) - (n - k) / 2);
            }
            break;
        }
        default:
            break;
    }
    return out;
}

}  // namespace autoplay::special_reach
