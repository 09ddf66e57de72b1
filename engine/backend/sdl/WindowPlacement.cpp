/*
 * Stores the window's place in Prefs and fits it to the displays present at the next start. Load
 * yields a placement only when position and size are complete, and FitPlacement then clamps the
 * size before testing whether the position can still be reached.
 */
#include "engine/backend/sdl/WindowPlacement.h"

#include <algorithm>

#include "engine/storage/Prefs.h"

namespace engine {

std::optional<WindowPlacement> WindowPlacement::Load() {
    for (const char* key : {kXKey, kYKey, kWidthKey, kHeightKey}) {
        if (!Prefs::HasKey(key)) return std::nullopt;
    }
    WindowPlacement p;
    p.x = Prefs::GetInt(kXKey);
    p.y = Prefs::GetInt(kYKey);
    p.width = Prefs::GetInt(kWidthKey);
    p.height = Prefs::GetInt(kHeightKey);
    // Optional, unlike the four keys above: without it the window opens windowed.
    p.fullscreen = Prefs::GetInt(kFullscreenKey, 0) != 0;
    if (p.width <= 0 || p.height <= 0) return std::nullopt;
    return p;
}

void WindowPlacement::Save() const {
    Prefs::Atomically([this] {
        Prefs::SetInt(kXKey, x);
        Prefs::SetInt(kYKey, y);
        Prefs::SetInt(kWidthKey, width);
        Prefs::SetInt(kHeightKey, height);
        Prefs::SetInt(kFullscreenKey, fullscreen ? 1 : 0);
    });
}

WindowPlacement FitPlacement(WindowPlacement p, const std::vector<DisplayArea>& displays, int minWidth, int minHeight,
                             bool& centred) {
    int maxWidth = 0, maxHeight = 0;
    for (const auto& d : displays) {
        maxWidth = std::max(maxWidth, d.width);
        maxHeight = std::max(maxHeight, d.height);
    }
    // With no displays to measure, the stored size serves as its own upper limit and only the
    // minimum applies.
    if (maxWidth <= 0 || maxHeight <= 0) {
        maxWidth = std::max(p.width, minWidth);
        maxHeight = std::max(p.height, minHeight);
    }
    // The inner max keeps the upper limit from falling below the lower one, which std::clamp
    // requires.
    p.width = std::clamp(p.width, minWidth, std::max(minWidth, maxWidth));
    p.height = std::clamp(p.height, minHeight, std::max(minHeight, maxHeight));
    // The top strip of the window (where the title bar sits) must be on some display far
    // enough to be grabbed; otherwise nobody could move the window back.
    constexpr int kGrab = 48;
    centred = true;
    for (const auto& d : displays) {
        // For a display spanning 0 to 1920 and a window 540 wide, x = -400 leaves 92 after the
        // grab margin and passes, while x = -500 gives -8 and fails.
        bool acrossX = p.x + p.width - kGrab >= d.x && p.x + kGrab <= d.x + d.width;
        bool topInside = p.y >= d.y && p.y + kGrab <= d.y + d.height;
        if (acrossX && topInside) {
            centred = false;
            break;
        }
    }
    return p;
}

}  // namespace engine
