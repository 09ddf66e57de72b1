#pragma once
#include <string>

namespace hexpop {

// Whether a level on the map can be played: its file ships and the loader accepts it.
// Answers are kept for the run, so a button asks as often as it is drawn.
class LevelFileCheck {
public:
    LevelFileCheck() = delete;

    // Empty when the level can be played; otherwise why not (also logged, once per level).
    static const std::string& Problem(int level);
    // Whether the file is there at all (no parse).
    static bool Ships(int level);
    // The highest level up to `upTo` whose file ships; 1 when none does.
    static int LastShippedLevel(int upTo);

    static void Reset();
};

}  // namespace hexpop
