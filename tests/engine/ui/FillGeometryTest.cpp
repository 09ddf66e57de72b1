/*
 * Checks the polygon that FillGeometry returns for a partly filled rectangle in three ways: by its
 * area, by the corners of straight fills and by the side a radial sweep covers. The first test
 * compares areas only, so a fill growing from the wrong edge would pass it; the other two tests
 * pin the position. Coordinates have y pointing up.
 */
#include <gtest/gtest.h>

#include "engine/ui/FillGeometry.h"

using namespace engine;

namespace {

const Rect kSquare{0, 0, 100, 100};
// Spans x -50..350 and y 10..50. It is off the origin and ten times wider than high, so a dropped
// offset or swapped axes show up.
const Rect kBar{-50, 10, 400, 40};

struct AreaCase {
    Rect rect;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float expectedFraction;
};

TEST(FillGeometryTest, VisibleAreaMatchesTheFillAmount) {
    const AreaCase cases[] = {
        {kBar, FillMethod::Horizontal, 0, true, 0.25f, 0.25f},
        {kBar, FillMethod::Horizontal, 1, true, 0.6f, 0.6f},
        {kBar, FillMethod::Vertical, 0, true, 0.1f, 0.1f},
        {kBar, FillMethod::Horizontal, 0, true, -0.5f, 0},  // clamped
        {kBar, FillMethod::Horizontal, 0, true, 7, 1},
        {kSquare, FillMethod::Radial360, 0, true, 0.25f, 0.25f},
        {kSquare, FillMethod::Radial360, 2, false, 0.5f, 0.5f},
        {kSquare, FillMethod::Radial360, 1, true, 0.125f, 0.125f},  // to a corner
        {kSquare, FillMethod::Radial360, 3, true, 0.75f, 0.75f},
        {kSquare, FillMethod::Radial360, 0, true, 1, 1},
        {kBar, FillMethod::Radial360, 0, false, 0.5f, 0.5f},  // stretched: still half the picture
        {kBar, FillMethod::Radial360, 2, true, 0.375f, 0.375f},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.method)) + " origin " + std::to_string(c.origin) + " amount " +
                     std::to_string(c.amount));
        auto polygon = FillGeometry::Polygon(c.rect, c.method, c.origin, c.clockwise, c.amount);
        // An amount clamped to 0 may leave no polygon, which counts as no area.
        float area = polygon.empty() ? 0 : FillGeometry::Area(polygon);
        // Dividing by the rectangle's area makes both shapes comparable. For the bar, 0.375 must
        // cover 6000 of 16000 square units; sweeping a true 135 degrees from the top would cover
        // 7800, so the sweep has to stretch with the rectangle.
        EXPECT_NEAR(area / (c.rect.width * c.rect.height), c.expectedFraction, 1e-4f);
    }
}

TEST(FillGeometryTest, HorizontalAndVerticalFillsGrowFromTheirOrigin) {
    auto left = FillGeometry::Polygon(kBar, FillMethod::Horizontal, 0, true, 0.25f);
    // Stops here on a wrong size, because corner 2 is read below.
    ASSERT_EQ(left.size(), 4u);
    EXPECT_FLOAT_EQ(left[0].x, -50);
    // A quarter of the width 400 is 100, so the fill runs from -50 to 50. Corners 0 and 2 are
    // opposite: low end first, high end second, whichever edge the fill grows from.
    EXPECT_FLOAT_EQ(left[2].x, 50);
    auto right = FillGeometry::Polygon(kBar, FillMethod::Horizontal, 1, true, 0.25f);
    EXPECT_FLOAT_EQ(right[0].x, 250);
    EXPECT_FLOAT_EQ(right[2].x, 350);
    auto top = FillGeometry::Polygon(kBar, FillMethod::Vertical, 1, true, 0.5f);
    EXPECT_FLOAT_EQ(top[0].y, 30);
    EXPECT_FLOAT_EQ(top[2].y, 50);
}

TEST(FillGeometryTest, RadialSweepStartsAtItsOriginAndTurnsTheRightWay) {
    // A quarter clockwise from the top covers the top-right quadrant: every point has x, y >= centre.
    auto quarter = FillGeometry::Polygon(kSquare, FillMethod::Radial360, 2, true, 0.25f);
    // An empty polygon would let the loop pass without checking a point.
    ASSERT_GE(quarter.size(), 3u);
    for (Vector2 p : quarter) {
        EXPECT_GE(p.x, 50 - 1e-3f);
        EXPECT_GE(p.y, 50 - 1e-3f);
    }
    // Counter-clockwise from the top: the top-left quadrant.
    for (Vector2 p : FillGeometry::Polygon(kSquare, FillMethod::Radial360, 2, false, 0.25f)) {
        EXPECT_LE(p.x, 50 + 1e-3f);
        EXPECT_GE(p.y, 50 - 1e-3f);
    }
    EXPECT_TRUE(FillGeometry::Polygon(kSquare, FillMethod::Radial360, 0, true, 0).empty());
}

}  // namespace
