#include "engine/backend/offscreen/SoftwareRasterizer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Texture.h"

namespace engine {
namespace {
constexpr uint32_t kRB = 0x00ff00ffu;
constexpr uint32_t kWhite = 0xffffffffu;

// (a * (256 - w) + b * w) / 256 on all four channels at once (w in 0..256).
inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t w) {
    uint32_t rb = (((a & kRB) * (256 - w) + (b & kRB) * w) >> 8) & kRB;
    uint32_t ag = (((a >> 8) & kRB) * (256 - w) + ((b >> 8) & kRB) * w) & ~kRB;
    return rb | ag;
}

// x / 255, rounded, on the two 16-bit lanes of x.
inline uint32_t Div255Lanes(uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & kRB)) >> 8) & kRB;
}

inline uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Tint (ARGB) times colour, per channel.
inline uint32_t Modulate(uint32_t c, uint32_t tint) {
    uint32_t a = Div255((c >> 24) * (tint >> 24));
    uint32_t rb = Div255Lanes(((c >> 16) & 0xff) * ((tint >> 16) & 0xff) | (((c & 0xff) * (tint & 0xff)) << 16));
    uint32_t g = Div255(((c >> 8) & 0xff) * ((tint >> 8) & 0xff));
    // rb holds red in the low lane and blue in the high one.
    return (a << 24) | ((rb & 0xff) << 16) | (g << 8) | (rb >> 16);
}

// Fading only: the colour stays, the alpha is scaled.
inline uint32_t ModulateAlpha(uint32_t c, uint32_t alpha) {
    return (Div255((c >> 24) * alpha) << 24) | (c & 0x00ffffffu);
}

// Straight-alpha "over".
inline void Over(uint32_t& d, uint32_t s) {
    uint32_t sa = s >> 24;
    if (sa == 0) return;
    if (sa == 255) {
        d = s;
        return;
    }
    uint32_t ia = 255 - sa;
    uint32_t rb = Div255Lanes((s & kRB) * sa + (d & kRB) * ia);
    uint32_t g = Div255Lanes(((s >> 8) & 0xff) * sa + ((d >> 8) & 0xff) * ia);
    uint32_t a = sa + Div255((d >> 24) * ia);
    d = (a << 24) | rb | (g << 8);
}

template <bool Tinted, bool Copy>
inline void Put(uint32_t& d, uint32_t c, uint32_t tint) {
    if constexpr (!Copy) {
        if ((c >> 24) == 0) return;
    }
    if constexpr (Tinted) c = (tint & 0x00ffffffu) == 0x00ffffffu ? ModulateAlpha(c, tint >> 24) : Modulate(c, tint);
    if constexpr (Copy) d = c | 0xff000000u;
    else Over(d, c);
}

// One row of a resampled picture onto the target.
template <bool Tinted, bool Copy>
void CopyRow(uint32_t* to, const uint32_t* from, int count, uint32_t tint) {
    if constexpr (Copy && !Tinted) {
        std::memcpy(to, from, static_cast<size_t>(count) * sizeof(uint32_t));  // opaque: alpha is 255 already
    } else {
        for (int i = 0; i < count; ++i) Put<Tinted, Copy>(to[i], from[i], tint);
    }
}

uint32_t Pack(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return (uint32_t{a} << 24) | (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
}

bool SameColour(const SoftwareRasterizer::Point& p, const SoftwareRasterizer::Point& q) {
    return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
}

// Fixed-point 24.8 pixel coordinates make the edge tests exact, so shared edges are exact too.
inline int64_t Fixed(float v) { return static_cast<int64_t>(std::llround(static_cast<double>(v) * 256.0)); }

inline int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
inline int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }

