#pragma once
#include <memory>

#include "engine/backend/RenderBackend.h"

struct SDL_Surface;

namespace engine {

class DamageRasterizer;

// Renders into a picture in memory, no display needed: the same triangles the window gets,
// rasterised on the CPU, redrawing only what changed. The picture is the screen (its size
// sets Screen).
class OffscreenBackend : public RenderBackend {
public:
    // nullptr (and a log line) if the picture cannot be made.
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
    // Every frame drawn whole instead of only what changed (the pictures are the same).
    void SetFullRedraw(bool full);
    int height() const { return height_; }

private:
    explicit OffscreenBackend(SDL_Surface* surface);

    SDL_Surface* surface_;
    std::unique_ptr<DamageRasterizer> rasterizer_;
    int width_, height_;
    bool hasFrame_ = false;
};

}  // namespace engine
