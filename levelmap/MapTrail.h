#pragma once
#include "engine/core/Vector.h"

namespace hexpop {

// The winding trail the level buttons follow through each of the five chapters of a
// cycle. The map art paints its road along it and the map data tool places the
// buttons on it, so both read the same curve. Positions are local to the chapter's
// origin (its lowest level sits a little above y = 0), in world units.
class MapTrail {
public:
    MapTrail() = delete;

    static constexpr int kChaptersPerCycle = 5;
    // World width the chapter art spans (the map camera shows exactly this on a phone).
    static constexpr float kWidth = 11.25f;

    // Chapter index within a cycle, 0..4.
    static float ChapterHeight(int cycleIndex);
    static int LevelCount(int cycleIndex);
    static int FirstLevel(int cycleIndex);  // 1, 26, 41, 61, 81

    // The trail's x at a local height of a chapter.
    static float X(int cycleIndex, float localY);
    // The k-th level (0-based) of a chapter along the trail.
    static engine::Vector2 LevelPoint(int cycleIndex, int k);
};

}  // namespace hexpop
