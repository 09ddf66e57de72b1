/*
 * Checks that the rule tables for bubble and item kinds are complete and agree with the enums,
 * their printed names, the loaded catalogue and each other. Two helpers walk the enum values by
 * number, and the tests look up a row for each value. Other tests go the opposite way, from
 * catalogue records or table rows to the rules they must satisfy.
 */
#include "board/kinds/KindTable.h"

#include <set>

#include <gtest/gtest.h>

#include "foundation/BubbleManager.h"
#include "foundation/EnumNames.h"

namespace {

using hexpop::BubbleType;
using hexpop::ItemType;
using hexpop::KindOf;

// Relies on the values running without gaps from 0 to StepBubble, with None outside that range. A
// kind added after StepBubble is not visited until the bound moves, but its row makes the size
// check below fail.
std::vector<BubbleType> EveryBubbleType() {
    std::vector<BubbleType> types;
    for (int v = 0; v <= static_cast<int>(BubbleType::StepBubble); ++v) types.push_back(static_cast<BubbleType>(v));
    types.push_back(BubbleType::None);
    return types;
}

// Here Grass is the upper bound and nothing is appended, so a new last item type means moving the
// bound.
std::vector<ItemType> EveryItemType() {
    std::vector<ItemType> types;
    for (int v = 0; v <= static_cast<int>(ItemType::Grass); ++v) types.push_back(static_cast<ItemType>(v));
    return types;
}

TEST(KindTable, EveryBubbleTypeHasItsOwnRowNamedAfterIt) {
    for (BubbleType type : EveryBubbleType()) {
        SCOPED_TRACE(hexpop::ToString(type));
        // Checked first because KindOf also answers for a type without a row, with a fallback.
        ASSERT_TRUE(hexpop::HasKindRow(type));
        EXPECT_EQ(KindOf(type).type, type);
        EXPECT_EQ(std::string_view(KindOf(type).name), hexpop::ToString(type));
    }
    EXPECT_EQ(hexpop::AllBubbleKinds().size(), EveryBubbleType().size());  // no type twice
}

TEST(KindTable, EveryItemTypeHasItsOwnRowNamedAfterIt) {
    for (ItemType type : EveryItemType()) {
        SCOPED_TRACE(hexpop::ToString(type));
        ASSERT_TRUE(hexpop::HasItemKindRow(type));
        EXPECT_EQ(hexpop::ItemKindOf(type).type, type);
        EXPECT_EQ(std::string_view(hexpop::ItemKindOf(type).name), hexpop::ToString(type));
    }
    EXPECT_EQ(hexpop::AllItemKinds().size(), EveryItemType().size());
}

TEST(KindTable, AnUnknownTypeFallsBackToAPlainRow) {
    const auto& unknown = KindOf(static_cast<BubbleType>(99));
    EXPECT_FALSE(hexpop::HasKindRow(static_cast<BubbleType>(99)));
    EXPECT_EQ(unknown.list, hexpop::KindList::None);
    EXPECT_FALSE(unknown.special || unknown.countsForGoal || unknown.multiCell);
    EXPECT_EQ(unknown.burst, KindOf(BubbleType::Iron).burst);  // bursts like a plain kind
    // A negative value has to be refused as well as one that is too large.
    EXPECT_FALSE(hexpop::HasItemKindRow(static_cast<ItemType>(-3)));
}

TEST(KindTable, EveryCatalogueRecordHasTheRowOfItsKind) {
    hexpop::BubbleManager catalogue;
    catalogue.LoadFromResources();
    // With no records the loop would check nothing and the test would still pass.
    ASSERT_FALSE(catalogue.bubbleDatas.empty());
    for (const auto& record : catalogue.bubbleDatas) {
        EXPECT_TRUE(hexpop::HasKindRow(record.type)) << "bubble record " << record.ID;
    }
    ASSERT_FALSE(catalogue.itemDatas.empty());
    for (const auto& record : catalogue.itemDatas) {
        SCOPED_TRACE("item record " + std::to_string(record.ID));
        ASSERT_TRUE(hexpop::HasItemKindRow(record.type));
        // The board files the item in its slot by the record, its lists by the row.
        EXPECT_EQ(hexpop::ItemKindOf(record.type).moving, record.isMovingItem);
    }
}

TEST(KindTable, TheKindsOfASharedListShareTheirRules) {
    // The four arrows turn into each other in place, so they must be one kind for the board.
    for (BubbleType arrow : {BubbleType::ArrowLeft, BubbleType::ArrowRight, BubbleType::ArrowLeftTop,
                             BubbleType::ArrowRightTop}) {
        EXPECT_EQ(KindOf(arrow).list, hexpop::KindList::Arrow);
        EXPECT_TRUE(KindOf(arrow).keepsChildOnSwitch);
    }
    // Every buddy freed at the board's end is also one the goal counts.
    for (const auto& row : hexpop::AllBubbleKinds()) {
        // The rule runs one way: a kind may count for the goal without being freed at the end.
        if (row.freedAtBoardEnd) {
            EXPECT_TRUE(row.countsForGoal) << row.name;
        }
    }
}

}  // namespace
