/*
 * Paints into a float pixel buffer that holds premultiplied colour. Straight colours are
 * multiplied by alpha on the way in and divided by it again when read, so blending, drawing and
 * blurring work on the stored form directly. Shape fills turn distances into coverage per pixel
 * and end in the same blend function as drawing one canvas onto another. Coordinates outside the
 * canvas are ignored when writing and read as transparent.
 */
#include "engine/render/raster/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine::raster {
namespace {

// The weight scales alpha first and colour follows: red at alpha 0.5 with weight 0.5 is stored as
// r 0.25, a 0.25.
Color Premultiply(Color c, float weight) {
    float a = c.a * weight;
    return {c.r * a, c.g * a, c.b * a, a};
}

// One horizontal box pass of half-width r, written transposed so that a second call
// blurs the other axis. Outside the canvas counts as transparent.
void BoxPassTransposed(const std::vector<Color>& src, int w, int h, int r, std::vector<Color>& dst) {
    // src and dst must be different vectors, because this wipes dst before src is read.
    dst.assign(src.size(), Color::Clear());
    // The divisor stays 2r + 1 even where the window hangs over the border, which is what fades
    // the edges.
    float inv = 1.0f / static_cast<float>(2 * r + 1);
    for (int y = 0; y < h; ++y) {
        const Color* row = &src[static_cast<size_t>(y) * w];
        Color sum = Color::Clear();
        // The window around x = 0 reaches from -r to r, and only 0 to r can hold pixels.
        for (int x = 0; x <= std::min(r, w - 1); ++x) {
            sum.r += row[x].r; sum.g += row[x].g; sum.b += row[x].b; sum.a += row[x].a;
        }
        for (int x = 0; x < w; ++x) {
            // The output rows are h long, so pixel (x, y) lands at column y of row x.
            dst[static_cast<size_t>(x) * h + y] = {sum.r * inv, sum.g * inv, sum.b * inv, sum.a * inv};
            // Slides the window by one pixel, so the cost does not depend on r. With r = 1 at x =
            // 2, pixel 4 enters and pixel 1 leaves, turning 1..3 into 2..4.
            int add = x + r + 1, remove = x - r;
            if (add < w) { sum.r += row[add].r; sum.g += row[add].g; sum.b += row[add].b; sum.a += row[add].a; }
            if (remove >= 0) {
                sum.r -= row[remove].r; sum.g -= row[remove].g; sum.b -= row[remove].b; sum.a -= row[remove].a;
            }
        }
    }
}

// Both colours premultiplied.
void BlendPremultiplied(Color& d, Color s, BlendMode mode) {
    switch (mode) {
        case BlendMode::Over:
            d = {s.r + d.r * (1 - s.a), s.g + d.g * (1 - s.a), s.b + d.b * (1 - s.a), s.a + d.a * (1 - s.a)};
            break;
        case BlendMode::Add: {
            // Alpha joins as in Over, 0.5 and 0.5 giving 0.75. Colours add up but are capped at
            // that alpha, since a premultiplied channel above it would read back brighter than 1.
            float a = d.a + s.a - d.a * s.a;
            d = {std::min(d.r + s.r, a), std::min(d.g + s.g, a), std::min(d.b + s.b, a), a};
            break;
        }
        case BlendMode::Multiply: {
            // Straight source colour, faded towards "no change" (white) by its own alpha.
            float inv = s.a > 0 ? 1.0f / s.a : 0.0f;
            d.r *= 1 - s.a + s.r * inv * s.a;
            d.g *= 1 - s.a + s.g * inv * s.a;
            d.b *= 1 - s.a + s.b * inv * s.a;
            break;
        }
        case BlendMode::Atop:
            d = {s.r * d.a + d.r * (1 - s.a), s.g * d.a + d.g * (1 - s.a), s.b * d.a + d.b * (1 - s.a), d.a};
            break;
        case BlendMode::Erase:
            // Only the source's alpha matters here, not its colour.
            d = {d.r * (1 - s.a), d.g * (1 - s.a), d.b * (1 - s.a), d.a * (1 - s.a)};
            break;
    }
}

}  // namespace

// Negative sizes become 0. pixels_ is sized from the clamped members, so it must stay declared
// after them.
Canvas::Canvas(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, Color::Clear()) {}

