/*
 * Gets text as an image from TextRasterizer and places it in the element's rectangle. Populate
 * picks the raster size from the screen scale, converts the image size back to local units for
 * alignment, and then nudges the block onto whole pixels when the element is not rotated.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/TextDrawing.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

Text::Text() { SetRaycastTarget(false); }

Vector2 Text::preferredSize() const {
    // Rendering at fontSize makes one image pixel one unit, so the rectangle's width serves as the
    // wrap width unchanged.
    int wrapWidth = wrap_ ? static_cast<int>(localRect().width) : 0;
    TextImage image = TextRasterizer::Render({font_, fontSize_, text_, LineAlignment(alignment_), wrapWidth});
    return {static_cast<float>(image.width), static_cast<float>(image.height)};
}

void Text::Populate(DrawList& list, float groupAlpha) const {
    Color tint = DrawColor(groupAlpha);
    if (text_.empty() || tint.a <= 0) return;
    Rect r = localRect();
    Affine2D m = Affine2D::Of(transform());
    // Screen pixels per local unit, vertically.
    float pixelsPerUnit = std::max(m.axisY.Length() * list.view().pixelsPerUnit.y, 1e-3f);
    int raster = std::clamp(static_cast<int>(std::lround(fontSize_ * pixelsPerUnit)), 4, 512);
    // A 32-unit font at 2 pixels per unit is rastered at 64, so an image pixel is 0.5 units and a
    // 200-unit rectangle wraps at 400 pixels.
    float unitsPerPixel = static_cast<float>(fontSize_) / raster;
    int wrapWidth = wrap_ && r.width > 0 ? static_cast<int>(r.width / unitsPerPixel) : 0;
    TextImage image = TextRasterizer::Render({font_, raster, text_, LineAlignment(alignment_), wrapWidth});
    float w = image.width * unitsPerPixel, h = image.height * unitsPerPixel;
    float ax = AnchorX(alignment_), ay = AnchorY(alignment_);
    Rect block{r.x + (r.width - w) * ax, r.y + (r.height - h) * ay, w, h};
    // Whole screen pixels keep the glyphs crisp in screen space.
    bool upright = std::fabs(m.axisX.y) < 1e-6f && std::fabs(m.axisY.x) < 1e-6f;
    // The shift below is divided by both axis scales, so neither may be near zero.
    if (upright && std::fabs(m.axisX.x) > 1e-6f && std::fabs(m.axisY.y) > 1e-6f) {
        Vector2 origin = list.view().ToScreen(m.Apply(block.min()));
        Vector2 snapped{std::round(origin.x), std::round(origin.y)};
        Vector2 shift = (snapped - origin);
        block.x += shift.x / (m.axisX.x * list.view().pixelsPerUnit.x);
        block.y += shift.y / (m.axisY.y * list.view().pixelsPerUnit.y);
    }
    TextDrawing::AddBlock(list, image, m, block, tint);
}

}  // namespace engine
