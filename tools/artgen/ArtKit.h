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

}  // namespace artgen
