#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// Pieces of the cute faces shared by every creature and character.
// Big shiny eyes are what make a small face cute.
void PaintEye(Canvas& art, Vector2 at, float radius, Color iris);
// Closed happy eye: a little arch.
void PaintHappyEye(Canvas& art, Vector2 at, float width, Color ink);
void PaintCheek(Canvas& art, Vector2 at, float radius);
// A small "w" mouth: two arcs meeting in the middle.
Shape SmileShape(Vector2 at, float width);
// Whiskers fanning out on both sides of a muzzle.
void PaintWhiskers(Canvas& art, Vector2 muzzle, float spread, float length, Color ink);

// A cartoon skull for the poisonous kinds; `size` is the cranium's radius.
void PaintSkull(Canvas& art, Vector2 at, float size);

}  // namespace artgen
