#include "board/kinds/SpitKinds.h"

namespace hexpop::spit_kind {

void InitSpitBubbles(BoardContext&) {
    // Filled by the spit bubbles: their skin and idle animation.
}

void UpdateSpitBubbles(BoardContext&) {
    // Filled by SpitLeft/SpitRight (sets onUpdateSplitBubble while pushing).
}

}  // namespace hexpop::spit_kind
