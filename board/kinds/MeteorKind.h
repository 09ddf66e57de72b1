#pragma once
// Meteor: three meteors leave it, swerve once and home in on three random visible
// bubbles.
#include "board/kinds/KindRow.h"
#include "board/kinds/NeighbourReactions.h"

namespace hexpop::special_kind {

inline constexpr float kMeteorLeadIn = 0.35f;
inline constexpr int kMeteorCount = 3;

// The two legs of a meteor's flight, from their lengths.
float MeteorFirstLegSeconds(float distance);
float MeteorSecondLegSeconds(float distance);
void MeteorBubbleHandle(BoardContext&, int r, int c);
void StartHandleMeteorBubble(BoardContext&, int r, int c);

inline constexpr BubbleKindRow kMeteor{.type = BubbleType::Meteor, .name = "Meteor", .special = true,
                                       .neighbourHit = neighbour_reaction::BurstsTheShot};

}  // namespace hexpop::special_kind
