#pragma once
#include <optional>
#include <vector>

#include "engine/render/Rect.h"

namespace engine {

// Where the window was when the player last closed it, and whether it filled the display.
struct WindowPlacement {
    int x = 0, y = 0;
    int width = 0, height = 0;
    bool fullscreen = false;

    // Profile keys; a missing or unreadable entry means "no placement remembered".
    static constexpr const char* kXKey = "WindowX";
    static constexpr const char* kYKey = "WindowY";
    static constexpr const char* kWidthKey = "WindowWidth";
    static constexpr const char* kHeightKey = "WindowHeight";
    static constexpr const char* kFullscreenKey = "WindowFullscreen";

    static std::optional<WindowPlacement> Load();
    void Save() const;
};

struct DisplayArea {
    int x = 0, y = 0, width = 0, height = 0;
};

// A remembered placement made safe for the displays there are now: a size below the
// minimum or above the largest display is clamped; a window whose title bar would be
// off every display (a monitor unplugged since) is centred on the first display instead.
// Returns the placement to open with; `centred` says the position should be left to SDL.
WindowPlacement FitPlacement(WindowPlacement stored, const std::vector<DisplayArea>& displays, int minWidth,
                             int minHeight, bool& centred);

}  // namespace engine
