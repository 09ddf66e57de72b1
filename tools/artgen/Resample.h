#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// Draws `source` scaled by `scale` so that its point `from` lands on `to` in `target`
// (premultiplied bilinear samples, four per pixel, so shrinking stays smooth). Lets one
// drawing serve at several sizes: a kitten in a bubble and on a goal icon, a rocket badge.
void DrawScaled(Canvas& target, const Canvas& source, Vector2 from, Vector2 to, float scale, float opacity = 1.0f);

// The whole canvas shrunk or grown about its centre, on a canvas of the same size.
Canvas ScaledAboutCentre(const Canvas& source, float scale);

}  // namespace artgen
