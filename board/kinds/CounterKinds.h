/*
 * Binds each number-carrying kind to the hooks that place, switch and burst it. Kinds that count
 * down also name a KindList, through which the turn-end updates find them; the other move counters
 * keep their number until they burst. The hooks share the number in the bubble's bData, so a row's
 * placing and bursting functions must agree on who sets it.
 */
#pragma once
// Bubbles that carry a number: the move counters (AddStep5, Poison, AddStep,
// NormalAddStep5, StepBubble) and the counting obstacles (Plaster, BombPoison).
#include "board/kinds/KindRow.h"
#include "board/kinds/NeighbourReactions.h"

namespace hexpop::counter_kind {

void PlacedAddStep5(BoardContext&, Bubble&, int r, int c);
// Keeps the value already in the bubble's data, whereas placing resets it to the starting value.
void SwitchedToAddStep5(BoardContext&, Bubble&);
void PlacedPoison(BoardContext&, Bubble&, int r, int c);
void SwitchedToPoison(BoardContext&, Bubble&);
void PlacedPlusThree(BoardContext&, Bubble&, int r, int c);
void SwitchedToAddStep(BoardContext&, Bubble&);
void PlacedPlusFive(BoardContext&, Bubble&, int r, int c);
void SwitchedToPlusFive(BoardContext&, Bubble&);
void PlacedPlaster(BoardContext&, Bubble&, int r, int c);
void SwitchedToPlaster(BoardContext&, Bubble&);
void PlacedBombPoison(BoardContext&, Bubble&, int r, int c);

// AddStep5 gives its moves back when it bursts.
void BurstAddStep5(Bubble&);
// The ±3 and +5 counters change the moves by their number.
void BurstMoveCounter(Bubble&);
// The kind and colour are ignored; it bursts just as BurstMoveCounter does.
void BurstMoveCounterAs(Bubble&, BubbleType kind, BubbleColor colour);

// The turn end: counters lose value; spent plasters spread; spent bomb poisons cost moves.
void UpdateAddStep5Bubbles(BoardContext&);
// Each call takes one off, so calling it twice in a turn would count twice.
void UpdatePlasterBubbles(BoardContext&);
// A spent bomb stays on the board and begins its countdown again.
void UpdateBombPoisonBubbles(BoardContext&);

// The list entry is what lets UpdateAddStep5Bubbles find it; without it the number would not run
// down.
inline constexpr BubbleKindRow kAddStep5{.type = BubbleType::AddStep5, .name = "AddStep5",
                                         .list = KindList::AddStep5, .colour = true, .normalColour = true,
                                         .placed = PlacedAddStep5, .switchedTo = SwitchedToAddStep5,
                                         .burst = BurstAddStep5};
inline constexpr BubbleKindRow kPoison{.type = BubbleType::Poison, .name = "Poison", .colour = true,
                                       .normalColour = true, .placed = PlacedPoison,
                                       .switchedTo = SwitchedToPoison, .burst = BurstMoveCounter,
                                       .burstAs = BurstMoveCounterAs};
inline constexpr BubbleKindRow kAddStep{.type = BubbleType::AddStep, .name = "AddStep", .colour = true,
                                        .normalColour = true, .placed = PlacedPlusThree,
                                        .switchedTo = SwitchedToAddStep, .burst = BurstMoveCounter,
                                        .burstAs = BurstMoveCounterAs};
inline constexpr BubbleKindRow kNormalAddStep5{.type = BubbleType::NormalAddStep5, .name = "NormalAddStep5",
                                               .colour = true, .normalColour = true, .placed = PlacedPlusFive,
                                               .switchedTo = SwitchedToPlusFive, .burst = BurstMoveCounter,
                                               .burstAs = BurstMoveCounterAs};
// Has no colour flags, unlike the other ±3 and +5 counters, and breaks through its neighbourHit
// reaction to a shot. It shares the placing hook, and so the number picture, with AddStep.
inline constexpr BubbleKindRow kStepBubble{.type = BubbleType::StepBubble, .name = "StepBubble",
                                           .placed = PlacedPlusThree,
                                           .neighbourHit = neighbour_reaction::BreaksWithShot,
                                           .burst = BurstMoveCounter};
// Has no burst hook here, so its number pays no moves; the value only times the spreading.
inline constexpr BubbleKindRow kPlaster{.type = BubbleType::Plaster, .name = "Plaster", .list = KindList::Plaster,
                                        .burstsOnFloor = true, .placed = PlacedPlaster, .switchedTo = SwitchedToPlaster};
inline constexpr BubbleKindRow kBombPoison{.type = BubbleType::BombPoison, .name = "BombPoison",
                                           .list = KindList::BombPoison, .placed = PlacedBombPoison};

}  // namespace hexpop::counter_kind
