/*
 * Renders frames into one SDL surface that lives as long as the backend, so the previous picture
 * is still there when only the changes are redrawn. Clear and DrawTriangles merely record;
 * EndFrame does the drawing and sets hasFrame_, without which SaveScreenshot refuses.
 */
#include "engine/backend/offscreen/OffscreenBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/offscreen/DamageRasterizer.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"

namespace engine {

std::unique_ptr<OffscreenBackend> OffscreenBackend::Create(int width, int height) {
    // Checked before SDL allocates: at 4 bytes a pixel, the largest size allowed already takes 1
    // GiB.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        Log::Error("Offscreen size out of range: " + std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("Offscreen picture failed: ") + SDL_GetError());
        return nullptr;
    }
    // The backend owns the surface from here and frees it in its destructor.
    return std::unique_ptr<OffscreenBackend>(new OffscreenBackend(surface));
}

OffscreenBackend::OffscreenBackend(SDL_Surface* surface)
    : surface_(surface),
      rasterizer_(std::make_unique<DamageRasterizer>(surface)),
      width_(surface->w),
      height_(surface->h) {
    Screen::SetResolution(width_, height_);
}

OffscreenBackend::~OffscreenBackend() {
    // Members are destroyed after this body, so without the reset the rasteriser would outlive the
    // surface it draws into.
    rasterizer_.reset();
    SDL_FreeSurface(surface_);
}

bool OffscreenBackend::BeginFrame() {
    // Screen is shared by the whole program, so this undoes a resolution set elsewhere since the
    // last frame.
    Screen::SetResolution(width_, height_);
    return true;
}

void OffscreenBackend::Clear(Color color, const Rect& area) { rasterizer_->Clear(color, area); }

void OffscreenBackend::DrawTriangles(const Texture* texture, const DrawVertex* vertices, int vertexCount,
                                     const int* indices, int indexCount, const Rect* clip) {
    rasterizer_->Draw(texture, vertices, vertexCount, indices, indexCount, clip);
}

void OffscreenBackend::SetFullRedraw(bool full) { rasterizer_->SetFullRedraw(full); }

void OffscreenBackend::EndFrame() {
    rasterizer_->Finish();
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
