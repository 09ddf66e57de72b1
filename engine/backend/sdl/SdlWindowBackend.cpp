/*
 * Opens the desktop window and handles what does not depend on how frames are drawn: placement,
 * letterboxing, events, fullscreen and screenshots. Create chooses a renderer, sizes the window
 * and hands it to a derived backend, whose base destructor later closes it. PumpEvents refreshes
 * the letterbox, passes events through it and then applies fullscreen changes. windowed_ carries
 * the last windowed rectangle and the fullscreen state from the constructor to the final Save.
 */
#include "engine/backend/sdl/SdlWindowBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/GpuWindowBackend.h"
#include "engine/backend/sdl/SoftwareWindowBackend.h"
#include "engine/backend/sdl/WindowRendererChoice.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
// The largest size with the screen's shape that fits the display's usable area.
void FitToDisplay(const WindowSettings& s, int& width, int& height) {
    // Without a usable display area, the size stays that of the screen itself.
    width = s.screenWidth;
    height = s.screenHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    // Leave room for the title bar and the desktop's panels.
    double fit = std::min({1.0, 0.9 * usable.h / s.screenHeight, 0.95 * usable.w / s.screenWidth});
    // The 1.0 in the fit keeps a small screen from being enlarged. A 720x1280 screen on a usable
    // area of 1920x1000 gets min(1, 900/1280, 1824/720) = 0.703125, which truncates to a 506x900
    // window.
    width = std::max(1, static_cast<int>(s.screenWidth * fit));
    height = std::max(1, static_cast<int>(s.screenHeight * fit));
}

std::vector<DisplayArea> Displays() {
    std::vector<DisplayArea> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) displays.push_back({r.x, r.y, r.w, r.h});
    }
    return displays;
}
}  // namespace

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Create(const WindowSettings& settings) {
    if (settings.screenWidth <= 0 || settings.screenHeight <= 0) {
        Log::Error("Window screen size must be positive");
        return nullptr;
    }
    // Linear scaling must be asked for before any texture exists, because SDL reads this hint when
    // a texture is created.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // a mouse stays a mouse
    // SDL counts subsystem starts, so this one is matched by a single quit, either on a failure
    // path below or in the destructor.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("No display for a window: ") + SDL_GetError());
        return nullptr;
    }
    // Gamepads are optional: without the subsystem the keyboard and pointer still work.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Info(std::string("No gamepad support: ") + SDL_GetError());
    // The choice may open a hidden probe window, so it has to come after the video subsystem is
    // up.
    WindowRenderer renderer = ChooseWindowRenderer();
    int width = settings.windowWidth, height = settings.windowHeight;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // A quarter of the screen: 720x1280 may shrink to 180x320. The same limits clamp the
    // remembered size and bind the window itself.
    const int minWidth = std::max(1, settings.screenWidth / 4), minHeight = std::max(1, settings.screenHeight / 4);
    std::optional<WindowPlacement> remembered = settings.rememberPlacement ? WindowPlacement::Load() : std::nullopt;
    // A full size given in the settings wins over the remembered rectangle.
    if (remembered && (width <= 0 || height <= 0)) {
        bool centred = true;
        WindowPlacement p = FitPlacement(*remembered, Displays(), minWidth, minHeight, centred);
        width = p.width;
        height = p.height;
        if (!centred) {
            x = p.x;
            y = p.y;
        }
    }
    if (remembered && remembered->fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Reached without a size when the settings gave none and no placement was remembered.
    if (width <= 0 || height <= 0) FitToDisplay(settings, width, height);
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), x, y, width, height, flags);
    if (!window) {
        Log::Error(std::string("Window could not be opened: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, minWidth, minHeight);
    Log::Info("Window " + std::to_string(width) + "x" + std::to_string(height) +
              (remembered ? " where the player left it" : "") +
              ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) ? ", fullscreen" : ""));
    std::unique_ptr<SdlWindowBackend> backend;
    // Both factories get the same window, so one that returns null must leave it open: it goes on
    // to the next attempt or is destroyed below. After success the backend owns it.
    if (renderer == WindowRenderer::Gpu) backend = GpuWindowBackend::Create(settings, window);
    if (!backend) backend = SoftwareWindowBackend::Create(settings, window);
    if (!backend) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return backend;
}

SdlWindowBackend::SdlWindowBackend(const WindowSettings& settings, SDL_Window* window)
    : settings_(settings), window_(window) {
    Screen::SetResolution(settings_.screenWidth, settings_.screenHeight);
    openedMs_ = SDL_GetTicks64();
    // Records nothing if the window opened fullscreen or maximised; windowed_.width then stays 0
    // until a windowed place is seen.
    NoteWindowedPlacement();
    windowed_.fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    Device::PublishFullscreen(windowed_.fullscreen);
}

