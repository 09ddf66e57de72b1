#pragma once
// Flash: two rockets leave it along its row, each bubble of the row bursting as they
// pass; specials they reach are set off.
#include "board/kinds/KindRow.h"

namespace hexpop::special_kind {

inline constexpr float kFlashLeadIn = 0.25f;

void FlashBubbleHandle(BoardContext&, int r, int c);

}  // namespace hexpop::special_kind
