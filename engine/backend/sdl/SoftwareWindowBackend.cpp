/*
 * Draws frames on the CPU into picture_, a surface the size of the window, and copies the changed
 * boxes to the window's own surface. BeginFrame matches picture_ and the rasteriser to the window,
 * the draw calls go to the rasteriser, and EndFrame collects the changed boxes and presents them.
 * Clear, DrawTriangles and EndFrame use rasterizer_ unchecked, so they may follow only a
 * BeginFrame that returned true. presentAll_ asks for a full copy when the window's content can no
 * longer be relied on.
 */
#include "engine/backend/sdl/SoftwareWindowBackend.h"

#include <SDL.h>

#include <vector>

#include "engine/backend/offscreen/DamageRasterizer.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<SdlWindowBackend> SoftwareWindowBackend::Create(const WindowSettings& settings, SDL_Window* window) {
    // Straight to the window system: SDL would otherwise put an OpenGL texture behind the
    // window's pixels, which is what this backend avoids.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The hint above has to be set before this first request, which is where SDL decides how to
    // back the surface.
    if (!SDL_GetWindowSurface(window)) {
        Log::Error(std::string("No pixels for the window: ") + SDL_GetError());
        return nullptr;
    }
    Log::Info("Window renderer: software (only changed areas redrawn)");
    return std::unique_ptr<SdlWindowBackend>(new SoftwareWindowBackend(settings, window));
}

SoftwareWindowBackend::SoftwareWindowBackend(const WindowSettings& settings, SDL_Window* window)
    : SdlWindowBackend(settings, window) {
    // The base constructor cannot do this, because OutputSize is still pure virtual while it runs.
    UpdateLetterbox();
}

SoftwareWindowBackend::~SoftwareWindowBackend() {
    // The rasteriser was built on picture_, so it goes before the surface is freed.
    rasterizer_.reset();
    if (picture_) SDL_FreeSurface(picture_);
}

void SoftwareWindowBackend::OutputSize(int& width, int& height) const {
    SDL_Surface* surface = SDL_GetWindowSurface(window());
    if (surface) {
        width = surface->w;
        height = surface->h;
    } else {
        // Without a surface the window size in points stands in for the pixel size.
        SDL_GetWindowSize(window(), &width, &height);
    }
}

bool SoftwareWindowBackend::MatchWindow() {
    SDL_Surface* surface = SDL_GetWindowSurface(window());
    if (!surface) return false;
    // An unchanged size keeps the picture, and with it the earlier content that partial redraws
    // build on.
    if (picture_ && picture_->w == surface->w && picture_->h == surface->h) return true;
    rasterizer_.reset();
    if (picture_) SDL_FreeSurface(picture_);
    // Our rasteriser writes ARGB8888; a window with 32-bit pixels in that order gets
    // straight copies, any other gets converted.
    Uint32 format = surface->format->format == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    // On failure picture_ is null, so the next BeginFrame tries again instead of using the freed
    // surface.
    picture_ = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, format);
    if (!picture_) {
        Log::Error(std::string("Window picture failed: ") + SDL_GetError());
        return false;
    }
    SDL_SetSurfaceBlendMode(picture_, SDL_BLENDMODE_NONE);
    SDL_FillRect(picture_, nullptr, 0xff000000u);  // the bars
    rasterizer_ = std::make_unique<DamageRasterizer>(picture_);
    // Nothing of the new picture is in the window yet, so copying changed boxes alone would not be
    // enough.
    presentAll_ = true;
    return true;
}

bool SoftwareWindowBackend::BeginFrame() {
    if (Paused()) return false;
    UpdateLetterbox();
    // Must precede SetMapping, since this is where rasterizer_ is created or replaced.
    if (!MatchWindow()) return false;
    Vector2 offset = letterbox().offset();
    rasterizer_->SetMapping(letterbox().scale(), offset.x, offset.y, static_cast<float>(settings().screenHeight));
    PublishScreen();
    return true;
}

void SoftwareWindowBackend::Clear(Color color, const Rect& area) { rasterizer_->Clear(color, area); }

void SoftwareWindowBackend::DrawTriangles(const Texture* texture, const DrawVertex* vertices, int vertexCount,
                                          const int* indices, int indexCount, const Rect* clip) {
    rasterizer_->Draw(texture, vertices, vertexCount, indices, indexCount, clip);
}

void SoftwareWindowBackend::KeepScreenArea() {
    SDL_Rect area;
    ScreenArea(area.x, area.y, area.w, area.h);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (frame) {
        // Black stays wherever the rounded area reaches past the picture and the blit is clipped.
        SDL_FillRect(frame, nullptr, 0xff000000u);
        SDL_BlitSurface(picture_, &area, frame, nullptr);
        // Opaque, like a frame read back from the screen.
        auto* pixels = static_cast<uint32_t*>(frame->pixels);
        for (int y = 0; y < frame->h; ++y) {
            // The pitch is in bytes and may include padding, so a row step is pitch / 4 pixels
            // rather than the width.
            for (int x = 0; x < frame->w; ++x) pixels[y * (frame->pitch / 4) + x] |= 0xff000000u;
        }
    }
    Keep(frame);
}

void SoftwareWindowBackend::PresentAll() {
    SDL_Surface* surface = SDL_GetWindowSurface(window());
    // During a resize the sizes can differ; presentAll_ is then left as it is, and MatchWindow
    // sets it when it builds the new picture.
    if (!surface || !picture_ || surface->w != picture_->w || surface->h != picture_->h) return;
    SDL_BlitSurface(picture_, nullptr, surface, nullptr);
    SDL_UpdateWindowSurface(window());
    presentAll_ = false;
}

void SoftwareWindowBackend::PumpEvents() {
    SdlWindowBackend::PumpEvents();
    // Paused is tested first so that, while frames are running, the exposed flag is left for
    // EndFrame to take.
    if (Paused() && events().TakeExposed()) PresentAll();
}

void SoftwareWindowBackend::EndFrame() {
    // Finish comes before the screenshot copy and the blits, which all read picture_.
    const std::vector<PixelBox>& changed = rasterizer_->Finish();
    if (TakeKeepRequest()) KeepScreenArea();
    if (events().TakeExposed()) presentAll_ = true;
    SDL_Surface* surface = SDL_GetWindowSurface(window());
    if (!surface || (changed.empty() && !presentAll_)) return;
    if (presentAll_) {
        PresentAll();
        return;
    }
    std::vector<SDL_Rect> rects;
    rects.reserve(changed.size());
    for (const PixelBox& box : changed) {
        // The far edges are exclusive: x0 = 10 and x1 = 30 give a width of 20.
        SDL_Rect r{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
        // SDL writes the clipped rectangle back into the destination, so it gets a copy and r
        // stays intact for the update list.
        SDL_Rect to = r;
        SDL_BlitSurface(picture_, &r, surface, &to);
        rects.push_back(r);
    }
    SDL_UpdateWindowSurfaceRects(window(), rects.data(), static_cast<int>(rects.size()));
}

}  // namespace engine
