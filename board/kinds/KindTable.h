#pragma once
#include <span>

#include "board/kinds/KindRow.h"

namespace hexpop {

// The row of a kind; a type without a row gets the "Unknown" row, which behaves as a
// plain bubble.
const BubbleKindRow& KindOf(BubbleType type);
const ItemKindRow& ItemKindOf(ItemType type);

// Every row, in the order of the table.
std::span<const BubbleKindRow> AllBubbleKinds();
std::span<const ItemKindRow> AllItemKinds();

// Whether the table has a row of its own for the type (not the fallback).
bool HasKindRow(BubbleType type);
bool HasItemKindRow(ItemType type);

}  // namespace hexpop
