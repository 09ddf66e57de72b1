#include "board/kinds/BogKinds.h"

namespace hexpop::bog_kind {

bool EatsShot(BoardContext&, Vec2) {
    // Filled by Bog.
    return false;
}

bool TakesUnmatchedShot(BoardContext&, Vec2) {
    // Filled by Pollute and Bog2.
    return false;
}

}  // namespace hexpop::bog_kind
