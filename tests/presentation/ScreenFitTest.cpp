/*
 * Tests ScreenFit::Compute, which turns a screen size into a layout without needing a scene. The
 * parameterised cases pin down which height-to-width ratio gives which shape; the other tests
 * check the tall-screen arithmetic and a screen without a size.
 */
#include "presentation/ScreenFit.h"

#include <gtest/gtest.h>

namespace {

using hexpop::ScreenFit;

// World-space width that a very thin screen must show in full.
constexpr float kBoardWidth = 11.07f;
constexpr float kTopBar = 200.0f;
constexpr float kScreenTop = 13.75f;

struct FitCase {
    int width, height;
    ScreenFit::Shape shape;
};

class ScreenFitShapes : public ::testing::TestWithParam<FitCase> {};

TEST_P(ScreenFitShapes, RatioPicksTheLayout) {
    const FitCase& c = GetParam();
    ScreenFit fit = ScreenFit::Compute(c.width, c.height, kBoardWidth, kTopBar, kScreenTop);
    EXPECT_EQ(fit.shape, c.shape);
    // Side walls and matching by height belong to the wide shape alone, so both flags must be
    // false for the other two.
    EXPECT_EQ(fit.showSideWalls, c.shape == ScreenFit::Shape::Wide);
    EXPECT_EQ(fit.matchInterfaceHeight, c.shape == ScreenFit::Shape::Wide);
    if (c.shape != ScreenFit::Shape::VeryThin) {
        EXPECT_EQ(fit.offsetCam, 0.0f);
        EXPECT_EQ(fit.yMainCamera, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFitShapes,
                         ::testing::Values(FitCase{1536, 2048, ScreenFit::Shape::Wide},      // 4:3, r 1.33
                                           FitCase{1200, 2000, ScreenFit::Shape::Wide},      // r 1.667
                                           FitCase{1080, 1920, ScreenFit::Shape::Standard},  // r 1.778
                                           FitCase{720, 1280, ScreenFit::Shape::Standard},
                                           FitCase{1000, 1780, ScreenFit::Shape::Standard},  // exactly 1.78
                                           FitCase{1080, 2340, ScreenFit::Shape::VeryThin},  // r 2.17
                                           FitCase{1125, 2436, ScreenFit::Shape::VeryThin}));

TEST(ScreenFitTest, VeryThinScreenShowsTheBoardWidthAndLowersTheView) {
    ScreenFit fit = ScreenFit::Compute(1080, 2340, kBoardWidth, kTopBar, kScreenTop);
    const float aspect = 1080.0f / 2340.0f;
    EXPECT_NEAR(fit.orthographicSize, kBoardWidth / (2 * aspect), 1e-4f);
    // The camera then sees exactly the board width across.
    EXPECT_NEAR(fit.orthographicSize * 2 * aspect, kBoardWidth, 1e-4f);
    EXPECT_FLOAT_EQ(fit.cameraY, 5.6f);
    // 750 * 2340 / 1080 = 1625 interface units high.
    const float p = 2 * fit.orthographicSize / 1625.0f;
    // With these inputs the size is 11.9925 and p is 0.01476 world units per interface unit. The
    // numerator is 11.9925 - 8.15 - 0.5 - 1.476 = 1.8665; divided by p and by 128 it gives about
    // 0.988, and offsetCam is then about 2.72.
    const float expected = (fit.orthographicSize - (kScreenTop - 5.6f) - 0.5f - p * kTopBar * 0.5f) / p / 128.0f;
    EXPECT_NEAR(fit.yMainCamera, expected, 1e-5f);
    EXPECT_GT(fit.yMainCamera, 0.5f);
    EXPECT_NEAR(fit.offsetCam, 2.75f * fit.yMainCamera, 1e-5f);
}

TEST(ScreenFitTest, NoScreenKeepsTheAuthoredView) {
    // A 0 x 0 screen has no usable ratio, so the result must fall back to the standard shape
    // without an offset.
    ScreenFit fit = ScreenFit::Compute(0, 0, kBoardWidth, kTopBar, kScreenTop);
    EXPECT_EQ(fit.shape, ScreenFit::Shape::Standard);
    EXPECT_EQ(fit.offsetCam, 0.0f);
}

}  // namespace
