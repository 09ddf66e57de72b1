#include "engine/backend/offscreen/OffscreenBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/sdl/SdlRasterizer.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"

namespace engine {

std::unique_ptr<OffscreenBackend> OffscreenBackend::Create(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Offscreen size must be positive: " + std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("Offscreen surface failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("Software renderer failed: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<OffscreenBackend>(new OffscreenBackend(surface, renderer));
}

OffscreenBackend::OffscreenBackend(SDL_Surface* surface, SDL_Renderer* renderer)
    : surface_(surface),
      renderer_(renderer),
      rasterizer_(std::make_unique<SdlRasterizer>(renderer)),
      width_(surface->w),
      height_(surface->h) {
    rasterizer_->SetMapping(1.0f, 0.0f, 0.0f, static_cast<float>(height_));
    Screen::SetResolution(width_, height_);
}

OffscreenBackend::~OffscreenBackend() {
    rasterizer_.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

bool OffscreenBackend::BeginFrame() {
    Screen::SetResolution(width_, height_);
    return true;
}

void OffscreenBackend::Clear(Color color, const Rect& area) { rasterizer_->Clear(color, area); }

void OffscreenBackend::DrawTriangles(const Texture* texture, const DrawVertex* vertices, int vertexCount,
                                     const int* indices, int indexCount, const Rect* clip) {
    rasterizer_->Draw(texture, vertices, vertexCount, indices, indexCount, clip);
}

void OffscreenBackend::EndFrame() {
    SDL_RenderPresent(renderer_);  // runs the queued commands into the surface
    rasterizer_->ReleaseUnused();
    hasFrame_ = true;
}

bool OffscreenBackend::SaveScreenshot(const std::filesystem::path& file) {
    if (!hasFrame_) {
        Log::Error("No frame rendered yet; screenshot not written: " + file.string());
        return false;
    }
    if (IMG_SavePNG(surface_, file.string().c_str()) != 0) {
        Log::Error("Screenshot could not be written: " + file.string() + " (" + IMG_GetError() + ")");
        return false;
    }
    Log::Info("Screenshot written: " + file.string());
    return true;
}

}  // namespace engine
