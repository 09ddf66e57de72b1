#pragma once
// The bogs and the pollute: bubbles that take a shot landing beside them.
#include "board/kinds/KindRow.h"

namespace hexpop::bog_kind {

// A hungry bog beside the shot eats it (and ends the turn itself), and Air bubbles beside
// the shot burst. Returns whether a bog took the shot.
bool EatsShot(BoardContext&, Vec2 cell);
// Pollute and Bog2 take an unsuccessful shot beside them. Returns whether one did.
bool TakesUnmatchedShot(BoardContext&, Vec2 cell);

void PlacedBog(BoardContext&, Bubble& bog, int r, int c);
void SwitchedToBog(BoardContext&, Bubble& bog);
// A bog leaves the board by jumping off it, whether it bursts or falls.
void BurstBog(Bubble& bog);
void BurstBogAs(Bubble& bog, BubbleType kind, BubbleColor colour);

inline constexpr BubbleKindRow kBog{.type = BubbleType::Bog, .name = "Bog", .rainbowTarget = true,
                                    .leavesByItself = true, .placed = PlacedBog, .switchedTo = SwitchedToBog,
                                    .burst = BurstBog, .burstAs = BurstBogAs};
inline constexpr BubbleKindRow kBog2{.type = BubbleType::Bog2, .name = "Bog2", .burstsOnFloor = true,
                                     .placed = PlacedBog, .switchedTo = SwitchedToBog};
inline constexpr BubbleKindRow kPollute{.type = BubbleType::Pollute, .name = "Pollute", .rainbowTarget = true};

}  // namespace hexpop::bog_kind
