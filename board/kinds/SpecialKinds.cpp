#include "board/kinds/SpecialKinds.h"

namespace hexpop::special_kind {

std::vector<Bubble*> ActivateSpecialChain(BoardContext&, const std::vector<Bubble*>&, BubbleColor, bool&) {
    // Filled by the active specials.
    return {};
}

void RunSpecialHandler(BoardContext&, Bubble&, BubbleColor) {
    // Filled by the active specials: each runs the handler of its kind.
}

void FlashBubbleHandle(BoardContext&, int, int) {
    // Filled by Flash.
}

}  // namespace hexpop::special_kind
