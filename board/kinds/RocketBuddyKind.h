#pragma once
// The rocket buddy: a buddy that, freed, fires a missile at a colour group on screen.
#include <vector>

#include "board/kinds/KindRow.h"
#include "engine/core/Vector.h"

namespace hexpop::rocket_buddy_kind {

inline constexpr float kMarkerDelay = 0.5f;     // the target marker shows this long after the launch
inline constexpr float kMissileSpeed = 9.0f;     // units per second along its arc
inline constexpr float kLongestFlight = 8.0f;    // a missile that flew out instead is given up after this

// The missile's target: a bubble on screen of a colour kind, preferably of a buddy's
// colour and at least 3 units to the side of `from`; none when no colour bubble is on
// screen. With idHandle other than -1 the choice is marked visited with that wave.
Bubble* GetRandomFlyTargetBubble(BoardContext&, engine::Vector2 from, int idHandle);
// The point at t of the missile's arc from start to end, raised by sin(pi t) * height.
engine::Vector3 SampleParabola(engine::Vector3 start, engine::Vector3 end, float height, float t);

// Freed: the buddy goes to the goal and its missile flies.
void CollectRocketBuddy(BoardContext&, Bubble& buddy);

void PlacedRocketBuddy(BoardContext&, Bubble&, int r, int c);
void SwitchedToRocketBuddy(BoardContext&, Bubble&);
void BurstRocketBuddy(Bubble&);

inline constexpr BubbleKindRow kRocketBuddy{.type = BubbleType::RocketBuddy, .name = "RocketBuddy",
                                            .colour = true, .countsForGoal = true, .freedAtBoardEnd = true,
                                            .placed = PlacedRocketBuddy, .switchedTo = SwitchedToRocketBuddy,
                                            .burst = BurstRocketBuddy};

}  // namespace hexpop::rocket_buddy_kind
