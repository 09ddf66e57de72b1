// The specials that go off as they burst (star, arrows, rocket buddy, bell cat, the
// magnet), as the board's words; each forwards to its family under board/kinds/.
#include "board/GameController.h"
#include "board/kinds/AddBubbleKind.h"
#include "board/kinds/ArrowKinds.h"
#include "board/kinds/BuddyKinds.h"
#include "board/kinds/KindTable.h"
#include "board/kinds/RocketBuddyKind.h"
#include "board/kinds/StarKind.h"
#include "bubble/Bubble.h"
#include "presentation/PoolObj.h"

namespace hexpop {

void GameController::StarBubbleHandle(Bubble* bubble) {
    if (!bubble) return;
    BoardContext board = Context();
    star_kind::StarBubbleHandle(board, *bubble);
}

void GameController::ActiveArrowBubble(Bubble* bubble) {
    if (!bubble) return;
    BoardContext board = Context();
    arrow_kind::ActiveArrowBubble(board, bubble->type, Vec2(bubble->row, bubble->col));
}

void GameController::CollectRocketBuddy(Bubble* bubble) {
    if (!bubble) return;
    BoardContext board = Context();
    rocket_buddy_kind::CollectRocketBuddy(board, *bubble);
}

// A bursting cat: collected (unless it already was as it left its cell), then it leaves.
void GameController::CollectBellCat(Bubble* bubble) {
    if (!bubble) return;
    CollectBellCat(*bubble);
    VacateCell(*bubble);
    if (PoolObj::instance) {
        PoolObj::instance->SetBubble(bubble);
    } else {
        bubble->SetActive(false);
    }
}

void GameController::AddTwoRandomBubbles() {
    BoardContext board = Context();
    add_bubble_kind::AddTwoRandomBubbles(board);
}

}  // namespace hexpop
