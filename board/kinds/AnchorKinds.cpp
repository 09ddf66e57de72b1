#include "board/kinds/AnchorKinds.h"

namespace hexpop::anchor_kind {

void ShowGoldLevel(BoardContext&, Bubble&) {
    // Filled by the Gold picture.
}

}  // namespace hexpop::anchor_kind
