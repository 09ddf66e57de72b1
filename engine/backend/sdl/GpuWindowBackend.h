#pragma once
#include <memory>

#include "engine/backend/sdl/SdlWindowBackend.h"

struct SDL_Renderer;

namespace engine {

class SdlRasterizer;

// The window drawn by SDL's accelerated renderer: every frame is drawn whole and presented
// (in step with the display when vsync holds).
class GpuWindowBackend : public SdlWindowBackend {
public:
    // nullptr (and a log line) when the window gets no accelerated renderer.
    static std::unique_ptr<SdlWindowBackend> Create(const WindowSettings& settings, SDL_Window* window);
    ~GpuWindowBackend() override;

    const char* name() const override { return "window"; }
    bool BeginFrame() override;
    void Clear(Color color, const Rect& area) override;
    void DrawTriangles(const Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices,
                       int indexCount, const Rect* clip) override;
    void EndFrame() override;

protected:
    void OutputSize(int& width, int& height) const override;

private:
    GpuWindowBackend(const WindowSettings& settings, SDL_Window* window, SDL_Renderer* renderer);
    void UpdateMapping();

    SDL_Renderer* renderer_;
    std::unique_ptr<SdlRasterizer> rasterizer_;
};

}  // namespace engine
