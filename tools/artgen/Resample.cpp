/*
 * Copies one canvas onto another at a new scale. DrawScaled walks over the target's pixels, maps
 * points in each back into the source and averages what SamplePremultiplied finds there, so
 * enlarging leaves no holes. ScaledAboutCentre is the same step with both centres matched.
 */
#include "tools/artgen/Resample.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// Premultiplied colour at a picture point, blending the four nearest pixels.
Color SamplePremultiplied(const Canvas& source, Vector2 p) {
    const std::vector<Color>& px = source.Premultiplied();
    // Pixel centres lie at halves, hence the shift: x = 2.75 becomes 2.25, which is 75% of pixel 2
    // and 25% of pixel 3. Floor is needed rather than a plain cast, since 0.2 becomes -0.3 and
    // must give pixel -1 with a weight of 0.7 for pixel 0.
    float fx = p.x - 0.5f, fy = p.y - 0.5f;
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    auto at = [&](int x, int y) {
        // Neighbours outside the picture count as transparent, so its borders fade out softly.
        if (!source.Contains(x, y)) return Color::Clear();
        return px[static_cast<size_t>(y) * source.Width() + x];
    };
    Color c00 = at(x0, y0), c10 = at(x0 + 1, y0), c01 = at(x0, y0 + 1), c11 = at(x0 + 1, y0 + 1);
    auto lerp = [](Color a, Color b, float t) {
        return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    };
    return lerp(lerp(c00, c10, tx), lerp(c01, c11, tx), ty);
}

}  // namespace

void DrawScaled(Canvas& target, const Canvas& source, Vector2 from, Vector2 to, float scale, float opacity) {
    // The scale is a divisor below, and zero or less would leave nothing to draw.
    if (scale <= 0.0f) return;
    // Only the pixels the scaled source can reach.
    int x0 = std::max(0, static_cast<int>(std::floor(to.x - from.x * scale)));
    int y0 = std::max(0, static_cast<int>(std::floor(to.y - from.y * scale)));
    int x1 = std::min(target.Width(), static_cast<int>(std::ceil(to.x + (static_cast<float>(source.Width()) - from.x) * scale)));
    int y1 = std::min(target.Height(), static_cast<int>(std::ceil(to.y + (static_cast<float>(source.Height()) - from.y) * scale)));
    constexpr float kTaps[2] = {0.25f, 0.75f};
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Color sum = Color::Clear();
            for (float ty : kTaps)
                for (float tx : kTaps) {
                    Vector2 p{(static_cast<float>(x) + tx - to.x) / scale + from.x, (static_cast<float>(y) + ty - to.y) / scale + from.y};
                    Color c = SamplePremultiplied(source, p);
                    sum = {sum.r + c.r * 0.25f, sum.g + c.g * 0.25f, sum.b + c.b * 0.25f, sum.a + c.a * 0.25f};
                }
            // Skips empty pixels and protects the division that follows. Blend is given plain
            // colour and coverage apart: if two of four samples hit opaque red, the sum is red 0.5
            // with alpha 0.5, which becomes full red at half coverage.
            if (sum.a <= 0.0f) continue;
            target.Blend(x, y, Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, 1.0f}, sum.a * opacity);
        }
    }
}

// The size stays the same, so a scale above 1 loses whatever passes the edges.
Canvas ScaledAboutCentre(const Canvas& source, float scale) {
    Canvas out(source.Width(), source.Height());
    Vector2 centre{static_cast<float>(source.Width()) * 0.5f, static_cast<float>(source.Height()) * 0.5f};
    DrawScaled(out, source, centre, centre, scale);
    return out;
}

}  // namespace artgen
