// A special reached by a rocket, an arrow or a meteor of another special.
#include "board/GameController.h"
#include "board/kinds/SpecialKinds.h"

namespace hexpop {

void GameController::ActiveSpecialBubble(BubbleType bubbleType, int r, int c) {
    BoardContext board = Context();
    special_kind::ActiveSpecialBubble(board, bubbleType, r, c);
}

}  // namespace hexpop
