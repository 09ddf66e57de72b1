/*
 * Provides the common groundwork for character parts: canvases sized in world units, sprite
 * descriptions with the matching scale, and fur shading with an outline. PointedEar and EyePair
 * build on PartCanvas, so their coordinates derive from the finished canvas size.
 */
#include "tools/artgen/CharacterKit.h"

#include <cmath>

#include "tools/artgen/FaceKit.h"
#include "tools/artgen/GlossyBall.h"

namespace artgen {

SpriteInfo CharacterSprite(const char* name, const char* folder) {
    SpriteInfo info;
    info.name = name;
    info.folder = folder;
    info.pixelsPerUnit = kUiPixelsPerUnit;
    return info;
}

SpriteInfo CharacterSprite(const char* name, const char* folder, const Canvas& art, Vector2 pinned) {
    SpriteInfo info = CharacterSprite(name, folder);
    info.pivotX = pinned.x / static_cast<float>(art.Width());
    // Canvas y runs down while the pivot runs up, hence the flip. The point (32, 67) on a 64 x 94
    // canvas gives the pivot (0.5, 0.287).
    info.pivotY = 1.0f - pinned.y / static_cast<float>(art.Height());
    return info;
}

void PaintFurShape(Canvas& art, const Shape& shape, Vector2 centre, float radius, const Fur& fur) {
    GlossyBall shade(centre, radius, fur.base);
    shade.Look().shadow = fur.shadow;
    shade.Look().ambient = 0.45f;
    shade.Look().diffuse = 0.65f;
    shade.Look().specular = 0.12f;
    shade.Look().rimDarken = 0.2f;
    // The outline is the same shape grown by 1.6 pixels and must be filled first; the fur then
    // covers all but its outer edge.
    art.Fill(shape.Grown(1.6f), fur.outline);
    art.Fill(shape, shade.Shader().AsPaint());
}

Canvas PartCanvas(float widthUnits, float heightUnits) {
    // Rounding keeps a product just below a whole number from losing a pixel. The 4 extra pixels
    // leave 2 on each side: 0.6 units become 64 pixels.
    return Canvas(static_cast<int>(std::lround(widthUnits * kUiPixelsPerUnit)) + 4,
                  static_cast<int>(std::lround(heightUnits * kUiPixelsPerUnit)) + 4);
}

Canvas PointedEar(float widthUnits, float heightUnits, const Fur& fur, Color inner, float innerInset) {
    Canvas art = PartCanvas(widthUnits, heightUnits);
    const float w = static_cast<float>(art.Width()), h = static_cast<float>(art.Height());
    Shape ear = Shape::Polygon({{3, h - 3}, {w * 0.5f, 3}, {w - 3, h - 3}}).Grown(-2).Grown(2);
    PaintFurShape(art, ear, {w * 0.5f, h * 0.6f}, w * 0.55f, fur);
    // innerInset must stay below half the canvas width, or the inner triangle turns inside out. At
    // a width of 26, an inset of 7 leaves a base from 7 to 19.
    art.Fill(Shape::Polygon({{innerInset, h - 4.5f}, {w * 0.5f, 9}, {w - innerInset, h - 4.5f}}).Grown(-1).Grown(1), inner);
    return art;
}

Canvas EyePair(float widthUnits, float heightUnits, float spacing, float radius, Color iris) {
    Canvas art = PartCanvas(widthUnits, heightUnits);
    const float cy = art.Height() * 0.5f, cx = art.Width() * 0.5f;
    PaintEye(art, {cx - spacing, cy}, radius, iris);
    PaintEye(art, {cx + spacing, cy}, radius, iris);
    return art;
}

}  // namespace artgen
