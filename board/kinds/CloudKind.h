#pragma once
// Cloud: it has no colour of its own and takes one from the board when a shot lands or
// a group bursts beside it.
#include <vector>

#include "board/kinds/KindRow.h"

namespace hexpop::cloud_kind {

// The match check from the first cloud the shot turned waits this long.
inline constexpr float kCloudCheckDelay = 0.35f;

// A colour of the visible rows, or `colorInsert` when they hold none (or for a
// first-time conversion, `timeOne`).
BubbleColor ConverCloudyToBubbleColor(BoardContext&, BubbleColor colorInsert, bool timeOne);
// A colour of the whole board; Blue when it holds none.
BubbleColor GetColorForBubbleCloud(BoardContext&);
// A shot landed beside the cloud: it turns into a Normal bubble of a visible colour.
void ShotBeside(BoardContext&, Bubble& cloud, Vec2 shotCell);
// The clouds turned by the shot: the first one starts a match check of its new colour.
void HandleBubbleCloud(BoardContext&, const std::vector<Bubble*>& listBubbleCloud, bool shootSuccess);

}  // namespace hexpop::cloud_kind
