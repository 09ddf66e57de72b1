/*
 * Tests the rules that sort bubbles by kind, match colours, find reference cells, add a row to the
 * board and settle the random parts of a level. The last group does most of the work: a grid of
 * IDs goes through ConverRandomColor, which gathers the level's colours in a shared static list
 * and rewrites IDs and items in place. The tests then read both the grid and that list, which
 * holds the result of the latest call. Draws come from the engine's random generator, so results
 * are checked as sets of allowed values or under a fixed seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "bubble/MathUtils.h"
#include "tests/foundation/FoundationTestSupport.h"

using namespace hexpop;

namespace {

using Grid = std::vector<std::vector<MapBubbleData>>;

// A level grid from rows of IDs; -1 leaves the cell empty.
Grid MakeGrid(const std::vector<std::vector<int>>& ids) {
    Grid grid;
    for (const auto& row : ids) {
        // Every row gets 11 cells whatever its input length. Cells without an ID keep their
        // default values, so they stay invalid and are no bubbles.
        std::vector<MapBubbleData> cells(11);
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (row[c] >= 0) cells[c] = MapBubbleData{row[c], 0, 0, true};
        }
        grid.push_back(cells);
    }
    return grid;
}

// Works on its own copy of the grid and returns it changed, but also replaces the shared colour
// list that InSet reads.
Grid Resolve(Grid grid) {
    MathUtils::ConverRandomColor(grid, static_cast<int>(grid.size()), 11);
    return grid;
}

bool InSet(int color) {
    const auto& set = MathUtils::globalListColors;
    return std::find(set.begin(), set.end(), color) != set.end();
}

struct MathUtilsTest : ::testing::Test {
    foundationtest::FreshGame fresh;
};

TEST_F(MathUtilsTest, NormalColourKindsAreTheColourKindsWithoutBuddiesAndMirror) {
    std::set<BubbleType> onlyColor;
    // The range runs past 42 on purpose, to show that the kinds from 43 to 46 are not colour
    // kinds.
    for (int t = 0; t <= 46; ++t) {
        auto type = static_cast<BubbleType>(t);
        EXPECT_TRUE(!MathUtils::IsNormalColorBubble(type) || MathUtils::IsColorBubble(type)) << t;
        if (MathUtils::IsColorBubble(type) && !MathUtils::IsNormalColorBubble(type)) onlyColor.insert(type);
        EXPECT_FALSE(t > 42 && MathUtils::IsColorBubble(type)) << t;
    }
    EXPECT_EQ(onlyColor, (std::set<BubbleType>{BubbleType::Buddy, BubbleType::RocketBuddy, BubbleType::Mirror}));
    EXPECT_FALSE(MathUtils::IsColorBubble(BubbleType::None));
    EXPECT_TRUE(MathUtils::IsSpecialBubble(BubbleType::Star));
    EXPECT_TRUE(MathUtils::IsBubbleBreakToBubble(BubbleType::Random));
    EXPECT_TRUE(MathUtils::CanSelectedByRainbow(BubbleType::ChangeBubble2));
    EXPECT_TRUE(MathUtils::IsMovingItem(ItemType::CrabType_2));
    EXPECT_FALSE(MathUtils::IsMovingItem(ItemType::RadnomCrab));
    EXPECT_FALSE(MathUtils::IsMovingItem(ItemType::Grass));
}

TEST_F(MathUtilsTest, ColourNoneNeverMatches) {
    EXPECT_FALSE(MathUtils::IsSimilarColorBubble(BubbleColor::None, BubbleColor::None, BubbleColor::None));
    EXPECT_TRUE(MathUtils::IsSimilarColorBubble(BubbleColor::Red, BubbleColor::Blue, BubbleColor::Red));
    // The first colour matches when it equals either of the other two, so Red fits Blue or Red but
    // not Blue or None.
    EXPECT_FALSE(MathUtils::IsSimilarColorBubble(BubbleColor::Red, BubbleColor::Blue, BubbleColor::None));
    // The form with two colours is a plain comparison, and there None does equal None.
    EXPECT_TRUE(MathUtils::IsSimilarColorBubble(BubbleColor::None, BubbleColor::None));
}

TEST_F(MathUtilsTest, SpitBubblesGiveThePlainBubbleOfTheirColour) {
    // The last digit carries the colour: 1304 gives 4 and 1336 gives 6. A Star gives 0 even though
    // its ID ends in 4, so the kind decides before the digit is used.
    EXPECT_EQ(MathUtils::GetNormalBubbleID(BubbleType::SpitLeft, 1304), 4);
    EXPECT_EQ(MathUtils::GetNormalBubbleID(BubbleType::SpitRight, 1336), 6);
    EXPECT_EQ(MathUtils::GetNormalBubbleID(BubbleType::Star, 1364), 0);
}

TEST_F(MathUtilsTest, TimePoisonReferencesTheTwoCellsBelow) {
    // Odd rows are shifted by half a cell, so the two cells below depend on the row. From (4, 3)
    // they are columns 3 and 2, from (5, 3) columns 3 and 4.
    EXPECT_EQ(MathUtils::GetRef(BubbleType::TimePoison, 4, 3), (std::vector<Vec2>{{5, 3}, {5, 2}}));
    EXPECT_EQ(MathUtils::GetRef(BubbleType::TimePoison, 5, 3), (std::vector<Vec2>{{6, 3}, {6, 4}}));
    EXPECT_TRUE(MathUtils::GetRef(BubbleType::Normal, 4, 3).empty());
    // In the grid only: off the left edge, off the right edge, below the last row.
    EXPECT_EQ(MathUtils::GetRefInGrid(BubbleType::TimePoison, 4, 0, 10, 11), (std::vector<Vec2>{{5, 0}}));
    EXPECT_EQ(MathUtils::GetRefInGrid(BubbleType::TimePoison, 5, 10, 10, 11), (std::vector<Vec2>{{6, 10}}));
    EXPECT_TRUE(MathUtils::GetRefInGrid(BubbleType::TimePoison, 9, 3, 10, 11).empty());
    EXPECT_TRUE(MathUtils::IsInList(Vec2(5, 2), MathUtils::GetRef(BubbleType::TimePoison, 4, 3)));
    // Row and column are swapped here, so a comparison that ignored their order would wrongly find
    // the cell.
    EXPECT_FALSE(MathUtils::IsInList(Vec2(2, 5), MathUtils::GetRef(BubbleType::TimePoison, 4, 3)));
}

TEST_F(MathUtilsTest, AddBottomRowKeepsOldCellsAndLaysOutAFullyUsableRow) {
    GameDefine::MAP_TOP = 13.75f;
    // Starting with two rows adds row index 2, an even one, and starting with three adds index 3,
    // an odd one. Both layouts are covered this way.
    for (int oldRows : {2, 3}) {
        int row = oldRows;
        std::vector<std::vector<int*>> grid(static_cast<std::size_t>(row), std::vector<int*>(11, nullptr));
        std::vector<std::vector<bool>> path(static_cast<std::size_t>(row), std::vector<bool>(11, false));
        std::vector<std::vector<engine::Vector2>> pos(static_cast<std::size_t>(row), std::vector<engine::Vector2>(11));
        int marker = 0;
        grid[1][4] = &marker;
        // A position the layout formula would not give, so recalculating old cells would show.
        pos[1][4] = {7, 7};

        MathUtils::AddBottomRow(row, 11, grid, path, pos, 0.25f, 1.5f);

        ASSERT_EQ(row, oldRows + 1);
        EXPECT_EQ(GameDefine::ROW, row);
        ASSERT_EQ(grid.size(), static_cast<std::size_t>(row));
        EXPECT_EQ(grid[1][4], &marker);
        EXPECT_EQ(pos[1][4], (engine::Vector2{7, 7}));
        EXPECT_FALSE(path[1][4]);
        const auto last = static_cast<std::size_t>(row - 1);
        // Even rows start half a cell in and odd rows a whole cell. With the x offset of 0.25,
        // column 0 lies at 0.75 in row 2 and at 1.25 in row 3.
        const float shift = (row - 1) % 2 == 0 ? 0.5f : 1.0f;
        for (std::size_t c = 0; c < 11; ++c) {
            EXPECT_TRUE(path[last][c]) << c;  // the last cell of an odd row too
            EXPECT_EQ(grid[last][c], nullptr);
            EXPECT_FLOAT_EQ(pos[last][c].x, static_cast<float>(c) + shift + 0.25f);
            EXPECT_FLOAT_EQ(pos[last][c].y, 13.75f - 1.5f - GameDefine::ROW_HEIGHT * static_cast<float>(row - 1));
        }
    }
}

TEST_F(MathUtilsTest, ALevelOfOnlyRandomBubblesPlaysWithThreeToFiveOfItsColours) {
    std::set<std::size_t> sizes;
    // Forty seeds are enough for each size from 3 to 5 to turn up at least once, which the last
    // check requires.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        Grid grid = Resolve(MakeGrid({{7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7}}));
        const auto& set = MathUtils::globalListColors;
        ASSERT_GE(set.size(), 3u);
        ASSERT_LE(set.size(), 5u);
        EXPECT_EQ(std::set<int>(set.begin(), set.end()).size(), set.size()) << "colours repeat";
        sizes.insert(set.size());
        for (const auto& row : grid) {
            for (const auto& cell : row) {
                // The second row has only ten bubbles, so its eleventh cell is invalid and exempt.
                // Every other cell must hold a plain colour from the level's list.
                EXPECT_TRUE(!cell.isValid || (cell.bID >= 0 && cell.bID <= 6 && InSet(cell.bID))) << cell.bID;
            }
        }
    }
    EXPECT_EQ(sizes, (std::set<std::size_t>{3, 4, 5}));
}

TEST_F(MathUtilsTest, FamilyMembersOfAbsentColoursTakeALevelColour) {
    // Plain Red and Green; family 10 with Blue (kept), Pink (absent: redrawn), Green (kept:
    // colour parts 0-3 never change) and random (always redrawn).
    Grid grid = Resolve(MakeGrid({{1, 3, 10, 14, 13, 17}}));
    EXPECT_EQ(MathUtils::globalListColors, (std::vector<int>{1, 3, 0}));  // order of discovery
    EXPECT_EQ(grid[0][2].bID, 10);
    EXPECT_EQ(grid[0][4].bID, 13);
    // Family 10 plus one of the level's colours 1, 3 and 0 gives 11, 13 or 10.
    EXPECT_TRUE(grid[0][3].bID == 10 || grid[0][3].bID == 11 || grid[0][3].bID == 13) << grid[0][3].bID;
    EXPECT_TRUE(grid[0][5].bID == 10 || grid[0][5].bID == 11 || grid[0][5].bID == 13) << grid[0][5].bID;
}

TEST_F(MathUtilsTest, ColourPartsFourToSixStayWhenTheColourIsInTheLevel) {
    // The plain bubbles put colours 4 and 5 in the list. 1314 and 85 end in those and stay, while
    // 1376 ends in 6, which is absent, and is drawn again as 1374 or 1375.
    Grid grid = Resolve(MakeGrid({{4, 5, 1314, 85, 1376}}));
    EXPECT_EQ(grid[0][2].bID, 1314);
    EXPECT_EQ(grid[0][3].bID, 85);
    EXPECT_TRUE(grid[0][4].bID == 1374 || grid[0][4].bID == 1375) << grid[0][4].bID;
}

TEST_F(MathUtilsTest, OnlyTheFirstThreeFamilyColoursAndGreenOf1380AreDiscovered) {
    Grid grid = Resolve(MakeGrid({{1312, 1383, 1313, 1384, 1385, 1386, 1387}}));
    // 1312 brings colour 2 and 1383 brings 3. The later members add nothing, so the list ends
    // there.
    EXPECT_EQ(MathUtils::globalListColors, (std::vector<int>{2, 3}));
    EXPECT_EQ(grid[0][2].bID, 1313);
    // 1384..1387 are drawn again whatever the set holds.
    for (std::size_t c = 3; c < 7; ++c) EXPECT_TRUE(grid[0][c].bID == 1382 || grid[0][c].bID == 1383) << c;
}

TEST_F(MathUtilsTest, AliasesLateRandomsAndRandomItemsResolve) {
    Grid grid = MakeGrid({{2, 135, 171, 7, 128}});
    // Item 10 becomes one of 7 to 9 and item 5 becomes 3 or 4. Item 6 on bubble 128 is left as it
    // is.
    grid[0][0].item = 10;
    grid[0][1].item = 5;
    grid[0][4].item = 6;
    grid = Resolve(grid);
    EXPECT_EQ(MathUtils::globalListColors, (std::vector<int>{2}));  // 135 adds nothing
    // 135 is another name for 131. The random IDs 171 and 7 can both only become 2, the one colour
    // in the list.
    EXPECT_EQ(grid[0][1].bID, 131);
    EXPECT_EQ(grid[0][2].bID, 2);
    EXPECT_EQ(grid[0][3].bID, 2);
    EXPECT_EQ(grid[0][4].bID, 128);
    EXPECT_TRUE(grid[0][0].item >= 7 && grid[0][0].item <= 9) << grid[0][0].item;
    EXPECT_TRUE(grid[0][1].item == 3 || grid[0][1].item == 4) << grid[0][1].item;
    EXPECT_EQ(grid[0][4].item, 6);
}

TEST_F(MathUtilsTest, EmptyCellsAreNotSeenAsBlueBubbles) {
    // Every untouched cell holds ID 0; only the one Red bubble may decide the colours.
    Grid grid = Resolve(MakeGrid({{-1, 1, -1, 7}, {-1, -1, 7}}));
    EXPECT_EQ(MathUtils::globalListColors, (std::vector<int>{1}));
    EXPECT_EQ(grid[0][3].bID, 1);
    EXPECT_EQ(grid[1][2].bID, 1);
    // An empty cell must come out unchanged: still invalid and still with ID 0.
    EXPECT_FALSE(grid[0][0].isValid);
    EXPECT_EQ(grid[0][0].bID, 0);
}

TEST_F(MathUtilsTest, TheSameSeedResolvesTheSameLevel) {
    auto once = [] {
        // The generator is set back inside the lambda, so both runs draw the same numbers. The
        // whole grids are then compared, items included.
        engine::Random::InitState(77);
        Grid grid = MakeGrid({{7, 7, 7, 17, 1387, 171}, {7, 1366, 7}});
        grid[1][0].item = 10;
        return Resolve(grid);
    };
    EXPECT_EQ(once(), once());
}

TEST_F(MathUtilsTest, ShortOrRaggedGridsAreWalkedOnlyWhereTheyExist) {
    Grid grid = MakeGrid({{7, 7}});
    grid[0].resize(3);
    // Five rows of twenty columns are claimed for a grid of one row and three cells. The walk has
    // to stop at the real sizes and still choose at least three colours from the two random
    // bubbles.
    MathUtils::ConverRandomColor(grid, 5, 20);  // claims more than there is
    EXPECT_GE(MathUtils::globalListColors.size(), 3u);
}

}  // namespace
