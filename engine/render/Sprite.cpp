/*
 * Builds sprites from a texture region, pivot and pixel density, with a shared placeholder
 * standing in for a null texture.
 */
#include "engine/render/Sprite.h"

namespace engine {

// A density of zero or less becomes 100, because size() divides by it.
Sprite::Sprite(std::shared_ptr<Texture> texture, PixelRect region, Vector2 pivot, float pixelsPerUnit, std::string name,
               SpriteBorder border)
    : texture_(texture ? std::move(texture) : Texture::Placeholder()),
      rect_(region),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f),
      name_(std::move(name)),
      border_(border) {
    // Compared by pointer, so passing the placeholder texture explicitly also sets the flag.
    placeholder_ = texture_ == Texture::Placeholder();
    if (placeholder_ && rect_.width <= 0) rect_ = {0, 0, texture_->width(), texture_->height()};
}

std::shared_ptr<const Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, Vector2 pivot, float pixelsPerUnit,
                                                  std::string name) {
    if (!texture) return Placeholder();
    // Measured before the move below empties the pointer.
    PixelRect whole{0, 0, texture->width(), texture->height()};
    return std::make_shared<const Sprite>(std::move(texture), whole, pivot, pixelsPerUnit, std::move(name));
}

std::shared_ptr<const Sprite> Sprite::Placeholder() {
    static std::shared_ptr<const Sprite> sprite = [] {
        auto texture = Texture::Placeholder();
        // Using the texture's width as density makes the sprite one unit wide.
        PixelRect whole{0, 0, texture->width(), texture->height()};
        return std::make_shared<const Sprite>(texture, whole, Vector2{0.5f, 0.5f},
                                              static_cast<float>(texture->width()), "<placeholder>");
    }();
    return sprite;
}

Bounds Sprite::bounds() const {
    Vector2 s = size();
    // Offsets the centre from the pivot: size 2 x 4 with pivot (0.5, 0) gives centre (0, 2).
    Vector3 center{(0.5f - pivot_.x) * s.x, (0.5f - pivot_.y) * s.y, 0};
    return Bounds(center, Vector3{s.x, s.y, 0});
}

}  // namespace engine
