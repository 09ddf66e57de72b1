#pragma once
#include <cstdint>

#include "engine/backend/RenderBackend.h"
#include "engine/backend/offscreen/ScaledSpriteCache.h"

struct SDL_Surface;

namespace engine {

// Draws the render system's triangles straight into a 32-bit ARGB picture in memory.
// Upright sprites (no rotation: the common case) are resampled once to the size they are
// drawn at and then copied, tinted and blended; anything turned or shaped is rasterised as
// convex polygons with bilinear sampling and a top-left fill rule, so the two halves of a
// quad never overlap or leave a gap. Opaque pictures at full alpha are copied, not blended.
//
// Written for speed on one core: a frame of 500 sprites and an interface at 720 x 1280 takes
// a few milliseconds, where SDL's software renderer spends microseconds of setup on every
// scaled or tinted sprite (and mis-samples large textured triangles).
class SoftwareRasterizer {
public:
    explicit SoftwareRasterizer(SDL_Surface* target);

    // Screen pixels (y up) to picture pixels: picture = offset + screen * scale, y flipped
    // over the screen's height. The default maps the screen 1:1 onto the picture.
    void SetMapping(float scale, float offsetX, float offsetY, float screenHeight);
    // Nothing is drawn outside these picture pixels (on top of each call's own clip); a
    // pixel inside comes out exactly as without the limit.
    void SetLimit(int x0, int y0, int x1, int y1);
    void ClearLimit();

    void Clear(Color color, const Rect& area);
    void Draw(const Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices, int indexCount,
              const Rect* clip);

    const ScaledSpriteCache& cache() const { return cache_; }

    // A vertex in picture pixels (rows from the top) with texture coordinates in texels.
    struct Point {
        float x, y, u, v;
        uint8_t r, g, b, a;
    };
    // Pixel bounds to draw in (x0 <= x < x1, rows from the top).
    struct Bounds {
        int x0, y0, x1, y1;
    };

private:
    struct Source {
        const Texture* texture = nullptr;
        const uint32_t* pixels = nullptr;
        int pitch = 0;  // in pixels
        int width = 0, height = 0;
        bool opaque = false;
    };

    Point ToPoint(const DrawVertex& v, const Source& src) const;
    Bounds ClipBounds(const Rect* clip) const;
    Bounds Limited(const Bounds& b) const;
    // Corners counter-clockwise from the draw list's first; false if not an upright rectangle.
    bool TryUpright(const Source& src, const Point q[4], const Bounds& clip);
    // A triangle or a parallelogram (n = 3 or 4), texture coordinates from its first three corners.
    void FillConvex(const Source& src, const Point* p, int n, const Bounds& clip);

    uint32_t* pixels_;
    int pitch_;  // in pixels
    int width_, height_;
    float scale_ = 1, offsetX_ = 0, offsetY_ = 0, screenHeight_;
    Bounds limit_;
    ScaledSpriteCache cache_;
};

}  // namespace engine
