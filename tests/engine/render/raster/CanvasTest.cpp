/*
 * Exercises the pixel canvas: filling shapes, blending single pixels, drawing one canvas onto
 * another, blurring, flipping and making silhouettes. Colours go in and come out with straight
 * alpha, so a half-transparent white reads as full white with alpha 0.5. The tests build small
 * canvases whose results can be worked out by hand, then compare single pixels or alpha totals.
 * Accesses beyond the edges are expected to change nothing and to read as transparent.
 */
#include "engine/render/raster/Canvas.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/raster/ColorMath.h"

namespace engine::raster {
namespace {

// Compares the channels one by one, so a failure names the channel that is off, with the label in
// what telling which pixel or case it was.
void ExpectColorNear(Color actual, Color expected, float tolerance, const std::string& what = "") {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
    EXPECT_NEAR(actual.a, expected.a, tolerance) << what;
}

TEST(CanvasTest, FilledDiscIsOpaqueInsideTransparentAtCornersAndSoftAtTheRim) {
    Canvas canvas(64, 64);
    canvas.Fill(Shape::Circle({32, 32}, 28), Color{0.2f, 0.4f, 0.9f, 1.0f});
    ExpectColorNear(canvas.At(32, 32), {0.2f, 0.4f, 0.9f, 1.0f}, 1e-5f, "centre");
    for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}}) EXPECT_EQ(canvas.At(x, y).a, 0.0f);
    // Walking out along a row: full, then strictly partial edge pixels, then empty.
    int partial = 0;
    // The rim crosses this row at about x = 32 + 28 = 60, between the pixel centres 59.5 and 60.5.
    // A soft edge about one pixel wide can therefore touch one or two pixels, which is the range
    // checked after the loop.
    for (int x = 32; x < 64; ++x) {
        float a = canvas.At(x, 32).a;
        if (a > 0 && a < 1) {
            ++partial;
            // Edge pixels keep the fill's own colour: no dark fringe from premultiplication.
            ExpectColorNear(canvas.At(x, 32), {0.2f, 0.4f, 0.9f, a}, 1e-4f, "rim colour");
        }
    }
    EXPECT_GE(partial, 1);
    EXPECT_LE(partial, 2);
}

TEST(CanvasTest, TiledFillMatchesPixelByPixelCoverage) {
    // Filling skips tiles that lie wholly inside or outside a shape; the result must
    // equal evaluating every pixel.
    const Shape shapes[] = {
        Shape::Circle({70, 60}, 45),
        Shape::Ellipse({64, 64}, {60, 9}).Rotated({64, 64}, 25),
        Shape::Ring({64, 64}, 40, 3),
        Shape::Star({64, 64}, 60, 20, 6, 10).Grown(-4).Grown(4),
        Shape::RoundedRect({5, 5, 120, 100}, 30).Subtract(Shape::Heart({64, 60}, 70)),
    };
    for (size_t i = 0; i < std::size(shapes); ++i) {
        Canvas canvas(128, 128);
        canvas.Fill(shapes[i], Color::White());
        // White filled onto an empty canvas leaves alpha equal to coverage, so the two can be
        // compared directly. Coverage is taken at the pixel centre, hence the half-pixel offset.
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x)
                ASSERT_NEAR(canvas.At(x, y).a, shapes[i].CoverageAt({x + 0.5f, y + 0.5f}), 1e-6f)
                    << "shape " << i << " at " << x << "," << y;
    }
}

// One blend of a source over a destination pixel. The three colours have straight alpha, and the
// source is applied at full strength, so its own alpha is the only weight.
struct BlendCase {
    const char* name;
    BlendMode mode;
    Color destination;
    Color source;
    Color expected;
};

class CanvasBlendTest : public ::testing::TestWithParam<BlendCase> {};

TEST_P(CanvasBlendTest, CombinesAsDescribed) {
    const BlendCase& c = GetParam();
    Canvas canvas(1, 1);
    canvas.Set(0, 0, c.destination);
    canvas.Blend(0, 0, c.source, 1.0f, c.mode);
    ExpectColorNear(canvas.At(0, 0), c.expected, 1e-5f, c.name);
}

