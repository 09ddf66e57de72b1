#pragma once
#include <memory>
#include <string>

#include "engine/core/Vector.h"
#include "engine/render/Bounds.h"
#include "engine/render/Texture.h"

namespace engine {

// Integer pixel rectangle inside a texture, rows from the top like the image file.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

// Edges of a sprite that keep their size when it is stretched (nine-slice), in pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

// A region of a texture with a pivot and a pixel density. The pivot is normalised over the
// region with y up ((0.5, 0.5) = centre, (0.5, 0) = bottom middle); one world unit spans
// pixelsPerUnit texture pixels.
class Sprite {
public:
    Sprite(std::shared_ptr<Texture> texture, PixelRect region, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100.0f, std::string name = {}, SpriteBorder border = {});
    // The whole texture as one sprite.
    static std::shared_ptr<const Sprite> FromTexture(std::shared_ptr<Texture> texture, Vector2 pivot = {0.5f, 0.5f},
                                                     float pixelsPerUnit = 100.0f, std::string name = {});
    // The magenta stand-in, one world unit square.
    static std::shared_ptr<const Sprite> Placeholder();

    const Texture& texture() const { return *texture_; }
    const std::shared_ptr<Texture>& sharedTexture() const { return texture_; }
    PixelRect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const std::string& name() const { return name_; }
    SpriteBorder border() const { return border_; }
    bool isPlaceholder() const { return placeholder_; }

    // Size in world units at scale 1.
    Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    // Local box around the pivot (the pivot is the local origin).
    Bounds bounds() const;
    // Texture coordinates 0..1 of the region's corners (u to the right, v down the image).
    float u0() const { return static_cast<float>(rect_.x) / texture_->width(); }
    float v0() const { return static_cast<float>(rect_.y) / texture_->height(); }
    float u1() const { return static_cast<float>(rect_.x + rect_.width) / texture_->width(); }
    float v1() const { return static_cast<float>(rect_.y + rect_.height) / texture_->height(); }

private:
    std::shared_ptr<Texture> texture_;
    PixelRect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    std::string name_;
    SpriteBorder border_;
    bool placeholder_ = false;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