// Bilinear texel fetch; coordinates 16.16 already offset to texel centres.
struct Sampler {
    const uint32_t* pixels;
    int pitch, maxX, maxY;
    uint32_t At(int32_t u, int32_t v) const {
        int x = u >> 16, y = v >> 16;
        uint32_t fx = static_cast<uint32_t>(u & 0xffff) >> 8, fy = static_cast<uint32_t>(v & 0xffff) >> 8;
        int x0 = std::clamp(x, 0, maxX), x1 = std::clamp(x + 1, 0, maxX);
        int y0 = std::clamp(y, 0, maxY), y1 = std::clamp(y + 1, 0, maxY);
        const uint32_t* r0 = pixels + y0 * pitch;
        const uint32_t* r1 = pixels + y1 * pitch;
        return Lerp(Lerp(r0[x0], r0[x1], fx), Lerp(r1[x0], r1[x1], fx), fy);
    }
    // For coordinates known to stay at least one texel inside the right and bottom edges.
    uint32_t AtInside(int32_t u, int32_t v) const {
        uint32_t fx = static_cast<uint32_t>(u & 0xffff) >> 8, fy = static_cast<uint32_t>(v & 0xffff) >> 8;
        const uint32_t* r0 = pixels + (v >> 16) * pitch + (u >> 16);
        const uint32_t* r1 = r0 + pitch;
        return Lerp(Lerp(r0[0], r0[1], fx), Lerp(r1[0], r1[1], fx), fy);
    }
    // Whether a straight run of coordinates from (u, v) by (du, dv), count steps, stays inside.
    bool RunInside(int32_t u, int32_t v, int32_t du, int32_t dv, int count) const {
        int64_t u1 = u + static_cast<int64_t>(du) * (count - 1), v1 = v + static_cast<int64_t>(dv) * (count - 1);
        auto ok = [](int64_t a, int max) { return a >= 0 && (a >> 16) < max; };
        return ok(u, maxX) && ok(u1, maxX) && ok(v, maxY) && ok(v1, maxY);
    }
};

enum class SpanMode { Copy, Blend, Fade, Tint };

// One row of a turned polygon in one colour: sample, tint, copy or blend.
template <SpanMode Mode, bool Textured, bool Inside>
void ShadeSpan(uint32_t* row, int x, int xEnd, int32_t u, int32_t v, int32_t du, int32_t dv, const Sampler& s,
               uint32_t tint) {
    for (; x < xEnd; ++x, u += du, v += dv) {
        uint32_t c = 0xffffffffu;
        if constexpr (Textured) c = Inside ? s.AtInside(u, v) : s.At(u, v);
        if constexpr (Mode == SpanMode::Copy) {
            row[x] = c | 0xff000000u;
            continue;
        }
        if ((c >> 24) == 0) continue;  // nothing to add
        if constexpr (Mode == SpanMode::Fade) c = ModulateAlpha(c, tint >> 24);
        if constexpr (Mode == SpanMode::Tint) c = Modulate(c, tint);
        Over(row[x], c);
    }
}

template <SpanMode Mode>
void ShadeSpanFor(bool textured, uint32_t* row, int x, int xEnd, int32_t u, int32_t v, int32_t du, int32_t dv,
                  const Sampler& s, uint32_t tint) {
    if (!textured) return ShadeSpan<Mode, false, false>(row, x, xEnd, u, v, du, dv, s, tint);
    if (s.RunInside(u, v, du, dv, xEnd - x)) return ShadeSpan<Mode, true, true>(row, x, xEnd, u, v, du, dv, s, tint);
    ShadeSpan<Mode, true, false>(row, x, xEnd, u, v, du, dv, s, tint);
}
}  // namespace

SoftwareRasterizer::SoftwareRasterizer(SDL_Surface* target)
    : pixels_(static_cast<uint32_t*>(target->pixels)),
      pitch_(target->pitch / 4),
      width_(target->w),
      height_(target->h),
      screenHeight_(static_cast<float>(target->h)),
      limit_{0, 0, target->w, target->h} {}

void SoftwareRasterizer::SetMapping(float scale, float offsetX, float offsetY, float screenHeight) {
    scale_ = scale;
    offsetX_ = offsetX;
    offsetY_ = offsetY;
    screenHeight_ = screenHeight;
}

