#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/backend/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

// Draws the render system's triangles with an SDL renderer (window or software). Screen
// pixels (y up) map to the renderer's output as output = offset + screen * scale with y flipped,
// which letterboxes a fixed screen inside any window. Textures are uploaded on first use,
// filtered linearly, and freed once their Texture is gone.
//
// Sprite quads are drawn as texture copies (rotated and mirrored as needed): SDL's software
// triangle rasteriser samples large textured triangles wrongly (and can read outside the
// texture), so triangles are kept for real meshes and cut small enough to stay exact.
class SdlRasterizer {
public:
    explicit SdlRasterizer(SDL_Renderer* renderer);
    ~SdlRasterizer();
    SdlRasterizer(const SdlRasterizer&) = delete;
    SdlRasterizer& operator=(const SdlRasterizer&) = delete;

    void SetMapping(float scale, float offsetX, float offsetY, float screenHeight);
    void Clear(Color color, const Rect& area);
    void Draw(const Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices, int indexCount,
              const Rect* clip);
    // Frees the uploads of textures that no longer exist.
    void ReleaseUnused();

private:
    struct Upload {
        std::weak_ptr<const Texture> owner;
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
    };
    SDL_Texture* Find(const Texture& texture);
    void ApplyClip(const Rect* clip);
    SDL_Vertex ToOutput(const DrawVertex& v) const;
    // Draws a quad as a (possibly rotated, mirrored) copy of a texture rectangle; false when
    // the four corners are not such a rectangle.
    bool TryCopy(const Texture& texture, SDL_Texture* sdlTexture, const DrawVertex* corners[4]);
    // Queues a triangle, cut into smaller ones where the software rasteriser would overflow.
    void AddTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int textureSize, int depth = 0);
    void FlushTriangles(const Texture* texture, SDL_Texture* sdlTexture);

    SDL_Renderer* renderer_;
    float scale_ = 1, offsetX_ = 0, offsetY_ = 0, screenHeight_ = 0;
    std::unordered_map<uint64_t, Upload> uploads_;
    std::vector<SDL_Vertex> triangles_;
    bool trianglesTranslucent_ = false;
};

}  // namespace engine
