#pragma once
// The four arrow bubbles: a crossbow that turns and shoots along its direction.
#include <vector>

#include "board/kinds/KindRow.h"

namespace hexpop::arrow_kind {

inline constexpr float kShotDelay = 0.35f;        // from the arrow's burst to its shot
inline constexpr float kCrossbowShown = 0.85f;    // the crossbow stays this long after the burst
inline constexpr float kTurnTime = 0.5f;
inline constexpr int kAdditionBottomRow = 2;      // rows below the band on screen a diagonal still reaches

// Angle of the crossbow of an arrow kind (0 for other kinds).
float CrossbowAngle(BubbleType type);
// The last usable column of a row (odd rows are one shorter).
int LastColumn(int row);
// The cells an arrow of `type` at (row, col) shoots through, in order. `top` is the
// highest row a diagonal may reach (0: any row).
std::vector<Vec2> ArrowLine(BubbleType type, int row, int col, int top);
// The bubbles on the arrow's line not yet taken by another arrow; each is marked
// visitedArrow and leaves its kind's list at once.
std::vector<Bubble*> GetListArrowBubbles(BoardContext&, BubbleType type, Vec2 cell);
// The arrow fires along its line after kShotDelay.
void ActiveArrowBubble(BoardContext&, BubbleType type, Vec2 cell);
// The arrow turns to one of the three other arrow kinds (not under an ice shell).
void TurnToAnotherArrow(Bubble& arrow);
// The turn end: every arrow on screen turns.
void UpdateArrowBubbles(BoardContext&);

void PlacedArrow(BoardContext&, Bubble&, int r, int c);
void SwitchedToArrow(BoardContext&, Bubble&);
void BurstArrow(Bubble&);

inline constexpr BubbleKindRow Arrow(BubbleType type, const char* name) {
    return {.type = type, .name = name, .list = KindList::Arrow, .colour = true, .normalColour = true,
            .keepsChildOnSwitch = true, .placed = PlacedArrow, .switchedTo = SwitchedToArrow, .burst = BurstArrow};
}
inline constexpr BubbleKindRow kArrowLeft = Arrow(BubbleType::ArrowLeft, "ArrowLeft");
inline constexpr BubbleKindRow kArrowRight = Arrow(BubbleType::ArrowRight, "ArrowRight");
inline constexpr BubbleKindRow kArrowLeftTop = Arrow(BubbleType::ArrowLeftTop, "ArrowLeftTop");
inline constexpr BubbleKindRow kArrowRightTop = Arrow(BubbleType::ArrowRightTop, "ArrowRightTop");

}  // namespace hexpop::arrow_kind
