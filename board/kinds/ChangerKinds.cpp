#include "board/kinds/ChangerKinds.h"

#include "bubble/Bubble.h"
#include "engine/core/Vector.h"

namespace hexpop::changer_kind {

void PlacedMagnet(BoardContext&, Bubble& bubble, int, int) {
    bubble.AddChildObject(PoolItem::Magnet, engine::Vector3(0.0f, 0.0f, 0.0f));
}

void SwitchedToMagnet(BoardContext&, Bubble& bubble) {
    bubble.AddChildObject(PoolItem::Magnet, engine::Vector3(0.0f, 0.0f, 0.0f));
}

void InitChangeBubble2Colors(BoardContext&) {
    // Filled by the colour-changing bubbles (ChangeBubble2).
}

void UpdateChangeBubble2Colors(BoardContext&) {
    // Filled by ChangeBubble2: new colours at the end of the turn.
}

void UpdateCreateBubbles(BoardContext&) {
    // Filled by CreateBubble: its looping "Idle" animation and the bubbles it grows.
}

}  // namespace hexpop::changer_kind
