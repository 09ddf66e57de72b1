/*
 * Records a frame's clears and triangle draws as calls over shared vertex and index arrays, then
 * replays them through an SDL accelerated renderer when the frame ends. BeginFrame empties the
 * record, Clear and DrawTriangles append to it, and EndFrame hashes it to decide whether drawing
 * and presenting are needed. A frame with the same hash as the last one drawn is skipped, unless a
 * copy was requested or the window was exposed. Create returns null when no accelerated renderer
 * can be made.
 */
#include "engine/backend/sdl/GpuWindowBackend.h"

#include <SDL.h>

#include "engine/backend/DrawHash.h"
#include "engine/backend/sdl/SdlRasterizer.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

std::unique_ptr<SdlWindowBackend> GpuWindowBackend::Create(const WindowSettings& settings, SDL_Window* window) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | (settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) {
        Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) Log::Info(std::string("Window renderer: ") + info.name);
    auto backend = std::unique_ptr<GpuWindowBackend>(new GpuWindowBackend(settings, window, renderer));
    // Reads what the renderer was actually given, since the vsync flag is only a request. If the
    // info call failed, the zeroed flags leave this false.
    backend->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    return backend;
}

GpuWindowBackend::GpuWindowBackend(const WindowSettings& settings, SDL_Window* window, SDL_Renderer* renderer)
    : SdlWindowBackend(settings, window), renderer_(renderer), rasterizer_(std::make_unique<SdlRasterizer>(renderer)) {
    UpdateMapping();
}

GpuWindowBackend::~GpuWindowBackend() {
    // Must go before the renderer it draws with; as a member it would otherwise outlive this body.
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

// On false nothing is reset, so the previous frame's record stays in place.
bool GpuWindowBackend::BeginFrame() {
    if (Paused()) return false;
    UpdateMapping();
    PublishScreen();
    calls_.clear();
    vertices_.clear();
    indices_.clear();
    return true;
}

void GpuWindowBackend::Clear(Color color, const Rect& area) {
    Call call;
    call.clear = call.clipped = true;
    call.clip = area;
    call.colour = color;
    calls_.push_back(call);
}

// Vertices and indices are copied, so the caller may reuse its arrays at once. The texture is kept
// as a pointer and read again in EndFrame, so it must live until then.
void GpuWindowBackend::DrawTriangles(const Texture* texture, const DrawVertex* vertices, int vertexCount,
                                     const int* indices, int indexCount, const Rect* clip) {
    Call call;
    call.texture = texture;
    // An offset, not a pointer, because the array may reallocate as later calls append. Indices
    // stay relative to the call's own first vertex.
    call.firstVertex = vertices_.size();
    call.vertexCount = static_cast<size_t>(vertexCount);
    call.firstIndex = indices_.size();
    call.indexCount = static_cast<size_t>(indexCount);
    call.clipped = clip != nullptr;
    if (clip) call.clip = *clip;
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    indices_.insert(indices_.end(), indices, indices + indexCount);
    calls_.push_back(call);
}

void GpuWindowBackend::DrawRecorded() {
    // The bars.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const Call& c : calls_) {
        if (c.clear) {
            rasterizer_->Clear(c.colour, c.clip);
            continue;
        }
        rasterizer_->Draw(c.texture, vertices_.data() + c.firstVertex, static_cast<int>(c.vertexCount),
                          indices_.data() + c.firstIndex, static_cast<int>(c.indexCount), c.clipped ? &c.clip : nullptr);
    }
}

void GpuWindowBackend::EndFrame() {
    DrawHash frame;
    int outputWidth = 0, outputHeight = 0;
    OutputSize(outputWidth, outputHeight);
    // Width fills the high half and height the low, so 720 x 1280 and 1280 x 720 differ.
    frame.Add((uint64_t(static_cast<uint32_t>(outputWidth)) << 32) | static_cast<uint32_t>(outputHeight));
    for (const Call& c : calls_) {
        // A clear adds 3, a clipped draw 2 and an unclipped draw 0.
        frame.Add(uint64_t{c.clear} | (uint64_t{c.clipped} << 1));
        if (c.clipped) frame.Add(c.clip);
        if (c.clear) frame.Add(c.colour);
        if (c.texture) {
            frame.Add(c.texture->id());
            frame.Add(uint64_t{c.texture->version()});
        }
        for (size_t i = 0; i < c.vertexCount; ++i) frame.Add(vertices_[c.firstVertex + i]);
        for (size_t i = 0; i < c.indexCount; ++i) frame.Add(static_cast<uint64_t>(indices_[c.firstIndex + i]));
    }
    bool keep = TakeKeepRequest();
    bool exposed = events().TakeExposed();
    // Stays 0 for a skipped frame, where no present waited for the display.
    pacedRate_ = 0;
    if (drawnOnce_ && frame.value() == lastFrame_ && !keep && !exposed) return;  // the window shows it already
    lastFrame_ = frame.value();
    drawnOnce_ = true;
    DrawRecorded();
    // Read before presenting, as SDL leaves the back buffer undefined afterwards. On failure Keep
    // receives null.
    if (keep) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_Rect area;
        ScreenArea(area.x, area.y, area.w, area.h);
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (picture &&
            SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, picture->pixels, picture->pitch) != 0) {
            Log::Error(std::string("Reading the window's frame failed: ") + SDL_GetError());
            SDL_FreeSurface(picture);
            picture = nullptr;
        }
        Keep(picture);
    }
    SDL_RenderPresent(renderer_);
    rasterizer_->ReleaseUnused();
    SDL_DisplayMode mode;
    if (vsync_ && SDL_GetWindowDisplayMode(window(), &mode) == 0) pacedRate_ = mode.refresh_rate;
}

}  // namespace engine
