/*
 * Owns 32-bit ARGB pixels that are either handed over at creation or produced by a stored decoder
 * on first use. Loaded, wrapped and decoded surfaces go through one preparation step that converts
 * the format and bleeds colour into transparent pixels, while blank textures skip it. A null
 * surface_ means the pixels are not made yet, and surface() and opaque() fill it in. The opacity
 * flag is cached, so code that writes pixels must have them scanned again afterwards.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::atomic<uint64_t> g_nextId{1};

// The pitch counts bytes and may exceed width * 4, so the row offset is added before the cast to
// 32-bit pixels. Nothing checks x and y here.
uint32_t& Pixel(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x];
}

// Gives fully transparent pixels the average colour of their visible neighbours (a few
// passes), keeping alpha 0. Bilinear sampling then blends edges towards the sprite's own
// colour instead of towards black.
void BleedColours(SDL_Surface* s) {
    const int w = s->w, h = s->h;
    // One flag per pixel that has a colour to give: at first those with non-zero alpha, later also
    // the ones filled by earlier passes.
    std::vector<uint8_t> known(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) known[static_cast<size_t>(y) * w + x] = (Pixel(s, x, y) >> 24) != 0;
    for (int pass = 0; pass < 3; ++pass) {
        // New colours are collected and written only after the scan. Writing them at once would
        // let a fill feed its right and lower neighbours in the same pass, instead of growing by
        // one pixel per pass and three in total.
        std::vector<std::pair<int, uint32_t>> filled;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (known[static_cast<size_t>(y) * w + x]) continue;
                uint32_t r = 0, g = 0, b = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h || !known[static_cast<size_t>(ny) * w + nx]) continue;
                        uint32_t p = Pixel(s, nx, ny);
                        r += (p >> 16) & 0xff;
                        g += (p >> 8) & 0xff;
                        b += p & 0xff;
                        ++n;
                    }
                }
                // Integer average: two known neighbours with red 255 and 0 give 127. The top byte
                // is left at zero, which is the alpha the pixel must keep.
                if (n) filled.emplace_back(y * w + x, ((r / n) << 16) | ((g / n) << 8) | (b / n));
            }
        }
        // Nothing left to fill, or no visible pixel to start from.
        if (filled.empty()) break;
        for (auto [index, rgb] : filled) {
            Pixel(s, index % w, index / w) = rgb;  // alpha stays 0
            known[static_cast<size_t>(index)] = 1;
        }
    }
}
}  // namespace

// Reads the size from the surface, so it must not be null. opaque_ stays false until ScanOpacity
// runs.
Texture::Texture(SDL_Surface* surface, std::string name)
    : surface_(surface), name_(std::move(name)), id_(g_nextId++), width_(surface->w), height_(surface->h) {}

Texture::Texture(int width, int height, std::string name, std::function<SDL_Surface*()> decode)
    : surface_(nullptr),
      decode_(std::move(decode)),
      name_(std::move(name)),
      id_(g_nextId++),
      width_(width),
      height_(height) {}

Texture::~Texture() {
    if (surface_) SDL_FreeSurface(surface_);
}

// Consumes the surface on each path: the result is the same surface, a converted one with the
// input freed, or nullptr after a failed conversion.
SDL_Surface* Texture::PrepareSurface(SDL_Surface* surface, const std::string& name) {
    if (!surface) return nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (!converted) {
            Log::Error("Texture conversion failed for " + name + ": " + SDL_GetError());
            return nullptr;
        }
        surface = converted;
    }
    // Without blending, a blit from this surface copies colour and alpha as they are.
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    SDL_LockSurface(surface);
    BleedColours(surface);
    SDL_UnlockSurface(surface);
    return surface;
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
    surface = PrepareSurface(surface, name);
    if (!surface) return nullptr;
    std::shared_ptr<Texture> texture(new Texture(surface, std::move(name)));
    texture->ScanOpacity();
    return texture;
}

std::shared_ptr<Texture> Texture::Lazy(int width, int height, std::string name, std::function<SDL_Surface*()> decode) {
    if (width <= 0 || height <= 0) return nullptr;
    return std::shared_ptr<Texture>(new Texture(width, height, std::move(name), std::move(decode)));
}

void Texture::Decode() const {
    // Moving the decoder out means it runs at most once, and whatever it captured is released when
    // this function returns. A failure is not retried either, because a blank surface takes the
    // place of the pixels.
    auto decode = std::move(decode_);
    decode_ = nullptr;
    SDL_Surface* made = decode ? PrepareSurface(decode(), name_) : nullptr;
    // The declared size may already have been used for layout, and ScanOpacity walks width_ x
    // height_ pixels, so a surface of another size cannot be accepted.
    if (made && (made->w != width_ || made->h != height_)) {
        Log::Error("Image changed size since it was listed: " + name_ + " (drawn transparent)");
        SDL_FreeSurface(made);
        made = nullptr;
    }
    if (!made) {  // already logged: transparent, so the rest of the picture still draws
        made = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(made, nullptr, 0);
        SDL_SetSurfaceBlendMode(made, SDL_BLENDMODE_NONE);
    }
    // Must be set before the scan, which reads surface_ directly.
    surface_ = made;
    ScanOpacity();
}

SDL_Surface* Texture::surface() const {
    if (!surface_) Decode();
    return surface_;
}

bool Texture::opaque() const {
    if (!surface_) Decode();
    return opaque_;
}

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& file) {
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (!surface) {
        Log::Error("Image could not be loaded: " + file.string() + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    return FromSurface(surface, file.string());
}

// The result counts as not opaque, which is true while it is blank. After drawing into it, call
// MarkChanged so that the flag and version follow.
std::shared_ptr<Texture> Texture::Create(int width, int height, std::string name) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_FillRect(surface, nullptr, 0);
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    return std::shared_ptr<Texture>(new Texture(surface, std::move(name)));
}

std::shared_ptr<Texture> Texture::Placeholder() {
    // Built on the first call and then shared by later callers.
    static std::shared_ptr<Texture> placeholder = [] {
        constexpr int kSize = 32;
        auto t = Create(kSize, kSize, "<placeholder>");
        SDL_Surface* s = t->surface();
        SDL_LockSurface(s);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Two diagonals, each three pixels wide in a row: x == y on one, x + y == 31 on
                // the other, so the corners (0, 0) and (31, 0) are both dark.
                bool cross = std::abs(x - y) <= 1 || std::abs(x + y - (kSize - 1)) <= 1;
                Pixel(s, x, y) = cross ? 0xff400040u : 0xffff00ffu;
            }
        }
        SDL_UnlockSurface(s);
        // A scan is enough here: nobody else has seen the texture yet, so its version need not
        // change.
        t->ScanOpacity();
        return t;
    }();
    return placeholder;
}

std::shared_ptr<Texture> Texture::White() {
    static std::shared_ptr<Texture> white = [] {
        auto t = Create(4, 4, "<white>");
        SDL_FillRect(t->surface(), nullptr, 0xffffffffu);
        t->ScanOpacity();
        return t;
    }();
    return white;
}

// One pixel with alpha below 255 settles the answer and ends both loops.
void Texture::ScanOpacity() const {
    SDL_LockSurface(surface_);
    bool opaque = true;
    for (int y = 0; y < height_ && opaque; ++y) {
        for (int x = 0; x < width_; ++x) {
            if ((Pixel(surface_, x, y) >> 24) != 0xff) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(surface_);
    opaque_ = opaque;
}

// The pixels must exist already, since the scan does not decode. Fetching them through surface()
// ensures that.
void Texture::MarkChanged() {
    ScanOpacity();
    ++version_;
}

}  // namespace engine
