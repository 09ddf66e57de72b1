#include "engine/backend/sdl/SdlWindowBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/SdlRasterizer.h"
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
    Uint32 flags = SDL_RENDERER_ACCELERATED | (settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) {
        Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::Error(std::string("No renderer for the window: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) Log::Info(std::string("Window renderer: ") + info.name);
    return std::unique_ptr<SdlWindowBackend>(new SdlWindowBackend(settings, window, renderer));
}

SdlWindowBackend::SdlWindowBackend(const WindowSettings& settings, SDL_Window* window, SDL_Renderer* renderer)
    : settings_(settings), window_(window), renderer_(renderer), rasterizer_(std::make_unique<SdlRasterizer>(renderer)) {
    UpdateLetterbox();
    Screen::SetResolution(settings_.screenWidth, settings_.screenHeight);
}

SdlWindowBackend::~SdlWindowBackend() {
    rasterizer_.reset();
    if (keptFrame_) SDL_FreeSurface(keptFrame_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindowBackend::UpdateLetterbox() {
    letterbox_.screenWidth = settings_.screenWidth;
    letterbox_.screenHeight = settings_.screenHeight;
    SDL_GetWindowSize(window_, &letterbox_.windowWidth, &letterbox_.windowHeight);
    if (SDL_GetRendererOutputSize(renderer_, &letterbox_.outputWidth, &letterbox_.outputHeight) != 0) {
        letterbox_.outputWidth = letterbox_.windowWidth;
        letterbox_.outputHeight = letterbox_.windowHeight;
    }
    Vector2 offset = letterbox_.offset();
    rasterizer_->SetMapping(letterbox_.scale(), offset.x, offset.y, static_cast<float>(settings_.screenHeight));
}

bool SdlWindowBackend::BeginFrame() {
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) return false;
    UpdateLetterbox();
    Screen::SetResolution(settings_.screenWidth, settings_.screenHeight);
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) == 0 && dpi > 0) {
        // Physical pixels per inch over physical pixels per screen pixel.
        float pointsToPixels = letterbox_.windowWidth > 0
                                   ? static_cast<float>(letterbox_.outputWidth) / letterbox_.windowWidth
                                   : 1.0f;
        Screen::SetDpi(dpi * pointsToPixels / std::max(letterbox_.scale(), 1e-3f));
    }
    // The bars.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    return true;
}

void SdlWindowBackend::Clear(Color color, const Rect& area) { rasterizer_->Clear(color, area); }

void SdlWindowBackend::DrawTriangles(const Texture* texture, const DrawVertex* vertices, int vertexCount,
                                     const int* indices, int indexCount, const Rect* clip) {
    rasterizer_->Draw(texture, vertices, vertexCount, indices, indexCount, clip);
}

void SdlWindowBackend::EndFrame() {
    if (keepNext_) {
        keepNext_ = false;
        SDL_RenderSetClipRect(renderer_, nullptr);
        Vector2 offset = letterbox_.offset();
        float s = letterbox_.scale();
        SDL_Rect area{static_cast<int>(std::lround(offset.x)), static_cast<int>(std::lround(offset.y)),
                      std::max(1, static_cast<int>(std::lround(settings_.screenWidth * s))),
                      std::max(1, static_cast<int>(std::lround(settings_.screenHeight * s)))};
        if (keptFrame_) SDL_FreeSurface(keptFrame_);
        keptFrame_ = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (keptFrame_ && SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, keptFrame_->pixels,
                                               keptFrame_->pitch) != 0) {
            Log::Error(std::string("Reading the window's frame failed: ") + SDL_GetError());
            SDL_FreeSurface(keptFrame_);
            keptFrame_ = nullptr;
        }
    }
    SDL_RenderPresent(renderer_);
    rasterizer_->ReleaseUnused();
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

}  // namespace engine
