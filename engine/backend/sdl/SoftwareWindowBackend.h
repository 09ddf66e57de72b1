#pragma once
#include <memory>

#include "engine/backend/sdl/SdlWindowBackend.h"

namespace engine {

class DamageRasterizer;

// The window drawn by our own rasteriser into a picture the size of the window, of which
// only the changed rectangles are redrawn and copied to the window's pixels. On a machine
// without a GPU this costs a fraction of what a software OpenGL does for the same frame,
// and a frame with nothing new costs no drawing at all.
class SoftwareWindowBackend : public SdlWindowBackend {
public:
    // nullptr (and a log line) when the window's pixels cannot be reached.
    static std::unique_ptr<SdlWindowBackend> Create(const WindowSettings& settings, SDL_Window* window);
    ~SoftwareWindowBackend() override;

    const char* name() const override { return "window"; }
    bool BeginFrame() override;
    void Clear(Color color, const Rect& area) override;
    void DrawTriangles(const Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices,
                       int indexCount, const Rect* clip) override;
    void EndFrame() override;
    // Paused but on screen, a window uncovered again shows its last frame once more.
    void PumpEvents() override;

protected:
    void OutputSize(int& width, int& height) const override;

private:
    SoftwareWindowBackend(const WindowSettings& settings, SDL_Window* window);
    // A picture matching the window's pixels; false if the window has none.
    bool MatchWindow();
    void KeepScreenArea();
    void PresentAll();

    SDL_Surface* picture_ = nullptr;
    std::unique_ptr<DamageRasterizer> rasterizer_;
    bool presentAll_ = true;
};

}  // namespace engine
