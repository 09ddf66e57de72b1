#pragma once
// Plain bubbles and the kinds that do nothing of their own beyond a picture: Normal,
// Iron, WoodBlock, Air, Mirror.
#include "board/kinds/KindRow.h"
#include "board/kinds/NeighbourReactions.h"

namespace hexpop::plain_kind {

// Normal bubbles grow a little and fade before they burst.
void BurstFading(Bubble& bubble);
// A normal bubble under another kind's picture bursts silently.
void BurstAsQuietly(Bubble& bubble, BubbleType kind, BubbleColor colour);
void BurstColourless(Bubble& bubble);

inline constexpr BubbleKindRow kNormal{.type = BubbleType::Normal, .name = "Normal", .colour = true,
                                       .normalColour = true, .burst = BurstFading, .burstAs = BurstAsQuietly};
inline constexpr BubbleKindRow kIron{.type = BubbleType::Iron, .name = "Iron", .rainbowTarget = true};
inline constexpr BubbleKindRow kWoodBlock{.type = BubbleType::WoodBlock, .name = "WoodBlock", .rainbowTarget = true,
                                          .neighbourHit = neighbour_reaction::BreaksWithShot};
inline constexpr BubbleKindRow kAir{.type = BubbleType::Air, .name = "Air"};
inline constexpr BubbleKindRow kMirror{.type = BubbleType::Mirror, .name = "Mirror", .list = KindList::Mirror,
                                       .colour = true, .burst = BurstColourless};
inline constexpr BubbleKindRow kNone{.type = BubbleType::None, .name = "None"};

}  // namespace hexpop::plain_kind
