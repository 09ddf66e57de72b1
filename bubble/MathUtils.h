#pragma once
#include <array>
#include <vector>

#include "engine/core/Vector.h"
#include "foundation/GameDefine.h"
#include "foundation/GameEnums.h"
#include "foundation/MapBubbleData.h"
#include "foundation/Vec2.h"

namespace hexpop {

// Sorting of bubble and item kinds into the classes the board rules talk about, the
// reference cells of the multi-cell kind, grid growth, and the resolution of a level's
// random colours (which also fixes the level's colour set).
class MathUtils {
public:
    MathUtils() = delete;

    // Neighbour offsets in the board's fixed order: below-left, below-right, left, right,
    // above-left, above-right. lC1 is for even rows, lC2 for odd rows.
    static constexpr std::array<int, 6> lR{1, 1, 0, 0, -1, -1};
    static constexpr std::array<int, 6> lC1{-1, 0, -1, 1, -1, 0};
    static constexpr std::array<int, 6> lC2{0, 1, -1, 1, 0, 1};

    // The level's colour set (colour numbers), written by ConverRandomColor.
    static inline std::vector<int> globalListColors;

    // --- kind predicates ---------------------------------------------------------
    static bool IsColorBubble(BubbleType type);
    static bool IsNormalColorBubble(BubbleType type);
    static bool CanSelectedByRainbow(BubbleType type);
    static bool IsSpecialBubble(BubbleType type);
    static bool IsBubbleBreakToBubble(BubbleType type);
    static bool IsMultiGridBubble(BubbleType type);

    // --- item kind predicates (on the kind; the board's Item objects wrap these) --------
    static bool IsIceItem(ItemType type);
    static bool IsCrabItem(ItemType type);
    static bool IsFrogItem(ItemType type);
    static bool IsBatItem(ItemType type);
    static bool IsMovingItem(ItemType type);  // bat, crab or frog
    static bool IsGrassItem(ItemType type);
    static bool IsSwitchItem(ItemType type);  // SwitchOff or SwitchOn

    // --- colour tests ------------------------------------------------------------------
    static bool IsSimilarColorBubble(BubbleColor color1, BubbleColor color2);
    // Against a bubble of colour `bubbleColor` whose second colour (TwoColor kind) is
    // `twoColor`: never true for None.
    static bool IsSimilarColorBubble(BubbleColor color, BubbleColor bubbleColor, BubbleColor twoColor);

    // Catalogue ID of the plain bubble underneath a spit bubble; 0 for other kinds.
    static int GetNormalBubbleID(BubbleType bubbleType, int ID);

    // Extra cells a bubble of `type` with its main cell at (r, c) occupies, whether or
    // not they lie inside the grid (the placed position averages them in).
    static std::vector<Vec2> GetRef(BubbleType type, int r, int c);
    // The same, keeping only cells inside a grid of `rows` x `cols`.
    static std::vector<Vec2> GetRefInGrid(BubbleType type, int r, int c, int rows, int cols);

    static bool IsInList(const Vec2& value, const std::vector<Vec2>& list);

    // Grows the board by one empty row at the bottom: `row` and GameDefine.ROW grow by
    // one, the old cells keep their addresses, the new row's cells are all usable and get
    // positions by the layout rule with the current MAP_TOP and scroll `mapY`.
    template <class Cell>
    static void AddBottomRow(int& row, int col, std::vector<std::vector<Cell>>& grid,
                             std::vector<std::vector<bool>>& gridPath,
                             std::vector<std::vector<engine::Vector2>>& localPos, float fixMapX, float mapY);

    // Resolves the random colours of a parsed level grid in place (first `row` rows,
    // first `col` columns) and fixes globalListColors. Empty cells are not looked at.
    static std::vector<std::vector<MapBubbleData>>& ConverRandomColor(
        std::vector<std::vector<MapBubbleData>>& bubbles, int row, int col);

    static void Reset() { globalListColors.clear(); }
};

template <class Cell>
void MathUtils::AddBottomRow(int& row, int col, std::vector<std::vector<Cell>>& grid,
                             std::vector<std::vector<bool>>& gridPath,
                             std::vector<std::vector<engine::Vector2>>& localPos, float fixMapX, float mapY) {
    row += 1;
    GameDefine::ROW = row;
    const auto rows = static_cast<std::size_t>(row);
    const auto cols = static_cast<std::size_t>(col);
    grid.resize(rows);
    gridPath.resize(rows);
    localPos.resize(rows);
    for (std::size_t r = 0; r < rows; ++r) {
        grid[r].resize(cols);
        gridPath[r].resize(cols, false);
        localPos[r].resize(cols);
    }
    const int r = row - 1;
    const float shift = (r % 2 == 0) ? 0.5f : 1.0f;
    const float y = GameDefine::MAP_TOP - mapY - GameDefine::ROW_HEIGHT * static_cast<float>(r);
    for (int j = 0; j < col; ++j) {
        grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(j)] = Cell{};
        localPos[static_cast<std::size_t>(r)][static_cast<std::size_t>(j)] =
            engine::Vector2(static_cast<float>(j) + shift + fixMapX, y);
        // Rows added during play are usable across their whole width, the last cell of
        // an odd row included, unlike the rows built with the level.
        gridPath[static_cast<std::size_t>(r)][static_cast<std::size_t>(j)] = true;
    }
}

}  // namespace hexpop
