#include "engine/backend/sdl/SdlRasterizer.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f)); }
}  // namespace

SdlRasterizer::SdlRasterizer(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlRasterizer::~SdlRasterizer() {
    for (auto& [id, upload] : uploads_) SDL_DestroyTexture(upload.texture);
}

void SdlRasterizer::SetMapping(float scale, float offsetX, float offsetY, float screenHeight) {
    scale_ = scale;
    offsetX_ = offsetX;
    offsetY_ = offsetY;
    screenHeight_ = screenHeight;
}

void SdlRasterizer::ApplyClip(const Rect* clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Screen rect (y up) -> output pixels (y down), rounded to whole pixels at the edges.
    int x0 = static_cast<int>(std::lround(offsetX_ + clip->xMin() * scale_));
    int x1 = static_cast<int>(std::lround(offsetX_ + clip->xMax() * scale_));
    int y0 = static_cast<int>(std::lround(offsetY_ + (screenHeight_ - clip->yMax()) * scale_));
    int y1 = static_cast<int>(std::lround(offsetY_ + (screenHeight_ - clip->yMin()) * scale_));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRasterizer::Clear(Color color, const Rect& area) {
    ApplyClip(&area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

SDL_Texture* SdlRasterizer::Find(const Texture& texture) {
    auto it = uploads_.find(texture.id());
    if (it != uploads_.end() && it->second.version == texture.version()) return it->second.texture;
    if (it != uploads_.end()) {
        SDL_DestroyTexture(it->second.texture);
        uploads_.erase(it);
    }
    SDL_Texture* uploaded = SDL_CreateTextureFromSurface(renderer_, texture.surface());
    if (!uploaded) {
        Log::Error("Texture upload failed for " + texture.name() + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
    uploads_[texture.id()] = {texture.weak_from_this(), uploaded, texture.version()};
    return uploaded;
}

void SdlRasterizer::Draw(const Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices,
                         int indexCount, const Rect* clip) {
    SDL_Texture* sdlTexture = texture ? Find(*texture) : nullptr;
    if (texture && !sdlTexture) return;
    scratch_.resize(static_cast<size_t>(vertexCount));
    bool translucent = false;
    for (int i = 0; i < vertexCount; ++i) {
        const DrawVertex& v = vertices[i];
        scratch_[static_cast<size_t>(i)] = {{offsetX_ + v.x * scale_, offsetY_ + (screenHeight_ - v.y) * scale_},
                                            {v.r, v.g, v.b, v.a},
                                            {v.u, v.v}};
        translucent |= v.a != 255;
    }
    // Opaque pictures drawn at full alpha need no blending, which the software renderer
    // turns into a plain copy.
    SDL_BlendMode blend = (texture && texture->opaque() && !translucent) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (sdlTexture) {
        SDL_SetTextureBlendMode(sdlTexture, blend);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, blend);
    }
    ApplyClip(clip);
    if (SDL_RenderGeometry(renderer_, sdlTexture, scratch_.data(), vertexCount, indices, indexCount) != 0) {
        static bool logged = false;
        if (!logged) Log::Error(std::string("Drawing failed: ") + SDL_GetError());
        logged = true;
    }
}

void SdlRasterizer::ReleaseUnused() {
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        if (it->second.owner.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = uploads_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
