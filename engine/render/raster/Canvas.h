#pragma once
#include <vector>

#include "engine/core/Vector.h"
#include "engine/render/raster/Paint.h"
#include "engine/render/raster/Shape.h"

namespace engine::raster {

// How a source colour combines with what the canvas holds already.
enum class BlendMode {
    Over,      // ordinary painting
    Add,       // light: glows, sparkles
    Multiply,  // darkening that keeps the canvas alpha
    Atop,      // paints only where the canvas is already covered (clips to what is there)
    Erase,     // removes coverage (cuts holes)
};

// An RGBA picture in floating point, stored premultiplied so compositing is exact.
// Pixel (x, y) covers the square [x, x+1) x [y, y+1); its centre is (x + 0.5, y + 0.5).
class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Straight-alpha colour of a pixel; transparent outside the canvas.
    Color At(int x, int y) const;
    // Sets a pixel to a straight-alpha colour, replacing what was there.
    void Set(int x, int y, Color color);
    void Clear(Color color = Color::Clear());

    // Combines a straight-alpha colour into one pixel, weighted by coverage 0..1.
    void Blend(int x, int y, Color color, float coverage, BlendMode mode = BlendMode::Over);
    void Fill(const Shape& shape, const Paint& paint, BlendMode mode = BlendMode::Over, float opacity = 1.0f);
    void Fill(const Shape& shape, Color color, BlendMode mode = BlendMode::Over, float opacity = 1.0f);
    // Composites another canvas with its top-left corner at (dx, dy).
    void Draw(const Canvas& source, int dx, int dy, float opacity = 1.0f, BlendMode mode = BlendMode::Over);

    Canvas FlippedX() const;
    // Every pixel becomes `color` with the pixel's alpha scaled by color.a (for shadows and outlines).
    Canvas Silhouette(Color color) const;
    // Gaussian-like blur (three box passes) of about `radius` pixels; edges fade into transparency.
    Canvas Blurred(float radius) const;

    // Premultiplied pixels, row-major.
    const std::vector<Color>& Premultiplied() const { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

}  // namespace engine::raster
