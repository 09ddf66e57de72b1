#include "board/kinds/ItemKinds.h"

namespace hexpop::item_kind {

void SendBatsToNewCells(BoardContext&, const std::vector<Bubble*>&) {
    // Filled by the Bat item.
}

void PlayCobwebDisappear(Bubble&) {
    // Filled by the cobweb effect of the Ice item.
}

void UpdateFrogBubbles(BoardContext&) {
    // Filled by the Frog item (sets onUpdateFrogBubble while jumping).
}

void UpdateSwitchBubble(BoardContext&) {
    // Filled by the switch items: every switch toggles.
}

void UpdateCrabBubbles(BoardContext&) {
    // Filled by the crab items (sets onUpdateCrabBubble while walking).
}

}  // namespace hexpop::item_kind
