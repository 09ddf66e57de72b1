#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/RenderBackend.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace rendertest {

// Remembers every call instead of drawing.
class RecordingBackend : public engine::RenderBackend {
public:
    struct Call {
        const engine::Texture* texture;
        std::vector<engine::DrawVertex> vertices;
        std::vector<int> indices;
        bool clipped;
        engine::Rect clip;
    };
    const char* name() const override { return "recording"; }
    bool BeginFrame() override {
        calls.clear();
        clears.clear();
        return true;
    }
    void Clear(engine::Color color, const engine::Rect& area) override { clears.push_back({color, area}); }
    void DrawTriangles(const engine::Texture* texture, const engine::DrawVertex* v, int n, const int* idx, int ni,
                       const engine::Rect* clip) override {
        calls.push_back({texture, {v, v + n}, {idx, idx + ni}, clip != nullptr, clip ? *clip : engine::Rect{}});
    }
    void EndFrame() override { ++frames; }
    bool SaveScreenshot(const std::filesystem::path&) override { return false; }

    std::vector<Call> calls;
    std::vector<std::pair<engine::Color, engine::Rect>> clears;
    int frames = 0;
};

// A texture of one colour (ARGB).
inline std::shared_ptr<engine::Texture> SolidTexture(uint32_t argb, int w = 8, int h = 8) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    return engine::Texture::FromSurface(s, "solid");
}

// A one-unit square sprite of one colour (100 px at 100 pixels per unit unless told).
inline engine::SpritePtr SolidSprite(uint32_t argb, int px = 100, float ppu = 100.0f,
                                     engine::Vector2 pivot = {0.5f, 0.5f}) {
    auto t = SolidTexture(argb, px, px);
    return std::make_shared<const engine::Sprite>(t, engine::PixelRect{0, 0, px, px}, pivot, ppu, "solid");
}

// ARGB of a pixel of a surface, y from the top like the image.
inline uint32_t PixelAt(const SDL_Surface* s, int x, int yFromTop) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + yFromTop * s->pitch;
    uint32_t raw = reinterpret_cast<const uint32_t*>(row)[x];
    uint8_t r, g, b, a;
    SDL_GetRGBA(raw, s->format, &r, &g, &b, &a);
    return (uint32_t{a} << 24) | (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
}

// Same, with y up from the bottom like screen points.
inline uint32_t ScreenPixel(const SDL_Surface* s, int x, int yUp) { return PixelAt(s, x, s->h - 1 - yUp); }

// Channels within a tolerance (filtering and rounding move colours a little).
inline bool Near(uint32_t argb, uint32_t expected, int tolerance = 6) {
    for (int shift : {16, 8, 0}) {
        int a = static_cast<int>((argb >> shift) & 0xff), b = static_cast<int>((expected >> shift) & 0xff);
        if (std::abs(a - b) > tolerance) return false;
    }
    return true;
}

inline std::string Hex(uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08X", v);
    return buf;
}

// Fresh runtime, screen, layers and input for every render test.
struct RenderReset {
    coretest::RuntimeReset runtime;
    RenderReset() {
        engine::Screen::Reset();
        engine::SortingLayers::ResetToDefaults();
        engine::Input::Reset();
    }
    ~RenderReset() {
        engine::Screen::Reset();
        engine::SortingLayers::ResetToDefaults();
        engine::Input::Reset();
    }
};

}  // namespace rendertest
