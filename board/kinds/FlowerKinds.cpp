#include "board/kinds/FlowerKinds.h"

namespace hexpop::flower_kind {

void ReactToInsert(BoardContext&, Vec2, const std::vector<Bubble*>&) {
    // Filled by the hanging flowers: each Hang7 among the shot's neighbours reacts.
}

bool FallsAlone(const Bubble&) { return false; }

}  // namespace hexpop::flower_kind