SdlWindowBackend::~SdlWindowBackend() {
    // A width of 0 means the window was never seen windowed. Skipping Save then leaves the stored
    // placement as it was instead of overwriting it with zeros.
    if (settings_.rememberPlacement && windowed_.width > 0) windowed_.Save();
    if (keptFrame_) SDL_FreeSurface(keptFrame_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindowBackend::UpdateLetterbox() {
    letterbox_.screenWidth = settings_.screenWidth;
    letterbox_.screenHeight = settings_.screenHeight;
    SDL_GetWindowSize(window_, &letterbox_.windowWidth, &letterbox_.windowHeight);
    OutputSize(letterbox_.outputWidth, letterbox_.outputHeight);
}

void SdlWindowBackend::PublishScreen() {
    Screen::SetResolution(settings_.screenWidth, settings_.screenHeight);
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) == 0 && dpi > 0) {
        // Physical pixels per inch over physical pixels per screen pixel.
        float pointsToPixels = letterbox_.windowWidth > 0
                                   ? static_cast<float>(letterbox_.outputWidth) / letterbox_.windowWidth
                                   : 1.0f;
        // With 1440 output pixels across 720 window points the factor is 2, so a display reporting
        // 110 dpi at a letterbox scale of 2 publishes 110 * 2 / 2 = 110. The lower bound on the
        // scale avoids dividing by zero.
        Screen::SetDpi(dpi * pointsToPixels / std::max(letterbox_.scale(), 1e-3f));
    }
}

void SdlWindowBackend::ScreenArea(int& x, int& y, int& width, int& height) const {
    Vector2 offset = letterbox_.offset();
    float s = letterbox_.scale();
    x = static_cast<int>(std::lround(offset.x));
    y = static_cast<int>(std::lround(offset.y));
    // Rounded to whole pixels and kept at 1 or more, so a surface of this size can be made: 720 at
    // a scale of 0.78125 is 562.5 and becomes 563.
    width = std::max(1, static_cast<int>(std::lround(settings_.screenWidth * s)));
    height = std::max(1, static_cast<int>(std::lround(settings_.screenHeight * s)));
}

// The previous frame is freed here. A null frame is accepted and leaves nothing kept, which
// SaveScreenshot reports as an error.
void SdlWindowBackend::Keep(SDL_Surface* frame) {
    if (keptFrame_) SDL_FreeSurface(keptFrame_);
    keptFrame_ = frame;
}

bool SdlWindowBackend::SaveScreenshot(const std::filesystem::path& file) {
    if (!keptFrame_) {
        Log::Error("No kept window frame; screenshot not written: " + file.string());
        return false;
    }
    if (IMG_SavePNG(keptFrame_, file.string().c_str()) != 0) {
        Log::Error("Screenshot could not be written: " + file.string() + " (" + IMG_GetError() + ")");
        return false;
    }
    Log::Info("Screenshot written: " + file.string());
    return true;
}

void SdlWindowBackend::PumpEvents() {
    // The letterbox must be current before the pump, which uses it while handling the events.
    UpdateLetterbox();
    Input::SetScreenHeight(settings_.screenHeight);
    events_.Pump(letterbox_);
    if (events_.TakeMovedOrResized()) NoteWindowedPlacement();
    ApplyFullscreenRequests();
}

void SdlWindowBackend::NoteWindowedPlacement() {
    // A fullscreen, minimised or maximised window keeps the earlier rectangle, so the place saved
    // at closing is one the player can return to.
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

void SdlWindowBackend::ApplyFullscreenRequests() {
    bool on = windowed_.fullscreen;
    bool asked = Device::TakeFullscreenRequest(on);
    if (events_.TakeFullscreenToggle()) {
        // A toggle seen in the events overrides a request from Device. It flips the current state,
        // so it always asks for a real change.
        on = !windowed_.fullscreen;
        asked = true;
    }
    if (!asked || on == windowed_.fullscreen) {
        Device::PublishFullscreen(windowed_.fullscreen);
        return;
    }
    // Last chance to read the windowed rectangle; once fullscreen is on, NoteWindowedPlacement
    // returns early.
    if (on) NoteWindowedPlacement();
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Fullscreen could not be changed: ") + SDL_GetError());
    } else {
        // Updated only after SDL accepts the change, so a failure publishes the state the window
        // still has.
        windowed_.fullscreen = on;
        Log::Info(on ? "Window: fullscreen" : "Window: windowed");
    }
    Device::PublishFullscreen(windowed_.fullscreen);
}

double SdlWindowBackend::SecondsSinceInput() const {
    // Before the first input the idle time counts from the opening: opened at 2000 ms with no
    // input yet, a call at 5000 ms gives 3.0 seconds.
    uint64_t last = std::max(events_.lastInputMs(), openedMs_);
    return static_cast<double>(SDL_GetTicks64() - last) / 1000.0;
}

bool SdlWindowBackend::Paused() const {
    Uint32 flags = SDL_GetWindowFlags(window_);
    return (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0 || !events_.hasFocus();
}

void SdlWindowBackend::WaitForEvents(int milliseconds) {
    // Leaves the event in the queue for the next pump.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

}  // namespace engine
