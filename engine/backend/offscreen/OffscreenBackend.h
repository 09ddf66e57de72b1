#pragma once
#include <memory>

#include "engine/backend/RenderBackend.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class SdlRasterizer;

// Renders into a picture in memory with SDL's software renderer: the same triangles as the
// window, no display needed. The picture is the screen (its size sets Screen).
class OffscreenBackend : public RenderBackend {
public:
    // nullptr (and a log line) if SDL cannot make the surface or renderer.
    static std::unique_ptr<OffscreenBackend> Create(int width, int height);
    ~OffscreenBackend() override;

    const char* name() const override { return "offscreen"; }
    bool BeginFrame() override;
    void Clear(Color color, const Rect& area) override;
    void DrawTriangles(const Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices,
                       int indexCount, const Rect* clip) override;
    void EndFrame() override;
    bool SaveScreenshot(const std::filesystem::path& file) override;

    // The last finished frame (ARGB8888, rows from the top).
    const SDL_Surface* frame() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    OffscreenBackend(SDL_Surface* surface, SDL_Renderer* renderer);

    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlRasterizer> rasterizer_;
    int width_, height_;
    bool hasFrame_ = false;
};

}  // namespace engine
