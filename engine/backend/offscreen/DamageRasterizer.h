#pragma once
#include <vector>

#include "engine/backend/RenderBackend.h"
#include "engine/backend/offscreen/DamageTracker.h"
#include "engine/backend/offscreen/SoftwareRasterizer.h"

struct SDL_Surface;

namespace engine {

// A software rasteriser that redraws only what changed. A frame's clears and triangles are
// recorded as steps (one per quad, triangle or clear); at the end of the frame they are
// compared with the last frame's and drawn again only inside the changed rectangles, which
// leaves every pixel exactly as a full redraw would. A frame like the last costs no drawing.
class DamageRasterizer {
public:
    // Draws into `target` (ARGB8888), which must keep the last frame between frames.
    explicit DamageRasterizer(SDL_Surface* target);

    // Screen to picture mapping (see SoftwareRasterizer); a new mapping redraws everything.
    void SetMapping(float scale, float offsetX, float offsetY, float screenHeight);
    // Draws every frame whole (for comparisons, or when the picture is shared).
    void SetFullRedraw(bool full) { fullRedraw_ = full; }
    // The picture was lost: the next frame is drawn whole.
    void Invalidate() { tracker_.Invalidate(); }

    void Clear(Color color, const Rect& area);
    void Draw(const Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices, int indexCount,
              const Rect* clip);
    // Draws the frame's changes; returns the rectangles that changed (empty: none did).
    const std::vector<PixelBox>& Finish();

    const SoftwareRasterizer& rasterizer() const { return raster_; }

private:
    struct Step {
        const Texture* texture = nullptr;
        DrawVertex corners[4];
        int cornerCount = 0;  // 4 quad, 3 triangle, 0 a clear
        bool clipped = false;
        Rect clip;  // the clear's area for a clear
        Color colour;
    };
    void Record(const Step& step);
    PixelBox ToPixels(const Rect& screen) const;
    void Replay(const Step& step);

    SoftwareRasterizer raster_;
    DamageTracker tracker_;
    float scale_ = 1, offsetX_ = 0, offsetY_ = 0, screenHeight_;
    bool fullRedraw_ = false;
    std::vector<Step> steps_;
    std::vector<DrawStep> summary_;
};

}  // namespace engine
