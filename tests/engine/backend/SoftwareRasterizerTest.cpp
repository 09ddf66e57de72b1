#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>

#include "engine/backend/offscreen/SoftwareRasterizer.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using rendertest::Hex;

namespace {

// A 100 x 100 picture cleared to black.
struct SoftwareRasterizerTest : ::testing::Test {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    SoftwareRasterizer raster{target};
    SoftwareRasterizerTest() { raster.Clear(Color::Black(), {0, 0, 100, 100}); }
    ~SoftwareRasterizerTest() override { SDL_FreeSurface(target); }

    // A quad as the draw list writes it: corners counter-clockwise, screen y up.
    void Quad(const Texture* texture, const Vector2 corners[4], uint8_t alpha, float u0 = 0, float v0 = 0,
              float u1 = 1, float v1 = 1) {
        const Vector2 uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
        DrawVertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = {corners[i].x, corners[i].y, uv[i].x, uv[i].y, 255, 255, 255, alpha};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        raster.Draw(texture, v, 4, idx, 6, nullptr);
    }
    uint32_t At(int x, int yUp) const { return rendertest::ScreenPixel(target, x, yUp); }
};

TEST_F(SoftwareRasterizerTest, ATurnedTranslucentQuadBlendsEveryPixelOnce) {
    auto white = rendertest::SolidTexture(0xffffffff, 16, 16);
    // 40 x 40 turned by 30 degrees about (50, 50), half transparent.
    Vector2 c[4];
    for (int i = 0; i < 4; ++i) {
        float a = (225.0f + 90.0f * i + 30.0f) * math::kDeg2Rad;
        c[i] = {50 + std::cos(a) * 28.284f, 50 + std::sin(a) * 28.284f};
    }
    Quad(white.get(), c, 128);
    // Inside (on the diagonal too) every pixel is exactly one blend: no seam, no double-draw.
    for (int k = -12; k <= 12; ++k) {
        uint32_t p = At(50 + k, 50 + k);
        EXPECT_TRUE(rendertest::Near(p, 0xff808080, 2)) << k << " " << Hex(p);
        p = At(50 + k, 50 - k);
        EXPECT_TRUE(rendertest::Near(p, 0xff808080, 2)) << k << " " << Hex(p);
    }
    EXPECT_EQ(At(50, 85), 0xff000000u);  // outside the turned square
    // Its area comes out right: about 1600 pixels touched.
    int touched = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) touched += At(x, y) != 0xff000000u;
    EXPECT_NEAR(touched, 1600, 40);
}

TEST_F(SoftwareRasterizerTest, NeighbouringQuadsAtFractionalEdgesNeitherOverlapNorLeaveGaps) {
    auto white = rendertest::SolidTexture(0xffffffff, 8, 8);
    // Upright halves meeting at x = 40.5, and turned halves meeting along a slanted line.
    const Vector2 left[4] = {{10, 10}, {40.5f, 10}, {40.5f, 30}, {10, 30}};
    const Vector2 right[4] = {{40.5f, 10}, {70.3f, 10}, {70.3f, 30}, {40.5f, 30}};
    Quad(white.get(), left, 128);
    Quad(white.get(), right, 128);
    for (int x = 12; x < 68; ++x) EXPECT_TRUE(rendertest::Near(At(x, 20), 0xff808080, 2)) << x << " " << Hex(At(x, 20));

    const Vector2 a[4] = {{10, 50}, {60, 52.7f}, {58.3f, 80}, {8.3f, 77.3f}};
    const Vector2 b[4] = {{60, 52.7f}, {90, 54.32f}, {88.3f, 81.62f}, {58.3f, 80}};
    Quad(white.get(), a, 128);
    Quad(white.get(), b, 128);
    for (int y = 56; y < 76; ++y) {
        for (int x = 52; x < 66; ++x) {
            uint32_t p = At(x, y);
            EXPECT_TRUE(rendertest::Near(p, 0xff808080, 2)) << x << "," << y << " " << Hex(p);
        }
    }
}

TEST_F(SoftwareRasterizerTest, ShrunkSpritesAverageTheirPixelsAndStayInsideTheirRegion) {
    // A 64 x 64 checkerboard of red and blue in the left half of a texture whose right half
    // is green; drawn at 16 x 16 it must average to purple, and no green may leak in.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 128, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xff00ff00);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            SDL_Rect px{x, y, 1, 1};
            SDL_FillRect(s, &px, (x + y) % 2 ? 0xffff0000 : 0xff0000ff);
        }
    }
    auto texture = Texture::FromSurface(s, "checker");
    const Vector2 at[4] = {{20, 20}, {36, 20}, {36, 36}, {20, 36}};
    Quad(texture.get(), at, 255, 0, 0, 0.5f, 1);
    for (int y = 20; y < 36; ++y) {
        for (int x = 20; x < 36; ++x) {
            uint32_t p = At(x, y);
            EXPECT_TRUE(rendertest::Near(p, 0xff800080, 12)) << x << "," << y << " " << Hex(p);
        }
    }
    EXPECT_GT(raster.cache().pixelCount(), 0u);
}

}  // namespace
