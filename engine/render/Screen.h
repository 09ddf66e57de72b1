#pragma once
#include "engine/render/Rect.h"

namespace engine {

enum class ScreenOrientation { Portrait, Landscape };

// The drawable screen as the game sees it, in pixels (y up, origin bottom-left). The backend
// sets it; headless runs keep the default 720 x 1280 portrait screen.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // The part not covered by notches and rounded corners; the whole screen unless set.
    static Rect safeArea();
    static ScreenOrientation orientation();

    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(const Rect& area);
    // Back to 720 x 1280, 96 dpi, no safe-area inset (tests).
    static void Reset();

    static constexpr int kDefaultWidth = 720;
    static constexpr int kDefaultHeight = 1280;
};

}  // namespace engine
