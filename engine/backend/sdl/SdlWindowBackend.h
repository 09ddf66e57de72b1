#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/backend/RenderBackend.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/SdlEvents.h"
#include "engine/backend/sdl/WindowPlacement.h"

struct SDL_Window;
struct SDL_Surface;

namespace engine {

struct WindowSettings {
    // The game's screen in pixels; the window shows it letterboxed at any size.
    int screenWidth = 720;
    int screenHeight = 1280;
    // Initial window size in points; 0 fits the screen to the display.
    int windowWidth = 0;
    int windowHeight = 0;
    std::string title = "Hexpop";
    bool vsync = true;
    // Open where the player left the window last time (when no size is asked for) and
    // remember its place when it closes.
    bool rememberPlacement = true;
};

// A resizable desktop window showing the game's screen letterboxed, drawn at the display's
// full pixel density. Mouse and touches become pointer events. Drawn by the GPU when the
// machine has one, otherwise by our own software rasteriser into the window's pixels
// (see WindowRendererChoice). Minimised, hidden or unfocused, it draws nothing.
class SdlWindowBackend : public RenderBackend {
public:
    // nullptr (and a log line) when no window can be opened (no display, say).
    static std::unique_ptr<SdlWindowBackend> Create(const WindowSettings& settings);
    ~SdlWindowBackend() override;

    bool SaveScreenshot(const std::filesystem::path& file) override;
    void KeepNextFrame() override { keepNext_ = true; }
    void PumpEvents() override;
    bool Paused() const override;
    void WaitForEvents(int milliseconds) override;
    double SecondsSinceInput() const override;

    const Letterbox& letterbox() const { return letterbox_; }
    SDL_Window* window() const { return window_; }

protected:
    SdlWindowBackend(const WindowSettings& settings, SDL_Window* window);
    // The drawable size in pixels.
    virtual void OutputSize(int& width, int& height) const = 0;
    void UpdateLetterbox();
    // Screen size and dpi for the frame about to be drawn.
    void PublishScreen();
    // The letterboxed screen's area in output pixels.
    void ScreenArea(int& x, int& y, int& width, int& height) const;
    // Takes ownership of a copy of the frame (ARGB8888) for the next screenshot.
    void Keep(SDL_Surface* frame);
    bool TakeKeepRequest() {
        bool keep = keepNext_;
        keepNext_ = false;
        return keep;
    }
    SdlEvents& events() { return events_; }
    const WindowSettings& settings() const { return settings_; }

private:
    WindowSettings settings_;
    SDL_Window* window_;
    Letterbox letterbox_;
    SdlEvents events_;
    SDL_Surface* keptFrame_ = nullptr;
    bool keepNext_ = false;
    // The last place of the window while it was not fullscreen.
    WindowPlacement windowed_;
    uint64_t openedMs_ = 0;

    void ApplyFullscreenRequests();
    void NoteWindowedPlacement();
};

}  // namespace engine