void SoftwareRasterizer::SetLimit(int x0, int y0, int x1, int y1) {
    limit_ = {std::max(0, x0), std::max(0, y0), std::min(width_, x1), std::min(height_, y1)};
}

void SoftwareRasterizer::ClearLimit() { limit_ = {0, 0, width_, height_}; }

SoftwareRasterizer::Bounds SoftwareRasterizer::ClipBounds(const Rect* clip) const {
    Bounds b{0, 0, width_, height_};
    if (!clip) return b;
    // Screen rect (y up) to pixel rows from the top; edges at the nearest pixel boundary.
    int x0 = static_cast<int>(std::lround(offsetX_ + clip->xMin() * scale_));
    int x1 = static_cast<int>(std::lround(offsetX_ + clip->xMax() * scale_));
    int y0 = static_cast<int>(std::lround(offsetY_ + (screenHeight_ - clip->yMax()) * scale_));
    int y1 = static_cast<int>(std::lround(offsetY_ + (screenHeight_ - clip->yMin()) * scale_));
    return {std::max(b.x0, x0), std::max(b.y0, y0), std::min(b.x1, x1), std::min(b.y1, y1)};
}

SoftwareRasterizer::Bounds SoftwareRasterizer::Limited(const Bounds& b) const {
    return {std::max(b.x0, limit_.x0), std::max(b.y0, limit_.y0), std::min(b.x1, limit_.x1), std::min(b.y1, limit_.y1)};
}

