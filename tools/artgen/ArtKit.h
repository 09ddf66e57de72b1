#pragma once
#include "engine/render/raster/Canvas.h"
#include "engine/render/raster/ColorMath.h"
#include "tools/artgen/SpriteOutput.h"

namespace artgen {

using engine::Color;
using engine::Vector2;
using engine::raster::BlendMode;
using engine::raster::Canvas;
using engine::raster::Gradient;
using engine::raster::Paint;
using engine::raster::Rect;
using engine::raster::Shape;
using engine::raster::Darken;
using engine::raster::FromHsv;
using engine::raster::Lighten;
using engine::raster::Mix;
using engine::raster::Rgb;
using engine::raster::WithAlpha;

// Every cell-sized sprite (bubbles, overlays, markers) shares one frame so they
// line up when stacked: the ball's diameter is exactly one world unit.
constexpr int kCellSize = 128;
constexpr float kBallRadius = 58.0f;
constexpr Vector2 kCellCentre{64.0f, 64.0f};
constexpr float kCellPixelsPerUnit = 2.0f * kBallRadius;
// Interface art is laid out in canvas pixels.
constexpr float kUiPixelsPerUnit = 100.0f;

SpriteInfo CellSprite(const char* name, const char* folder);

// The art with a soft shadow of its own silhouette behind it.
Canvas WithShadow(const Canvas& art, Vector2 offset, float softness, Color shadow);

// A bold icon: dark outline, filled body with a top-to-bottom ramp, glossy upper half.
void PaintIcon(Canvas& art, const Shape& shape, Color light, Color dark, Color outline);
// The icon's drop shadow, the same for every icon so they sit alike on the balls.
Canvas FinishIcon(const Canvas& art);

// The shape mirrored across the vertical line x = axisX (the other wing, ear, claw).
Shape MirroredX(const Shape& shape, float axisX);

// A point at `degrees` (0 = right, 90 = down) on the circle around c.
Vector2 OnCircle(Vector2 c, float r, float degrees);

}  // namespace artgen
