/*
 * Draws a text block in the world around its anchor and reports its box. Draw picks a glyph size
 * to suit the camera and scales the image back to local units, while localRect and bounds measure
 * at the nominal font size and so don't depend on the camera.
 */
#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/TextDrawing.h"

namespace engine {
namespace {
// Glyphs are rendered at whole pixel sizes within sane limits.
int RasterSize(float pixels) { return std::clamp(static_cast<int>(std::lround(pixels)), 4, 512); }
}  // namespace

Rect TextRenderer::localRect() const {
    TextImage measure = TextRasterizer::Render({font_, fontSize_, text_, LineAlignment(anchor_), 0});
    float w = measure.width / pixelsPerUnit_, h = measure.height / pixelsPerUnit_;
    return {-AnchorX(anchor_) * w, -AnchorY(anchor_) * h, w, h};
}

Bounds TextRenderer::bounds() const {
    Rect local = localRect();
    Vector3 lo = transform().TransformPoint({local.xMin(), local.yMin(), 0});
    Vector3 hi = transform().TransformPoint({local.xMax(), local.yMax(), 0});
    Vector3 b = transform().TransformPoint({local.xMax(), local.yMin(), 0});
    Vector3 c = transform().TransformPoint({local.xMin(), local.yMax(), 0});
    // A rotated block can have its extremes at any corner, so all four are enclosed.
    Bounds box = Bounds::MinMax(lo, lo);
    for (Vector3 p : {hi, b, c}) box.Encapsulate(p);
    return box;
}

void TextRenderer::Draw(DrawList& list) const {
    if (text_.empty() || color_.a <= 0) return;
    // Pixels on screen per local unit, from the camera and the transform's scale.
    float screenScale = list.view().pixelsPerUnit.y * std::fabs(transform().lossyScale().y);
    // Size 50 at 100 per unit is 0.5 units; at 108 screen pixels per unit that is rendered at 54.
    int raster = RasterSize(fontSize_ / pixelsPerUnit_ * screenScale);
    TextImage image = TextRasterizer::Render({font_, raster, text_, LineAlignment(anchor_), 0});
    // Dividing by the rounded and clamped size cancels it out, so zoom changes the sharpness but
    // hardly the size: here 0.5 / 54 units per pixel.
    float unitsPerPixel = fontSize_ / pixelsPerUnit_ / raster;
    float w = image.width * unitsPerPixel, h = image.height * unitsPerPixel;
    Rect local{-AnchorX(anchor_) * w, -AnchorY(anchor_) * h, w, h};
    TextDrawing::AddBlock(list, image, Affine2D::Of(transform()), local, color_);
}

}  // namespace engine
