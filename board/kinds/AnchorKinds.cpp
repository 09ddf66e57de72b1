#include "board/kinds/AnchorKinds.h"

#include "bubble/Bubble.h"

namespace hexpop::anchor_kind {

void ShowGoldLevel(BoardContext&, Bubble& gold) {
    // The picture of its hits left, and a bump.
    gold.UpdateGoldBubbleGraphic(static_cast<int>(gold.bData.valueBad));
}

}  // namespace hexpop::anchor_kind
