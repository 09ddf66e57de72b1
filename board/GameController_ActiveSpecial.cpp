// A special reached by a rocket or an arrow of another special.
#include "board/GameController.h"
#include "bubble/Bubble.h"

namespace hexpop {

void GameController::ActiveSpecialBubble(BubbleType bubbleType, int r, int c) {
    Bubble* bubble = At(r, c);
    if (!bubble) return;
    switch (bubbleType) {
        case BubbleType::Flash:
        case BubbleType::Artist:
            // Reached from outside, these only burst: no rockets, no repaint.
            bubble->Effect(false, 0);
            RemoveBubble(r, c, true);
            break;
        case BubbleType::Volcano:
        case BubbleType::Fire:
        case BubbleType::Bomb:
        case BubbleType::Meteor:
            RunSpecialHandler(*bubble, BubbleColor::None);
            break;
        default:
            break;  // a star among them stays
    }
}

}  // namespace hexpop
