#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

struct SDL_Surface;

namespace engine {

// Packs many small images into a few large textures, so consecutive sprites share a texture
// and draw in one call. Each image gets a border of its own edge pixels, so linear filtering
// at its edges never picks up a neighbour.
class TextureAtlas {
public:
    struct Placement {
        std::shared_ptr<Texture> texture;
        PixelRect rect;
    };

    // Surfaces stay owned by the caller. Images larger than a page would hold get no placement
    // (texture == nullptr); the caller keeps them as textures of their own.
    static std::vector<Placement> Pack(const std::vector<SDL_Surface*>& images, const std::string& name,
                                       int pageSize = 2048);

    static constexpr int kPadding = 2;
};

}  // namespace engine