Color Canvas::At(int x, int y) const {
    if (!Contains(x, y)) return Color::Clear();
    const Color& p = pixels_[static_cast<size_t>(y) * width_ + x];
    // Avoids dividing by zero, as an empty pixel has no colour to recover.
    if (p.a <= 0) return Color::Clear();
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

void Canvas::Set(int x, int y, Color color) {
    if (Contains(x, y)) pixels_[static_cast<size_t>(y) * width_ + x] = Premultiply(color, 1.0f);
}

void Canvas::Clear(Color color) { std::fill(pixels_.begin(), pixels_.end(), Premultiply(color, 1.0f)); }

void Canvas::Blend(int x, int y, Color color, float coverage, BlendMode mode) {
    if (!Contains(x, y) || coverage <= 0) return;
    // Coverage above 1 is capped, or alpha could exceed 1 and make 1 - s.a negative.
    BlendPremultiplied(pixels_[static_cast<size_t>(y) * width_ + x], Premultiply(color, std::min(coverage, 1.0f)),
                       mode);
}

// Clips the shape's bounds, rounded outwards to whole pixels, to the canvas and walks that box in
// tiles of 8x8, asking for exact coverage only where an edge may be near.
void Canvas::Fill(const Shape& shape, const Paint& paint, BlendMode mode, float opacity) {
    const Rect& b = shape.Bounds();
    int x0 = std::max(0, static_cast<int>(std::floor(b.x0)));
    int y0 = std::max(0, static_cast<int>(std::floor(b.y0)));
    int x1 = std::min(width_, static_cast<int>(std::ceil(b.x1)));
    int y1 = std::min(height_, static_cast<int>(std::ceil(b.y1)));
    // Distances change by at most one pixel per pixel moved, so one sample at a
    // tile's centre tells whether the whole tile is inside or outside the edge.
    constexpr int kTile = 8;
    // Comes to 7: half the diagonal of an 8x8 tile is about 5.66, which leaves some 1.3 pixels for
    // the ramp.
    const float safeDistance = kTile * 0.75f + 1.0f;  // half the tile's diagonal plus the edge ramp
    for (int ty = y0; ty < y1; ty += kTile) {
        for (int tx = x0; tx < x1; tx += kTile) {
            int ex = std::min(tx + kTile, x1), ey = std::min(ty + kTile, y1);
            // Uses the clipped tile, so one cut to 16..20 is sampled at 18.
            Vector2 tileCentre{(static_cast<float>(tx) + static_cast<float>(ex)) * 0.5f,
                               (static_cast<float>(ty) + static_cast<float>(ey)) * 0.5f};
            float d = shape.DistanceAt(tileCentre);
            if (d > safeDistance) continue;
            bool inside = d < -safeDistance;
            for (int y = ty; y < ey; ++y) {
                for (int x = tx; x < ex; ++x) {
                    Vector2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                    // Well inside the shape coverage is 1 and the query is saved, though the paint
                    // is still evaluated for each pixel.
                    float coverage = (inside ? 1.0f : shape.CoverageAt(centre)) * opacity;
                    if (coverage > 0) Blend(x, y, paint.At(centre), coverage, mode);
                }
            }
        }
    }
}

void Canvas::Fill(const Shape& shape, Color color, BlendMode mode, float opacity) {
    Fill(shape, Paint::Solid(color), mode, opacity);
}

void Canvas::Draw(const Canvas& source, int dx, int dy, float opacity, BlendMode mode) {
    for (int y = 0; y < source.height_; ++y) {
        for (int x = 0; x < source.width_; ++x) {
            int tx = x + dx, ty = y + dy;
            if (!Contains(tx, ty)) continue;
            Color s = source.pixels_[static_cast<size_t>(y) * source.width_ + x];
            // A source pixel without alpha changes nothing in any of the modes.
            if (s.a <= 0) continue;
            // Opacity scales colour and alpha together, which keeps the source premultiplied.
            BlendPremultiplied(pixels_[static_cast<size_t>(ty) * width_ + tx],
                               {s.r * opacity, s.g * opacity, s.b * opacity, s.a * opacity}, mode);
        }
    }
}

Canvas Canvas::FlippedX() const {
    Canvas out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            out.pixels_[static_cast<size_t>(y) * width_ + x] = pixels_[static_cast<size_t>(y) * width_ + (width_ - 1 - x)];
    return out;
}

Canvas Canvas::Silhouette(Color color) const {
    Canvas out(width_, height_);
    // Keeps only the alpha of the old pixel, used as a weight for the new colour.
    for (size_t i = 0; i < pixels_.size(); ++i) out.pixels_[i] = Premultiply(color, pixels_[i].a);
    return out;
}

Canvas Canvas::Blurred(float radius) const {
    Canvas out = *this;
    if (radius <= 0 || pixels_.empty()) return out;
    // Three box passes approximate a Gaussian; each box has half-width about radius / 2.
    int r = std::max(1, static_cast<int>(std::lround(radius / 2.0f)));
    std::vector<Color> tmp;
    // Each round blurs both axes and undoes its own transposition, so the size is right again
    // after it.
    for (int pass = 0; pass < 3; ++pass) {
        BoxPassTransposed(out.pixels_, width_, height_, r, tmp);      // now height_ x width_
        BoxPassTransposed(tmp, height_, width_, r, out.pixels_);      // back to width_ x height_
    }
    return out;
}

}  // namespace engine::raster
