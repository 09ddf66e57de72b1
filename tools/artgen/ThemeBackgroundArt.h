#pragma once
#include "tools/artgen/BackgroundArt.h"

namespace artgen {

// The chapter backgrounds of the screens around the board, three moods of each
// theme's board background (Themes/BG/BG_<Theme>/BG_<mood>.png, 720 x 1280):
// collect (golden and festive), help (soft and pale, so text reads on it) and
// chest (dusk with treasure light rising in the middle).
class ThemeBackgroundArt {
public:
    enum class Mood { Collect, Help, Chest };

    static Canvas Background(BackgroundArt::Theme theme, Mood mood);
    // Written to their own tree, Themes/, with its own manifest.
    static void Generate(SpriteOutput& themes);

private:
    static void ApplyMood(Canvas& art, BackgroundArt::Theme theme, Mood mood);
};

}  // namespace artgen
