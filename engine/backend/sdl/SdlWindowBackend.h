#pragma once
#include <memory>
#include <string>

#include "engine/backend/RenderBackend.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/SdlEvents.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class SdlRasterizer;

struct WindowSettings {
    // The game's screen in pixels; the window shows it letterboxed at any size.
    int screenWidth = 720;
    int screenHeight = 1280;
    // Initial window size in points; 0 fits the screen to the display.
    int windowWidth = 0;
    int windowHeight = 0;
    std::string title = "Hexpop";
    bool vsync = true;
};

// A resizable desktop window showing the game's screen letterboxed, drawn at the display's
// full pixel density. Mouse and touches become pointer events.
class SdlWindowBackend : public RenderBackend {
public:
    // nullptr (and a log line) when no window can be opened (no display, say).
    static std::unique_ptr<SdlWindowBackend> Create(const WindowSettings& settings);
    ~SdlWindowBackend() override;

    const char* name() const override { return "window"; }
    bool BeginFrame() override;
    void Clear(Color color, const Rect& area) override;
    void DrawTriangles(const Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices,
                       int indexCount, const Rect* clip) override;
    void EndFrame() override;
    bool SaveScreenshot(const std::filesystem::path& file) override;
    void KeepNextFrame() override { keepNext_ = true; }
    void PumpEvents() override;

    const Letterbox& letterbox() const { return letterbox_; }
    SDL_Window* window() const { return window_; }

private:
    SdlWindowBackend(const WindowSettings& settings, SDL_Window* window, SDL_Renderer* renderer);
    void UpdateLetterbox();

    WindowSettings settings_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlRasterizer> rasterizer_;
    Letterbox letterbox_;
    SdlEvents events_;
    SDL_Surface* keptFrame_ = nullptr;
    bool keepNext_ = false;
};

}  // namespace engine
