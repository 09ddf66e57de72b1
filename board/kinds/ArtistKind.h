#pragma once
// Artist: it becomes a bubble of the shot's kind and colour and repaints its plain
// neighbours the same.
#include "board/kinds/KindRow.h"

namespace hexpop::special_kind {

inline constexpr float kArtistPulseScale = 1.125f;
inline constexpr float kArtistPulseSeconds = 0.2f;
inline constexpr float kArtistSplashSeconds = 1.0f;

// Whether an Artist beside it repaints it.
bool IsPaintable(BubbleType type);
void ArtistBubbleHandle(BoardContext&, int r, int c);

}  // namespace hexpop::special_kind
