#include "engine/render/raster/SphereShader.h"

#include <gtest/gtest.h>

#include "engine/render/raster/ColorMath.h"

namespace engine::raster {
namespace {

const Vector2 kCentre{64, 64};
constexpr float kRadius = 50;

SphereShader RedBall() {
    SphereLook look;
    look.base = Color{0.9f, 0.15f, 0.2f, 1.0f};
    return SphereShader(kCentre, kRadius, look);
}

TEST(SphereShaderTest, HighlightIsBrighterThanTheBodyAndFacesTheLight) {
    SphereShader ball = RedBall();
    // Find the brightest point of the disc.
    Vector2 brightest = kCentre;
    float best = -1;
    for (int y = 14; y < 114; ++y)
        for (int x = 14; x < 114; ++x) {
            Vector2 p{x + 0.5f, y + 0.5f};
            if ((p - kCentre).Length() > kRadius) continue;
            float l = Luma(ball.At(p));
            if (l > best) best = l, brightest = p;
        }
    // The default light comes from the top left, so the highlight sits there.
    EXPECT_LT(brightest.x, kCentre.x);
    EXPECT_LT(brightest.y, kCentre.y);
    Color centre = ball.At(kCentre);
    EXPECT_GT(best, Luma(centre) + 0.2f);
    // Its colour is lighter in every channel than the body's, towards white.
    Color highlight = ball.At(brightest);
    EXPECT_GT(highlight.g, centre.g);
    EXPECT_GT(highlight.b, centre.b);
    EXPECT_GE(highlight.r, centre.r);
}

TEST(SphereShaderTest, SideAwayFromTheLightAndRimAreDarker) {
    SphereShader ball = RedBall();
    float lit = Luma(ball.At({kCentre.x - 20, kCentre.y - 20}));
    float shadowed = Luma(ball.At({kCentre.x + 30, kCentre.y + 30}));
    EXPECT_GT(lit, shadowed);
    // Moving straight out to the lower right only gets darker until the bounce band.
    float middle = Luma(ball.At(kCentre));
    float outer = Luma(ball.At({kCentre.x + 0.6f * kRadius, kCentre.y + 0.6f * kRadius}));
    EXPECT_GT(middle, outer);
    // The body keeps its hue: red stays the strongest channel away from the highlight.
    Color body = ball.At({kCentre.x + 15, kCentre.y + 15});
    EXPECT_GT(body.r, body.g);
    EXPECT_GT(body.r, body.b);
}

TEST(SphereShaderTest, NormalsPointOutOfThePictureAtTheCentreAndSidewaysAtTheRim) {
    SphereShader ball = RedBall();
    Vector3 centre = ball.NormalAt(kCentre);
    EXPECT_NEAR(centre.z, 1.0f, 1e-5f);
    Vector3 rim = ball.NormalAt({kCentre.x + kRadius * 2, kCentre.y});
    EXPECT_NEAR(rim.x, 1.0f, 1e-5f);
    EXPECT_NEAR(rim.z, 0.0f, 1e-5f);
}

TEST(SphereShaderTest, GlassIsSeeThroughButItsHighlightIsSolid) {
    SphereLook look;
    look.base = Color{0.8f, 0.9f, 1.0f, 1.0f};
    look.opacity = 0.2f;
    look.specular = 1.0f;
    SphereShader glass(kCentre, kRadius, look);
    EXPECT_NEAR(glass.At({kCentre.x + 20, kCentre.y + 25}).a, 0.2f, 0.02f);
    float maxAlpha = 0;
    for (int y = 14; y < 64; ++y)
        for (int x = 14; x < 64; ++x) maxAlpha = std::max(maxAlpha, glass.At({x + 0.5f, y + 0.5f}).a);
    EXPECT_GT(maxAlpha, 0.9f);
}

}  // namespace
}  // namespace engine::raster
