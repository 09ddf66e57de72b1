#include "board/kinds/MouseKinds.h"

namespace hexpop::mouse_kind {

void InitRotMouseGroups(BoardContext&) {
    // Filled by the rotating mice.
}

void UpdateRotMouse(BoardContext&, const std::vector<Bubble*>&) {
    // Filled by the rotating mice.
}

}  // namespace hexpop::mouse_kind
