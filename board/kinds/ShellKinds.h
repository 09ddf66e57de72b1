#pragma once
// Bubbles in a shell that a burst beside them breaks: Ice, Egg, IceToxin, Random, the
// two-layer TwoColor and DoubleNormal, and the Cloud.
#include <vector>

#include "board/kinds/CloudKind.h"
#include "board/kinds/KindRow.h"

namespace hexpop::shell_kind {

void IceShellBreaks(BoardContext&, Bubble&);
void EggShellBreaks(BoardContext&, Bubble&);
void IceToxinShellBreaks(BoardContext&, Bubble&);
void RandomShellBreaks(BoardContext&, Bubble&);
void DoubleShieldBreaks(BoardContext&, Bubble&);
void CloudLifts(BoardContext&, Bubble&);
BreakResult IceToxinBreaksInto(BoardContext&, const Bubble&);
BreakResult RandomBreaksInto(BoardContext&, const Bubble&);
// The second colour, drawn from the level's others, and its half drawn over the ball.
void InitTwoColor(BoardContext&, Bubble&);
void PlacedTwoColor(BoardContext&, Bubble&, int r, int c);
// It stops being two-coloured: the second colour no longer matches.
void TwoColorSplits(BoardContext&, Bubble&);
void PlacedDoubleNormal(BoardContext&, Bubble&, int r, int c);
void BurstDoubleNormal(Bubble&);

// Its question-mark shell spins off the bubble it has turned into.
inline constexpr float kRandomBreakSeconds = 0.5f;
void PlayRandomBreak(Bubble&);

inline constexpr BubbleKindRow kIce{.type = BubbleType::Ice, .name = "Ice", .rainbowTarget = true,
                                    .breaksToBubble = true, .lockedBySwitch = true,
                                    .switchedFrom = IceShellBreaks};
inline constexpr BubbleKindRow kEgg{.type = BubbleType::Egg, .name = "Egg", .rainbowTarget = true,
                                    .breaksToBubble = true, .lockedBySwitch = true,
                                    .switchedFrom = EggShellBreaks};
inline constexpr BubbleKindRow kIceToxin{.type = BubbleType::IceToxin, .name = "IceToxin", .breaksToBubble = true,
                                         .switchedFrom = IceToxinShellBreaks, .breaksInto = IceToxinBreaksInto};
inline constexpr BubbleKindRow kRandom{.type = BubbleType::Random, .name = "Random", .breaksToBubble = true,
                                       .switchedFrom = RandomShellBreaks, .breaksInto = RandomBreaksInto};
inline constexpr BubbleKindRow kTwoColor{.type = BubbleType::TwoColor, .name = "TwoColor", .colour = true,
                                         .normalColour = true, .lockedBySwitch = true, .placed = PlacedTwoColor,
                                         .switchedTo = InitTwoColor, .switchedFrom = TwoColorSplits};
inline constexpr BubbleKindRow kDoubleNormal{.type = BubbleType::DoubleNormal, .name = "DoubleNormal",
                                             .colour = true, .normalColour = true, .placed = PlacedDoubleNormal,
                                             .switchedFrom = DoubleShieldBreaks, .burst = BurstDoubleNormal};
inline constexpr BubbleKindRow kCloud{.type = BubbleType::Cloud, .name = "Cloud", .switchedFrom = CloudLifts,
                                      .neighbourHit = cloud_kind::ShotBeside};

}  // namespace hexpop::shell_kind
