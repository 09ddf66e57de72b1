#include "engine/backend/sdl/GpuWindowBackend.h"

#include <SDL.h>

#include "engine/backend/sdl/SdlRasterizer.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<SdlWindowBackend> GpuWindowBackend::Create(const WindowSettings& settings, SDL_Window* window) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | (settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) {
        Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) Log::Info(std::string("Window renderer: ") + info.name);
    return std::unique_ptr<SdlWindowBackend>(new GpuWindowBackend(settings, window, renderer));
}

GpuWindowBackend::GpuWindowBackend(const WindowSettings& settings, SDL_Window* window, SDL_Renderer* renderer)
    : SdlWindowBackend(settings, window), renderer_(renderer), rasterizer_(std::make_unique<SdlRasterizer>(renderer)) {
    UpdateMapping();
}

GpuWindowBackend::~GpuWindowBackend() {
    rasterizer_.reset();
    SDL_DestroyRenderer(renderer_);
}

void GpuWindowBackend::OutputSize(int& width, int& height) const {
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) SDL_GetWindowSize(window(), &width, &height);
}

void GpuWindowBackend::UpdateMapping() {
    UpdateLetterbox();
    Vector2 offset = letterbox().offset();
    rasterizer_->SetMapping(letterbox().scale(), offset.x, offset.y, static_cast<float>(settings().screenHeight));
}

bool GpuWindowBackend::BeginFrame() {
    if (Paused()) return false;
    UpdateMapping();
    PublishScreen();
    // The bars.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    return true;
}

void GpuWindowBackend::Clear(Color color, const Rect& area) { rasterizer_->Clear(color, area); }

void GpuWindowBackend::DrawTriangles(const Texture* texture, const DrawVertex* vertices, int vertexCount,
                                     const int* indices, int indexCount, const Rect* clip) {
    rasterizer_->Draw(texture, vertices, vertexCount, indices, indexCount, clip);
}

void GpuWindowBackend::EndFrame() {
    if (TakeKeepRequest()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_Rect area;
        ScreenArea(area.x, area.y, area.w, area.h);
        SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (frame && SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, frame->pixels, frame->pitch) != 0) {
            Log::Error(std::string("Reading the window's frame failed: ") + SDL_GetError());
            SDL_FreeSurface(frame);
            frame = nullptr;
        }
        Keep(frame);
    }
    SDL_RenderPresent(renderer_);
    rasterizer_->ReleaseUnused();
}

}  // namespace engine
