#pragma once
// The magnet bubble BubbleAddBubble2: bursting, it calls two new bubbles up from below.
#include "board/kinds/ChangerKinds.h"
#include "board/kinds/KindRow.h"

namespace hexpop::add_bubble_kind {

inline constexpr int kNewBubbles = 2;
inline constexpr float kUfoDelay = 0.35f;  // the saucer comes after the bubble has appeared below
inline constexpr float kRiseTime = 0.5f;
inline constexpr float kBelowY = -10.0f;   // where a new bubble starts, in world units

// Two Normal bubbles of colours still on the board, each under the lowest bubble of a
// random column. Nothing when no coloured bubble is left.
void AddTwoRandomBubbles(BoardContext&);

void BurstMagnet(Bubble&);
void BurstMagnetAs(Bubble&, BubbleType kind, BubbleColor colour);

inline constexpr BubbleKindRow kBubbleAddBubble2{.type = BubbleType::BubbleAddBubble2, .name = "BubbleAddBubble2",
                                                 .colour = true, .normalColour = true,
                                                 .placed = changer_kind::PlacedMagnet,
                                                 .switchedTo = changer_kind::SwitchedToMagnet, .burst = BurstMagnet,
                                                 .burstAs = BurstMagnetAs};

}  // namespace hexpop::add_bubble_kind
