#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/backend/sdl/SdlWindowBackend.h"

struct SDL_Renderer;

namespace engine {

class SdlRasterizer;

// The window drawn by SDL's accelerated renderer. A frame's calls are kept until its end:
// one that draws exactly what the last did is neither drawn nor presented (the window keeps
// showing it); any other is drawn whole and presented (in step with the display when vsync
// holds).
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
    int DisplayPacedRate() const override { return pacedRate_; }

protected:
    void OutputSize(int& width, int& height) const override;

private:
    GpuWindowBackend(const WindowSettings& settings, SDL_Window* window, SDL_Renderer* renderer);
    void UpdateMapping();
    void DrawRecorded();

    struct Call {
        const Texture* texture = nullptr;
        size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        bool clipped = false, clear = false;
        Rect clip;  // the area of a clear
        Color colour;
    };

    SDL_Renderer* renderer_;
    std::unique_ptr<SdlRasterizer> rasterizer_;
    std::vector<Call> calls_;
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
    uint64_t lastFrame_ = 0;
    int pacedRate_ = 0;
    bool vsync_ = false;
    bool drawnOnce_ = false;
};

}  // namespace engine
