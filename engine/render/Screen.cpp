/*
 * Keeps one process-wide screen state, created with defaults on first use, that the setters change
 * and the getters read.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {
struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = 96.0f;
    // Unset means the whole screen, unlike an area set to empty.
    std::optional<Rect> safeArea;
};
ScreenState& State() {
    static ScreenState state;
    return state;
}
}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }

Rect Screen::safeArea() {
    const ScreenState& s = State();
    Rect whole{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
    // Clipped on reading, so the stored area survives resolution changes: 720 wide reads as 600 on
    // a 600-wide screen.
    return s.safeArea ? s.safeArea->Intersection(whole) : whole;
}

ScreenOrientation Screen::orientation() {
    // A square screen counts as portrait.
    return State().height >= State().width ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
}

void Screen::SetResolution(int width, int height) {
    // At least one pixel, so dividing by the size cannot hit zero.
    State().width = std::max(1, width);
    State().height = std::max(1, height);
}

void Screen::SetDpi(float dpi) { State().dpi = dpi > 0 ? dpi : 96.0f; }
void Screen::SetSafeArea(const Rect& area) { State().safeArea = area; }
void Screen::Reset() { State() = ScreenState{}; }

}  // namespace engine
