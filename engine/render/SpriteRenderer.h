#pragma once
#include "engine/core/AlphaTarget.h"
#include "engine/core/Vector.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

// Draws a sprite at its transform: tint with alpha, mirroring, and either the sprite's own
// size (Simple) or a set size with nine-slice borders (Sliced). Without a sprite nothing is drawn.
class SpriteRenderer : public Cloneable<SpriteRenderer, Renderer>, public AlphaTarget {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(SpritePtr sprite) : sprite_(std::move(sprite)) {}

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float GetAlpha() const override { return color_.a; }
    void SetAlpha(float alpha) override { color_.a = alpha; }

    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    SpriteDrawMode drawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
    // World size before the transform's scale: the sprite's size in Simple mode, the set one in Sliced.
    Vector2 size() const;
    void SetSize(Vector2 size) { size_ = size; }

    Bounds bounds() const override;
    void Draw(DrawList& list) const override;

private:
    Rect LocalRect() const;

    SpritePtr sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{1, 1};
};

}  // namespace engine
