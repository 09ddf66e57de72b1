#pragma once
#include <cstdint>
#include <vector>

#include "tools/levelgen/KindFamily.h"

namespace levelgen {

// Everything decided about a level before its board is drawn.
struct LevelPlan {
    int level = 0;
    int chapter = 0;
    int variant = 0;        // 0 first; each later variant is a simpler board for the same slot
    int levelMode = 1;      // the file's "level_mode": 1 buddies, 2 flying target, 3 clear all
    bool spotlight = false; // the chapter's opening level: one family alone, easy
    double difficulty = 0;  // 0 (gentle) to 1 (the chapter's peak)
    std::vector<const KindFamily*> families;
    int rows = 8;
    int colours = 3;
    int shape = 0;
    int paintStyle = 0;
    int buddies = 0;        // plain buddies to place (goal families add their own)
    uint64_t seed = 0;
};

}  // namespace levelgen
