#include "tools/artgen/CharacterKit.h"

#include <cmath>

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
    art.Fill(shape.Grown(1.6f), fur.outline);
    art.Fill(shape, shade.Shader().AsPaint());
}

Canvas PartCanvas(float widthUnits, float heightUnits) {
    return Canvas(static_cast<int>(std::lround(widthUnits * kUiPixelsPerUnit)) + 4,
                  static_cast<int>(std::lround(heightUnits * kUiPixelsPerUnit)) + 4);
}

}  // namespace artgen
