#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

struct SDL_Surface;

namespace engine {

// Packs many small images into a few large textures, so consecutive sprites share a texture
// and draw in one call. Each image gets a border of its own edge pixels, so linear filtering
// at its edges never picks up a neighbour. Only sizes are needed to lay a page out; its
// pixels are made when the page is first drawn.
class TextureAtlas {
public:
    struct Size {
        int width = 0, height = 0;
    };
    struct Placement {
        std::shared_ptr<Texture> texture;
        PixelRect rect;
    };
    // Gives one image's pixels (any format; the caller owns nothing after), or nullptr.
    using ImageSource = std::function<SDL_Surface*(size_t index)>;

    // Places images of the given sizes on pages whose pixels come from `source` when first
    // needed. Images larger than a page would hold get no placement (texture == nullptr);
    // the caller keeps them as textures of their own.
    static std::vector<Placement> PackLazily(const std::vector<Size>& sizes, ImageSource source,
                                             const std::string& name, int pageSize = 2048);
    // The same for images in memory (surfaces stay owned by the caller); pages are made at once.
    static std::vector<Placement> Pack(const std::vector<SDL_Surface*>& images, const std::string& name,
                                       int pageSize = 2048);

    static constexpr int kPadding = 2;
};

}  // namespace engine
