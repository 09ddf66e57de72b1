#pragma once
// The buddies the player frees: Buddy, RocketBuddy, BellCat and the IceBuddy locked in
// its shell.
#include "board/kinds/KindRow.h"
#include "board/kinds/NeighbourReactions.h"

namespace engine {
class Object;
}

namespace hexpop::buddy_kind {

void PlacedBuddy(BoardContext&, Bubble&, int r, int c);
void BurstBuddy(Bubble&);
void BurstIceBuddy(Bubble&);
void BellCatLeaving(BoardContext&, Bubble&, int r, int c);
void PlacedBellCat(BoardContext&, Bubble&, int r, int c);
void BurstBellCat(Bubble&);
void IceBuddyShellBreaks(BoardContext&, Bubble&);
BreakResult IceBuddyBreaksInto(BoardContext&, const Bubble&);

// The cat is collected once, when it leaves the board or bursts, whichever comes first:
// its picture flies to the goal. Ending the bubble is left to whoever removes or bursts it.
void CollectBellCat(BoardContext&, Bubble& bellCat);
void StartCollectAnimation(Bubble& buddy);
// The picture that flies to the goal for a freed ice buddy.
void DressIceBuddyFlyer(engine::Object& flyer, const Bubble& iceBuddy);

inline constexpr BubbleKindRow kBuddy{.type = BubbleType::Buddy, .name = "Buddy", .colour = true,
                                      .countsForGoal = true, .freedAtBoardEnd = true, .placed = PlacedBuddy,
                                      .burst = BurstBuddy};
inline constexpr BubbleKindRow kBellCat{.type = BubbleType::BellCat, .name = "BellCat", .rainbowTarget = true,
                                        .countsForGoal = true, .freedAtBoardEnd = true,
                                        .placed = PlacedBellCat, .leaving = BellCatLeaving,
                                        .neighbourHit = neighbour_reaction::BreaksWithShot, .burst = BurstBellCat};
inline constexpr BubbleKindRow kIceBuddy{.type = BubbleType::IceBuddy, .name = "IceBuddy",
                                         .breaksToBubble = true, .countsForGoal = true,
                                         .switchedFrom = IceBuddyShellBreaks, .breaksInto = IceBuddyBreaksInto,
                                         .burst = BurstIceBuddy};

}  // namespace hexpop::buddy_kind
