#include "board/kinds/TimePoisonKind.h"

#include "board/kinds/BoardContext.h"
#include "bubble/Bubble.h"
#include "bubble/MathUtils.h"
#include "foundation/GameDefine.h"

namespace hexpop::time_poison_kind {

void Placed(BoardContext& board, Bubble& bubble, int r, int c) {
    // The time-poison component on its animated object is linked here with the time poison.
    bubble.bData.valueBad = static_cast<float>(GameDefine::BUBBLE_TIME_POISON_VALUE);
    for (const Vec2& ref : MathUtils::GetRef(bubble.bData.type, r, c)) board.SetPathFree(ref.R, ref.C, false);
}

void Leaving(BoardContext& board, Bubble& bubble, int r, int c) {
    for (const Vec2& ref : MathUtils::GetRef(bubble.type, r, c)) board.SetPathFree(ref.R, ref.C, true);
}

void IndirectHit(BoardContext&, Bubble&) {
    // Filled by TimePoison: a burst beside it is an indirect hit.
}

bool WasHit(const Bubble&) {
    // Filled by TimePoison: whether its component has been hit already this turn.
    return false;
}

void Fall(BoardContext&, Bubble&) {
    // Filled by TimePoison: a loose time poison falls through its own behaviour. Until
    // then it stays where it is.
}

void UpdateTimePoisonBubbles(BoardContext&) {
    // Filled by TimePoison (sets onHandlePoisonBubble while stealing moves).
}

}  // namespace hexpop::time_poison_kind
