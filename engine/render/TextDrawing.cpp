#include "engine/render/TextDrawing.h"

#include "engine/render/SpriteGeometry.h"

namespace engine {

void TextDrawing::AddBlock(DrawList& list, const TextImage& image, const Affine2D& m, const Rect& local, Color tint) {
    if (image.texture) {
        SpriteGeometry::AddRect(list, image.texture.get(), m, local, UvRect{}, tint);
        return;
    }
    const Texture* magenta = Texture::Placeholder().get();
    // The placeholder's plain magenta corner, stretched: readable as "something is missing".
    float corner = 2.0f / magenta->width();
    SpriteGeometry::AddRect(list, magenta, m, local, UvRect{corner, 0.25f, corner * 2, 0.25f + corner}, Color::White());
}

}  // namespace engine
