/*
 * Checks colour ramps and the paints that map a point to a place on such a ramp. A gradient is
 * sampled at a position from 0 to 1, with positions beyond the ends taking the end colours. Linear
 * and radial paints derive that position from the point's geometry and then sample.
 */
#include "engine/render/raster/Gradient.h"

#include <gtest/gtest.h>

#include "engine/render/raster/Paint.h"

namespace engine::raster {
namespace {

TEST(GradientTest, InterpolatesBetweenStopsAndClampsOutside) {
    Gradient g{{0.0f, Color{1, 0, 0, 1}}, {0.5f, Color{0, 1, 0, 1}}, {1.0f, Color{0, 0, 1, 1}}};
    EXPECT_EQ(g.Sample(-1.0f), (Color{1, 0, 0, 1}));
    EXPECT_EQ(g.Sample(2.0f), (Color{0, 0, 1, 1}));
    // 0.25 is halfway between the stops at 0 and 0.5, so red and green have half each and blue has
    // none yet.
    Color quarter = g.Sample(0.25f);
    EXPECT_NEAR(quarter.r, 0.5f, 1e-5f);
    EXPECT_NEAR(quarter.g, 0.5f, 1e-5f);
    EXPECT_NEAR(quarter.b, 0.0f, 1e-5f);
    Color threeQuarters = g.Sample(0.75f);
    EXPECT_NEAR(threeQuarters.g, 0.5f, 1e-5f);
    EXPECT_NEAR(threeQuarters.b, 0.5f, 1e-5f);
}

TEST(GradientTest, FadingToTransparentKeepsTheColour) {
    // A fade from white to "transparent black" must stay white while it fades;
    // straight interpolation would turn the middle grey.
    Gradient g(Color{1, 1, 1, 1}, Color{0, 0, 0, 0});
    Color mid = g.Sample(0.5f);
    EXPECT_NEAR(mid.a, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.r, 1.0f, 1e-5f);
    EXPECT_NEAR(mid.b, 1.0f, 1e-5f);
}

TEST(GradientTest, StopsGivenOutOfOrderAreSorted) {
    // The stop at 1 comes first on purpose; sampling at 0.1 must still be 90 percent red.
    Gradient g(std::vector<Gradient::Stop>{{1.0f, Color{0, 0, 1, 1}}, {0.0f, Color{1, 0, 0, 1}}});
    EXPECT_NEAR(g.Sample(0.1f).r, 0.9f, 1e-5f);
}

TEST(PaintTest, LinearAndRadialRampsFollowTheirGeometry) {
    Paint linear = Paint::Linear({10, 0}, {30, 0}, Gradient(Color{0, 0, 0, 1}, Color{1, 1, 1, 1}));
    EXPECT_NEAR(linear.At({20, 99}).r, 0.5f, 1e-5f);  // only the distance along the axis counts
    EXPECT_NEAR(linear.At({0, 0}).r, 0.0f, 1e-5f);
    Paint radial = Paint::Radial({50, 50}, 10, Gradient(Color{1, 1, 1, 1}, Color{0, 0, 0, 1}));
    EXPECT_NEAR(radial.At({50, 50}).r, 1.0f, 1e-5f);
    EXPECT_NEAR(radial.At({50, 55}).r, 0.5f, 1e-5f);
    // The offset (6, 8) has length 10, exactly the radius, so this is the last stop.
    EXPECT_NEAR(radial.At({56, 58}).r, 0.0f, 1e-5f);
    // With separate radii, 10 / 20 and 5 / 10 are the same ramp position, 0.5.
    Paint oval = Paint::Radial({0, 0}, Vector2{20, 10}, Gradient(Color{1, 1, 1, 1}, Color{0, 0, 0, 1}));
    EXPECT_NEAR(oval.At({10, 0}).r, oval.At({0, 5}).r, 1e-5f);
}

}  // namespace
}  // namespace engine::raster
