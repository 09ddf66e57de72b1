/*
 * Converts between float canvases and 8-bit RGBA surfaces, one pixel at a time, with SDL doing the
 * file work. Both directions address rows through the surface pitch and free each surface before
 * returning, on failures too. Errors are logged here, so callers need only test the result.
 */
#include "engine/render/raster/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"

namespace engine::raster {
namespace {

// Clamps before scaling so the cast can't wrap, and rounds to nearest: 0.5 gives 127.5, stored as
// 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(math::Clamp01(v) * 255.0f)); }

}  // namespace

bool PngFile::Save(const Canvas& canvas, const std::filesystem::path& path) {
    if (canvas.Width() <= 0 || canvas.Height() <= 0) {
        Log::Error("PNG not written, the canvas is empty: " + path.string());
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, canvas.Width(), canvas.Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::Error(std::string("PNG not written (") + SDL_GetError() + "): " + path.string());
        return false;
    }
    for (int y = 0; y < canvas.Height(); ++y) {
        // Rows are stepped by pitch, which may be larger than width * 4 because of padding.
        auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < canvas.Width(); ++x) {
            Color c = canvas.At(x, y);
            // Alpha is rounded first because the byte decides whether colour is kept: an alpha of
            // 0.001 becomes 0 and clears the colour too.
            uint8_t a = ToByte(c.a);
            // Fully transparent pixels carry no colour, so equal pictures give equal files.
            row[x * 4 + 0] = a ? ToByte(c.r) : 0;
            row[x * 4 + 1] = a ? ToByte(c.g) : 0;
            row[x * 4 + 2] = a ? ToByte(c.b) : 0;
            row[x * 4 + 3] = a;
        }
    }
    int result = IMG_SavePNG(surface, path.string().c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        Log::Error(std::string("PNG not written (") + IMG_GetError() + "): " + path.string());
        return false;
    }
    return true;
}

std::optional<Canvas> PngFile::Load(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (loaded == nullptr) {
        Log::Error(std::string("Image not loaded (") + IMG_GetError() + "): " + path.string());
        return std::nullopt;
    }
    // Brings any source layout, palette images included, to R, G, B, A byte order, which the
    // indexing below depends on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion made a separate surface, so the source is released before the null check and
    // neither outcome leaks it.
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        Log::Error(std::string("Image not converted (") + SDL_GetError() + "): " + path.string());
        return std::nullopt;
    }
    Canvas canvas(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            canvas.Set(x, y, {row[x * 4] / 255.0f, row[x * 4 + 1] / 255.0f, row[x * 4 + 2] / 255.0f,
                              row[x * 4 + 3] / 255.0f});
        }
    }
    SDL_FreeSurface(rgba);
    return canvas;
}

}  // namespace engine::raster