// Worked example for "over two halves": alpha is 0.5 + 0.5 * (1 - 0.5) = 0.75. Blue contributes
// 0.5 of that and red 0.25, so dividing by 0.75 gives blue 2/3 and red 1/3.
INSTANTIATE_TEST_SUITE_P(
    Modes, CanvasBlendTest,
    ::testing::Values(
        BlendCase{"over half red on blue", BlendMode::Over, {0, 0, 1, 1}, {1, 0, 0, 0.5f}, {0.5f, 0, 0.5f, 1}},
        BlendCase{"over half white on nothing", BlendMode::Over, {0, 0, 0, 0}, {1, 1, 1, 0.5f}, {1, 1, 1, 0.5f}},
        BlendCase{"over two halves", BlendMode::Over, {1, 0, 0, 0.5f}, {0, 0, 1, 0.5f}, {1.0f / 3, 0, 2.0f / 3, 0.75f}},
        BlendCase{"add light on grey", BlendMode::Add, {0.4f, 0.4f, 0.4f, 1}, {0.5f, 0.2f, 0, 1}, {0.9f, 0.6f, 0.4f, 1}},
        BlendCase{"add saturates", BlendMode::Add, {0.8f, 0.8f, 0.8f, 1}, {0.5f, 0.5f, 0.5f, 1}, {1, 1, 1, 1}},
        BlendCase{"multiply darkens", BlendMode::Multiply, {0.8f, 0.6f, 1, 1}, {0.5f, 0.5f, 0.5f, 1}, {0.4f, 0.3f, 0.5f, 1}},
        BlendCase{"multiply keeps alpha", BlendMode::Multiply, {1, 1, 1, 0.5f}, {0, 0, 0, 1}, {0, 0, 0, 0.5f}},
        BlendCase{"atop paints where covered", BlendMode::Atop, {0, 0, 1, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}},
        BlendCase{"atop leaves empty empty", BlendMode::Atop, {0, 0, 0, 0}, {1, 0, 0, 1}, {0, 0, 0, 0}},
        BlendCase{"erase half", BlendMode::Erase, {0, 1, 0, 1}, {1, 1, 1, 0.5f}, {0, 1, 0, 0.5f}}),
    [](const ::testing::TestParamInfo<BlendCase>& info) {
        std::string n = info.param.name;
        // GoogleTest accepts only letters, digits and underscores in parameter names, so the
        // spaces of the readable case names have to go.
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST(CanvasTest, DrawPlacesTheSourceAtItsOffsetAndClipsAtTheEdges) {
    Canvas dot(2, 2);
    dot.Clear(Color{1, 0, 0, 1});
    Canvas canvas(4, 4);
    // The dot's left column lands on x = 3, rows 1 and 2; its right column would be x = 4 and is
    // dropped rather than wrapped to the next row.
    canvas.Draw(dot, 3, 1);  // half of it hangs off the right edge
    EXPECT_EQ(canvas.At(3, 1).r, 1.0f);
    EXPECT_EQ(canvas.At(3, 2).r, 1.0f);
    EXPECT_EQ(canvas.At(2, 1).a, 0.0f);
    EXPECT_EQ(canvas.At(3, 0).a, 0.0f);
    // The last argument scales the source's alpha: 1 * 0.25 on an empty pixel.
    canvas.Draw(dot, 0, 0, 0.25f);
    EXPECT_NEAR(canvas.At(0, 0).a, 0.25f, 1e-6f);
}

TEST(CanvasTest, BlurSpreadsAlphaButKeepsItsTotal) {
    Canvas canvas(64, 64);
    // An 8 x 8 square in the middle, far enough from the edges that the blur loses nothing over
    // them. The total alpha is about 64, so the tolerance below is about 0.064.
    canvas.Fill(Shape::RoundedRect({28, 28, 36, 36}, 0), Color::White());
    Canvas blurred = canvas.Blurred(6);
    float before = 0, after = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            before += canvas.At(x, y).a;
            after += blurred.At(x, y).a;
        }
    EXPECT_NEAR(after, before, before * 1e-3f);
    EXPECT_LT(blurred.At(32, 32).a, 1.0f);
    // The square ends at y = 36, so row 40 lies outside it and can only have alpha that the blur
    // carried there.
    EXPECT_GT(blurred.At(32, 40).a, 0.0f);  // spread below the square
    EXPECT_EQ(blurred.At(2, 2).a, 0.0f);    // but not across the canvas
    // Colour survives: a white shape blurs into translucent white, not grey.
    EXPECT_NEAR(blurred.At(32, 39).r, 1.0f, 1e-4f);
}

TEST(CanvasTest, FlipAndSilhouette) {
    Canvas canvas(3, 1);
    canvas.Set(0, 0, Color{1, 0, 0, 1});
    canvas.Set(2, 0, Color{0, 0, 1, 0.5f});
    Canvas flipped = canvas.FlippedX();
    ExpectColorNear(flipped.At(0, 0), {0, 0, 1, 0.5f}, 1e-6f);
    ExpectColorNear(flipped.At(2, 0), {1, 0, 0, 1}, 1e-6f);
    // A silhouette swaps the colour and multiplies the alphas: the half-transparent blue pixel
    // becomes black with 0.5 * 0.5 = 0.25, and the empty middle pixel stays empty.
    Canvas shadow = canvas.Silhouette(Color{0, 0, 0, 0.5f});
    ExpectColorNear(shadow.At(0, 0), {0, 0, 0, 0.5f}, 1e-6f);
    ExpectColorNear(shadow.At(2, 0), {0, 0, 0, 0.25f}, 1e-6f);
    EXPECT_EQ(shadow.At(1, 0).a, 0.0f);
}

TEST(CanvasTest, OutOfRangeAccessIsHarmless) {
    Canvas canvas(2, 2);
    canvas.Set(-1, 0, Color::White());
    canvas.Blend(5, 5, Color::White(), 1.0f);
    // The circle spans -60 to -40 on both axes, so its bounds do not meet the canvas at all.
    canvas.Fill(Shape::Circle({-50, -50}, 10), Color::White());
    EXPECT_EQ(canvas.At(-1, 0).a, 0.0f);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(canvas.At(x, y).a, 0.0f);
}

}  // namespace
}  // namespace engine::raster
