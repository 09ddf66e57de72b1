#pragma once
// The star: when it bursts, bees fly from it to every bubble of its colour on screen.
#include <vector>

#include "board/kinds/KindRow.h"
#include "engine/core/Vector.h"

namespace hexpop::star_kind {

// Bee timing: a lead-in, then one bee after another, each flying for a time that grows
// with the distance, bees of about the same distance leaving nearly together.
inline constexpr float kLeadIn = 0.5f;
inline constexpr float kSameDistanceGap = 0.015f;
inline constexpr float kMinGap = 0.035f;
inline constexpr float kMaxGap = 0.065f;
inline constexpr float kStarShownAfterBurst = 2.5f;

// The flight time of a bee over `distance` units.
float BeeFlightTime(float distance);
// The z angle a bee flying along `direction` is turned to (its picture faces down).
float BeeAngle(engine::Vector2 direction);

// Every not yet visited bubble on screen of `colour` (None: a random colour still on the
// board), by main colour or second colour, scanned row by row; each is marked visited.
// The star itself is never its own target.
std::vector<Bubble*> GetListStarBubbles(BoardContext&, BubbleColor colour, const Bubble* star);
// The star's burst: the bees to its targets, run by the board.
void StarBubbleHandle(BoardContext&, Bubble& star);

void PlacedStar(BoardContext&, Bubble&, int r, int c);
void SwitchedToStar(BoardContext&, Bubble&);
void BurstStar(Bubble&);

inline constexpr BubbleKindRow kStar{.type = BubbleType::Star, .name = "Star", .colour = true, .normalColour = true,
                                     .special = true, .placed = PlacedStar, .switchedTo = SwitchedToStar,
                                     .burst = BurstStar};

}  // namespace hexpop::star_kind
