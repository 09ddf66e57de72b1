#pragma once
// The four arrow bubbles: a crossbow that turns and shoots along its direction.
#include "board/kinds/KindRow.h"

namespace hexpop::arrow_kind {

// Angle of the crossbow of an arrow kind (0 for other kinds).
float CrossbowAngle(BubbleType type);
// The arrow turns to one of the three other arrow kinds (not under an ice shell).
void TurnToAnotherArrow(Bubble& arrow);
// The turn end: the arrows' turn.
void UpdateArrowBubbles(BoardContext&);

inline constexpr BubbleKindRow Arrow(BubbleType type, const char* name) {
    return {.type = type, .name = name, .list = KindList::Arrow, .colour = true, .normalColour = true,
            .keepsChildOnSwitch = true};
}
inline constexpr BubbleKindRow kArrowLeft = Arrow(BubbleType::ArrowLeft, "ArrowLeft");
inline constexpr BubbleKindRow kArrowRight = Arrow(BubbleType::ArrowRight, "ArrowRight");
inline constexpr BubbleKindRow kArrowLeftTop = Arrow(BubbleType::ArrowLeftTop, "ArrowLeftTop");
inline constexpr BubbleKindRow kArrowRightTop = Arrow(BubbleType::ArrowRightTop, "ArrowRightTop");

}  // namespace hexpop::arrow_kind