void SoftwareRasterizer::Clear(Color color, const Rect& area) {
    Bounds b = Limited(ClipBounds(&area));
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    uint32_t c = Pack(byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    for (int y = b.y0; y < b.y1; ++y) std::fill(pixels_ + y * pitch_ + b.x0, pixels_ + y * pitch_ + b.x1, c);
}

SoftwareRasterizer::Point SoftwareRasterizer::ToPoint(const DrawVertex& v, const Source& src) const {
    return {offsetX_ + v.x * scale_, offsetY_ + (screenHeight_ - v.y) * scale_, v.u * src.width, v.v * src.height,
            v.r, v.g, v.b, v.a};
}

void SoftwareRasterizer::Draw(const Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices,
                              int indexCount, const Rect* clip) {
    Bounds bounds = ClipBounds(clip);
    Bounds limited = Limited(bounds);
    if (limited.x0 >= limited.x1 || limited.y0 >= limited.y1) return;
    Source src;
    if (texture) {
        const SDL_Surface* s = texture->surface();
        src = {texture, static_cast<const uint32_t*>(s->pixels), s->pitch / 4, s->w, s->h, texture->opaque()};
    }
    auto valid = [&](int i) { return i >= 0 && i < vertexCount; };
    for (int i = 0; i + 2 < indexCount;) {
        const int* q = indices + i;
        // A quad as the draw list writes it: b, b+1, b+2, b, b+2, b+3.
        if (i + 5 < indexCount && q[3] == q[0] && q[4] == q[2] && q[1] == q[0] + 1 && q[2] == q[0] + 2 &&
            q[5] == q[0] + 3 && valid(q[0]) && valid(q[0] + 3)) {
            Point corners[4];
            for (int k = 0; k < 4; ++k) corners[k] = ToPoint(vertices[q[0] + k], src);
            if (!TryUpright(src, corners, limited)) {
                // A turned sprite is a parallelogram: one pass over its pixels, not two triangles.
                bool parallelogram = std::fabs(corners[0].x + corners[2].x - corners[1].x - corners[3].x) < 1e-3f &&
                                     std::fabs(corners[0].y + corners[2].y - corners[1].y - corners[3].y) < 1e-3f;
                bool oneColour = SameColour(corners[0], corners[1]) && SameColour(corners[0], corners[2]) &&
                                 SameColour(corners[0], corners[3]);
                if (parallelogram && oneColour) {
                    FillConvex(src, corners, 4, bounds);
                } else {
                    Point first[3] = {corners[0], corners[1], corners[2]}, second[3] = {corners[0], corners[2], corners[3]};
                    FillConvex(src, first, 3, bounds);
                    FillConvex(src, second, 3, bounds);
                }
            }
            i += 6;
            continue;
        }
        if (valid(q[0]) && valid(q[1]) && valid(q[2])) {
            Point tri[3] = {ToPoint(vertices[q[0]], src), ToPoint(vertices[q[1]], src), ToPoint(vertices[q[2]], src)};
            FillConvex(src, tri, 3, bounds);
        }
        i += 3;
    }
}

bool SoftwareRasterizer::TryUpright(const Source& src, const Point q[4], const Bounds& clip) {
    // First edge across, second edge down, u changing only across and v only down, one colour.
    const Point &p0 = q[0], &p1 = q[1], &p2 = q[2], &p3 = q[3];
    if (p0.y != p1.y || p3.y != p2.y || p0.x != p3.x || p1.x != p2.x) return false;
    if (p0.v != p1.v || p3.v != p2.v || p0.u != p3.u || p1.u != p2.u) return false;
    if (!SameColour(p0, p1) || !SameColour(p0, p2) || !SameColour(p0, p3)) return false;
    uint32_t tint = Pack(p0.r, p0.g, p0.b, p0.a);
    if ((tint >> 24) == 0) return true;

    // Snapped to whole pixels: the picture is resampled to exactly that size.
    int left = static_cast<int>(std::lround(std::min(p0.x, p1.x)));
    int right = static_cast<int>(std::lround(std::max(p0.x, p1.x)));
    int top = static_cast<int>(std::lround(std::min(p0.y, p3.y)));
    int bottom = static_cast<int>(std::lround(std::max(p0.y, p3.y)));
    int w = right - left, h = bottom - top;
    if (w <= 0 || h <= 0) return true;
    int x0 = std::max(clip.x0, left), x1 = std::min(clip.x1, right);
    int y0 = std::max(clip.y0, top), y1 = std::min(clip.y1, bottom);
    if (x0 >= x1 || y0 >= y1) return true;

    bool tinted = tint != kWhite;
    if (!src.pixels) {  // a plain colour
        for (int y = y0; y < y1; ++y) {
            uint32_t* row = pixels_ + y * pitch_;
            if ((tint >> 24) == 255) std::fill(row + x0, row + x1, tint);
            else for (int x = x0; x < x1; ++x) Over(row[x], tint);
        }
        return true;
    }

    bool flipX = p1.x < p0.x ? p1.u > p0.u : p1.u < p0.u;  // u runs against x
    bool flipY = p3.y < p0.y ? p3.v > p0.v : p3.v < p0.v;  // v runs against the rows
    int sx = static_cast<int>(std::lround(std::min(p0.u, p1.u)));
    int sy = static_cast<int>(std::lround(std::min(p0.v, p3.v)));
    int sw = static_cast<int>(std::lround(std::max(p0.u, p1.u))) - sx;
    int sh = static_cast<int>(std::lround(std::max(p0.v, p3.v))) - sy;
    if (sw <= 0 || sh <= 0) return true;
    if (w > 2048 || h > 2048) return false;  // too big to keep a copy of

    const uint32_t* rows;
    int rowPitch;
    bool opaque;
    if (w == sw && h == sh && !flipX && !flipY) {  // drawn 1:1: straight from the texture
        rows = src.pixels + sy * src.pitch + sx;
        rowPitch = src.pitch;
        opaque = src.opaque;
    } else {
        const auto& image = cache_.Get({src.texture->id(), src.texture->version(), sx, sy, sw, sh, w, h, flipX, flipY},
                                       src.pixels, src.pitch, src.width, src.height);
        rows = image.pixels.data();
        rowPitch = w;
        opaque = image.opaque;
    }
    bool copy = opaque && (tint >> 24) == 255;
    auto rowFn = tinted ? (copy ? &CopyRow<true, true> : &CopyRow<true, false>)
                        : (copy ? &CopyRow<false, true> : &CopyRow<false, false>);
    for (int y = y0; y < y1; ++y) {
        rowFn(pixels_ + y * pitch_ + x0, rows + (y - top) * rowPitch + (x0 - left), x1 - x0, tint);
    }
    return true;
}

void SoftwareRasterizer::FillConvex(const Source& src, const Point* p, int n, const Bounds& clip) {
    int64_t fx[4], fy[4];
    for (int i = 0; i < n; ++i) {
        fx[i] = Fixed(p[i].x);
        fy[i] = Fixed(p[i].y);
    }
    // Winding from the first three corners; the polygon is convex, so all agree.
    int64_t area = (fx[1] - fx[0]) * (fy[2] - fy[0]) - (fy[1] - fy[0]) * (fx[2] - fx[0]);
    if (area == 0) return;
    int order[4] = {0, 1, 2, 3};
    if (area < 0) {
        std::reverse(order, order + n);
        area = -area;
    }

    // Edge i runs from corner order[i] to order[i + 1]; e(q) = d x (q - start). Pixels on an
    // edge belong to the polygon only on its top and left edges, so neighbours never share one.
    struct Edge {
        int64_t x0, y0, dx, dy, bias;
        double inverseStep;  // 1 / (-dy * 256): turns an edge value into pixels to go
    };
    Edge edges[4];
    for (int i = 0; i < n; ++i) {
        int a = order[i], b = order[(i + 1) % n];
        int64_t dx = fx[b] - fx[a], dy = fy[b] - fy[a];
        bool topLeft = (dy == 0 && dx > 0) || dy < 0;
        edges[i] = {fx[a], fy[a], dx, dy, topLeft ? 0 : -1, dy == 0 ? 0.0 : 1.0 / (-static_cast<double>(dy) * 256)};
    }

    int64_t minX = *std::min_element(fx, fx + n), maxX = *std::max_element(fx, fx + n);
    int64_t minY = *std::min_element(fy, fy + n), maxY = *std::max_element(fy, fy + n);
    auto firstCentre = [](int64_t v) { return static_cast<int>(CeilDiv(v - 128, 256)); };
    int y0 = std::max({clip.y0, limit_.y0, firstCentre(minY)});
    int y1 = std::min({clip.y1, limit_.y1, firstCentre(maxY) + 1});
    int xLo = std::max(clip.x0, firstCentre(minX)), xHi = std::min(clip.x1, firstCentre(maxX) + 1);
    if (xLo >= xHi || y0 >= y1) return;

    // Texture coordinates as planes over the picture (per pixel), from the first three corners.
    const Point &a = p[0], &b = p[1], &c = p[2];
    double det = (static_cast<double>(b.x) - a.x) * (c.y - a.y) - (static_cast<double>(b.y) - a.y) * (c.x - a.x);
    double dudx = ((b.u - a.u) * (c.y - a.y) - (c.u - a.u) * (b.y - a.y)) / det;
    double dudy = ((c.u - a.u) * (b.x - a.x) - (b.u - a.u) * (c.x - a.x)) / det;
    double dvdx = ((b.v - a.v) * (c.y - a.y) - (c.v - a.v) * (b.y - a.y)) / det;
    double dvdy = ((c.v - a.v) * (b.x - a.x) - (b.v - a.v) * (c.x - a.x)) / det;
    bool uniform = n == 4 || (SameColour(a, b) && SameColour(a, c));
    uint32_t tint = Pack(a.r, a.g, a.b, a.a);
    bool copy = uniform && a.a == 255 && (!src.pixels || src.opaque);
    bool fadeOnly = uniform && (tint & 0x00ffffffu) == 0x00ffffffu;
    Sampler sampler{src.pixels, src.pitch, src.width - 1, src.height - 1};
    auto du = static_cast<int32_t>(std::lround(dudx * 65536.0));
    auto dv = static_cast<int32_t>(std::lround(dvdx * 65536.0));

    for (int y = y0; y < y1; ++y) {
        int64_t py = (static_cast<int64_t>(y) << 8) + 128;
        int64_t px0 = (static_cast<int64_t>(xLo) << 8) + 128;
        // The span of this row inside every edge: e(x) = e(xLo) - dy * 256 * k >= -bias.
        int64_t kMin = 0, kMax = xHi - xLo - 1;
        for (int i = 0; i < n && kMin <= kMax; ++i) {
            const Edge& e = edges[i];
            int64_t start = e.dx * (py - e.y0) - e.dy * (px0 - e.x0) + e.bias;
            int64_t step = -e.dy * 256;
            if (step == 0) {
                if (start < 0) kMax = -1;
                continue;
            }
            // Estimated in floating point, then made exact with the integer test.
            auto k = static_cast<int64_t>(std::floor(-static_cast<double>(start) * e.inverseStep));
            auto inside = [&](int64_t j) { return start + step * j >= 0; };
            if (step > 0) {  // inside from k on
                while (!inside(k)) ++k;
                while (inside(k - 1)) --k;
                kMin = std::max(kMin, k);
            } else {  // inside up to k
                while (!inside(k)) --k;
                while (inside(k + 1)) ++k;
                kMax = std::min(kMax, k);
            }
        }
        if (kMin > kMax) continue;
        int x = xLo + static_cast<int>(kMin), xEnd = xLo + static_cast<int>(kMax) + 1;
        double cx = x + 0.5 - a.x, cy = y + 0.5 - a.y;
        auto u = static_cast<int32_t>(std::lround((a.u + dudx * cx + dudy * cy - 0.5) * 65536.0));
        auto v = static_cast<int32_t>(std::lround((a.v + dvdx * cx + dvdy * cy - 0.5) * 65536.0));
        // The limit cuts the span after its texture coordinates are set, so a pixel gets the
        // same texel whatever the limit.
        if (x < limit_.x0) {
            u += du * (limit_.x0 - x);
            v += dv * (limit_.x0 - x);
            x = limit_.x0;
        }
        xEnd = std::min(xEnd, limit_.x1);
        if (x >= xEnd) continue;
        uint32_t* row = pixels_ + y * pitch_;
        if (uniform) {
            bool textured = src.pixels != nullptr;
            if (copy && tint == kWhite) ShadeSpanFor<SpanMode::Copy>(textured, row, x, xEnd, u, v, du, dv, sampler, tint);
            else if (tint == kWhite) ShadeSpanFor<SpanMode::Blend>(textured, row, x, xEnd, u, v, du, dv, sampler, tint);
            else if (fadeOnly) ShadeSpanFor<SpanMode::Fade>(textured, row, x, xEnd, u, v, du, dv, sampler, tint);
            else ShadeSpanFor<SpanMode::Tint>(textured, row, x, xEnd, u, v, du, dv, sampler, tint);
            continue;
        }
        // Corner colours differ: blended per pixel (nothing in the engine draws this way today).
        for (; x < xEnd; ++x, u += du, v += dv) {
            uint32_t colour = src.pixels ? sampler.At(u, v) : kWhite;
            if ((colour >> 24) == 0) continue;  // nothing to add
            {
                // Corner colours blended by the barycentric weights of b and c.
                double pxC = x + 0.5 - a.x, pyC = y + 0.5 - a.y;
                double wb = (pxC * (c.y - a.y) - pyC * (c.x - a.x)) / det;
                double wc = (pyC * (b.x - a.x) - pxC * (b.y - a.y)) / det;
                double wa = 1 - wb - wc;
                auto mix = [&](uint8_t ca, uint8_t cb, uint8_t cc) {
                    return static_cast<uint8_t>(std::clamp(ca * wa + cb * wb + cc * wc + 0.5, 0.0, 255.0));
                };
                colour = Modulate(colour, Pack(mix(a.r, b.r, c.r), mix(a.g, b.g, c.g), mix(a.b, b.b, c.b),
                                               mix(a.a, b.a, c.a)));
            }
            Over(row[x], colour);
        }
    }
}

}  // namespace engine
