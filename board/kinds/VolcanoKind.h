#pragma once
// Volcano: lava drops fall from the top corner onto every visible bubble of the shot's
// colour (a random board colour when a rocket or arrow set it off).
#include <vector>

#include "board/kinds/KindRow.h"
#include "board/kinds/NeighbourReactions.h"

namespace hexpop::special_kind {

// A drop's flight: distance / 15 × 0.75 s, kept within these bounds.
inline constexpr float kDropMinSeconds = 0.25f;
inline constexpr float kDropMaxSeconds = 0.75f;
// Drops follow one another over 0.75 s at most.
inline constexpr float kDropSpread = 0.75f;

float VolcanoDropSeconds(float distance);
void VolcanoBubbleHandle(BoardContext&, int r, int c, BubbleColor bulletColor);
void StartHandleVolcanoBubble(BoardContext&, BubbleColor bulletColor, const std::vector<Bubble*>& effectBubbles);

inline constexpr BubbleKindRow kVolcano{.type = BubbleType::Volcano, .name = "Volcano", .special = true,
                                        .neighbourHit = neighbour_reaction::BurstsTheShot};

}  // namespace hexpop::special_kind
