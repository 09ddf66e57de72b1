#pragma once
#include "engine/core/Vector.h"

namespace engine {

// Fits the game's fixed screen (say 720 x 1280) into a window of any size, keeping its shape:
// the screen is scaled uniformly and centred, with bars on the two spare sides. Window points
// (what mouse events report) and output pixels (what the renderer draws, more on HiDPI
// displays) may differ; both are handled.
struct Letterbox {
    int screenWidth = 720, screenHeight = 1280;  // the game's screen, pixels
    int windowWidth = 720, windowHeight = 1280;  // window size in points
    int outputWidth = 720, outputHeight = 1280;  // drawable size in pixels

    // Output pixels per screen pixel.
    float scale() const;
    // Output pixel position of the screen's top-left corner.
    Vector2 offset() const;
    // A window point (y down from the top-left) to a screen point (y up from the bottom-left).
    Vector2 WindowToScreen(Vector2 windowPoint) const;
    // A screen point back to a window point.
    Vector2 ScreenToWindow(Vector2 screenPoint) const;
    // Whether a window point falls on the game's screen rather than on a bar.
    bool IsOnScreen(Vector2 windowPoint) const;
};

}  // namespace engine
