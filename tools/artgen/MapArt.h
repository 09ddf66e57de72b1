#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// The level map: the art of the five chapters of a cycle (beach, witch, princess,
// waterfall, forest; cut into stacked pieces, Sprites/Map/Chapters/chapter_<t>_<i>), the
// level buttons per mode and state, stars, crown, the avatar and the clouds.
class MapArt {
public:
    static constexpr float kChapterPixelsPerUnit = 40.0f;

    // Pieces a chapter of the cycle is cut into, and the height of each in pixels.
    static int PieceCount(int cycleIndex);
    static int PieceHeight(int cycleIndex);

    static Canvas Chapter(int cycleIndex);
    // state: 0 locked, 1 won, 2 won with three stars, 3 next.
    static Canvas Button(int mode, int state);
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
