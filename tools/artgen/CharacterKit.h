#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// Shared pieces of the skeleton characters (cat, owl, squirrel). Their parts are
// small pictures at 100 pixels per world unit; each part is pinned by its centre
// unless a hat or crown makes the picture taller than the face it belongs to.

// A fur colour and the darker tones drawn with it.
struct Fur {
    Color base, shadow, outline;
};

// A part's sprite: pinned at `pinned` (canvas pixels) instead of the centre when given.
SpriteInfo CharacterSprite(const char* name, const char* folder, const Canvas& art, Vector2 pinned);
SpriteInfo CharacterSprite(const char* name, const char* folder);

// Fills a shape lit like a soft ball centred at `light` (no hard gloss: fur, feathers),
// with a dark outline round it.
void PaintFurShape(Canvas& art, const Shape& shape, Vector2 centre, float radius, const Fur& fur);

// A pointed ear with a pink inside, its base along the bottom of the picture.
Canvas PointedEar(float widthUnits, float heightUnits, const Fur& fur, Color inner, float innerInset);
// Both eyes of a face on one picture, `spacing` pixels from the middle each.
Canvas EyePair(float widthUnits, float heightUnits, float spacing, float radius, Color iris);

// The small canvas every part is drawn on, a little larger than the part so the
// outline and anti-aliasing never touch the edge.
Canvas PartCanvas(float widthUnits, float heightUnits);

}  // namespace artgen
