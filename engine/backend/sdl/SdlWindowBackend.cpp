#include "engine/backend/sdl/SdlWindowBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/GpuWindowBackend.h"
#include "engine/backend/sdl/SoftwareWindowBackend.h"
#include "engine/backend/sdl/WindowRendererChoice.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
// The largest size with the screen's shape that fits the display's usable area.
void FitToDisplay(const WindowSettings& s, int& width, int& height) {
    width = s.screenWidth;
    height = s.screenHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    // Leave room for the title bar and the desktop's panels.
    double fit = std::min({1.0, 0.9 * usable.h / s.screenHeight, 0.95 * usable.w / s.screenWidth});
    width = std::max(1, static_cast<int>(s.screenWidth * fit));
    height = std::max(1, static_cast<int>(s.screenHeight * fit));
}
}  // namespace

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Create(const WindowSettings& settings) {
    if (settings.screenWidth <= 0 || settings.screenHeight <= 0) {
        Log::Error("Window screen size must be positive");
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // a mouse stays a mouse
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("No display for a window: ") + SDL_GetError());
        return nullptr;
    }
    WindowRenderer renderer = ChooseWindowRenderer();
    int width = settings.windowWidth, height = settings.windowHeight;
    if (width <= 0 || height <= 0) FitToDisplay(settings, width, height);
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error(std::string("Window could not be opened: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, std::max(1, settings.screenWidth / 4), std::max(1, settings.screenHeight / 4));
    std::unique_ptr<SdlWindowBackend> backend;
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
}

SdlWindowBackend::~SdlWindowBackend() {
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
        Screen::SetDpi(dpi * pointsToPixels / std::max(letterbox_.scale(), 1e-3f));
    }
}

void SdlWindowBackend::ScreenArea(int& x, int& y, int& width, int& height) const {
    Vector2 offset = letterbox_.offset();
    float s = letterbox_.scale();
    x = static_cast<int>(std::lround(offset.x));
    y = static_cast<int>(std::lround(offset.y));
    width = std::max(1, static_cast<int>(std::lround(settings_.screenWidth * s)));
    height = std::max(1, static_cast<int>(std::lround(settings_.screenHeight * s)));
}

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
    UpdateLetterbox();
    Input::SetScreenHeight(settings_.screenHeight);
    events_.Pump(letterbox_);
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
