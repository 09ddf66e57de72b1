#pragma once
// The bogs and the pollute: bubbles that take a shot landing beside them.
#include "board/kinds/KindRow.h"

namespace hexpop::bog_kind {

// A hungry bog beside the shot eats it (and ends the turn itself), and Air bubbles beside
// the shot burst. Returns whether a bog took the shot.
bool EatsShot(BoardContext&, Vec2 cell);
// Pollute and Bog2 take an unsuccessful shot beside them. Returns whether one did.
bool TakesUnmatchedShot(BoardContext&, Vec2 cell);

inline constexpr BubbleKindRow kBog{.type = BubbleType::Bog, .name = "Bog", .rainbowTarget = true,
                                    .leavesByItself = true};
inline constexpr BubbleKindRow kBog2{.type = BubbleType::Bog2, .name = "Bog2", .burstsOnFloor = true};
inline constexpr BubbleKindRow kPollute{.type = BubbleType::Pollute, .name = "Pollute", .rainbowTarget = true};

}  // namespace hexpop::bog_kind
