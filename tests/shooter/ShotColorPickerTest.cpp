/*
 * Checks how the next shot's colour is drawn from the colours on the board, and how those colours
 * are collected from the bubble counts. Next takes the caller's history and updates it, so draws
 * that belong together must share one vector. Seeding the random generator first makes the draws
 * repeatable.
 */
#include "shooter/ShotColorPicker.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "foundation/BubbleManager.h"

namespace hexpop {
namespace {

using C = BubbleColor;

TEST(ShotColorPicker, ConsecutiveRandomColoursDifferWithTwoOrMoreOnTheBoard) {
    struct Case {
        uint32_t seed;
        std::vector<C> board;
    } cases[] = {{1, {C::Red, C::Blue}},
                 {7, {C::Red, C::Blue}},
                 {42, {C::Blue, C::Red, C::Yellow}},
                 {99, {C::Green, C::Pink, C::Purple, C::Brown, C::Blue}}};
    for (const Case& c : cases) {
        engine::Random::InitState(c.seed);
        std::vector<C> history;
        // Drawn outside the loop so that the first comparison already has a colour to differ from.
        C previous = ShotColorPicker::Next(history, c.board);
        // Indexed by the colour's enum value.
        std::vector<int> seen(8, 0);
        for (int i = 0; i < 300; ++i) {
            C next = ShotColorPicker::Next(history, c.board);
            EXPECT_NE(next, previous) << "seed " << c.seed << " draw " << i;
            EXPECT_NE(std::find(c.board.begin(), c.board.end(), next), c.board.end());
            ++seen[static_cast<int>(next)];
            previous = next;
            // Only the latest colour is remembered, however many draws there are.
            EXPECT_EQ(history.size(), 1u);
        }
        // No colour may be starved by the rule against repeats.
        for (C colour : c.board) EXPECT_GT(seen[static_cast<int>(colour)], 0) << "seed " << c.seed;
    }
}

TEST(ShotColorPicker, OneColourRepeatsAndNoColourGivesBlue) {
    engine::Random::InitState(3);
    std::vector<C> history;
    // With a single choice the rule against repeats has to give way.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ShotColorPicker::Next(history, {C::Pink}), C::Pink);
    history.clear();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ShotColorPicker::Next(history, {}), C::Blue);
}

TEST(ShotColorPicker, SameSeedSameColours) {
    std::vector<C> board{C::Red, C::Yellow, C::Green};
    std::vector<C> first, second;
    // Both runs seed anew and start with an empty history; a leftover entry would rule out a
    // colour.
    for (std::vector<C>* run : {&first, &second}) {
        engine::Random::InitState(2024);
        std::vector<C> history;
        for (int i = 0; i < 30; ++i) run->push_back(ShotColorPicker::Next(history, board));
    }
    EXPECT_EQ(first, second);
}

TEST(ShotColorPicker, BoardColoursFollowTheCatalogueOrder) {
    BubbleManager catalogue;
    catalogue.bubbleColors = {C::Blue, C::Red, C::Yellow, C::Green, C::Pink, C::Purple, C::Brown};
    // No count source is set yet, which gives an empty list.
    EXPECT_TRUE(ShotColorPicker::BoardColors(catalogue).empty());
    catalogue.gameControl = [] {
        BubbleManager::ColorCounts counts{};
        counts[static_cast<int>(C::Brown)] = 2;
        counts[static_cast<int>(C::Red)] = 1;
        return counts;
    };
    // Red comes first although Brown has more bubbles: the order is that of bubbleColors, and
    // colours with a count of zero are left out.
    EXPECT_EQ(ShotColorPicker::BoardColors(catalogue), (std::vector<C>{C::Red, C::Brown}));
}

}  // namespace
}  // namespace hexpop
