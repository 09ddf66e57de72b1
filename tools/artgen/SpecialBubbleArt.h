#pragma once
#include "tools/artgen/ArtKit.h"

namespace artgen {

// Bubbles whose kind must read at a glance: iron, rainbow, bomb, water ball,
// and the ice shell drawn over a bubble.
class SpecialBubbleArt {
public:
    static Canvas Iron();
    static Canvas Rainbow();
    static Canvas Bomb();
    // The bomb with another body colour (the poison bomb).
    static Canvas Bomb(Color body, Color shadow);
    // The bomb's ball sits low and left to leave room for the fuse; its pivot follows the ball.
    static constexpr Vector2 kBombCentre{kCellCentre.x - 3, kCellCentre.y + 5};
    static constexpr float kBombRadius = kBallRadius * 0.86f;
    static SpriteInfo BombSprite(const char* name);
    static Canvas WaterBall();
    static Canvas IceShell();
    static void Generate(SpriteOutput& out);
};

}  // namespace artgen
