/*
 * Checks the geometry behind the aiming line on hand-made points. MakeDotPath turns a shot's path
 * into launcher-relative points, Polyline cuts it to the part to draw, and Length and PointAt
 * measure along the result.
 */
#include "shooter/DotLine.h"

#include <gtest/gtest.h>

namespace hexpop {
namespace {

using engine::Vector2;

TEST(DotLine, DotPathIsRelativeToTheLauncher) {
    const Vector2 gun{5.5f, -3.0f};
    std::vector<Vector2> dotPath;
    DotLine::MakeDotPath({{5.5f, 0.3f}, {10.5f, 5.0f}, {3.0f, 12.0f}}, gun, dotPath);
    ASSERT_EQ(dotPath.size(), 3u);
    EXPECT_EQ(dotPath[0], gun);
    // Each later point has the launcher subtracted: (10.5 - 5.5, 5 + 3) gives (5, 8). The first
    // entry is the launcher itself, unshifted.
    EXPECT_EQ(dotPath[1], (Vector2{5.0f, 8.0f}));
    EXPECT_EQ(dotPath[2], (Vector2{-2.5f, 15.0f}));
    // No bounce: the end is repeated so the line still has two segments.
    DotLine::MakeDotPath({{5.5f, 0.3f}, {7.5f, 10.0f}}, gun, dotPath);
    ASSERT_EQ(dotPath.size(), 3u);
    EXPECT_EQ(dotPath[1], (Vector2{2.0f, 13.0f}));
    EXPECT_EQ(dotPath[2], dotPath[1]);
}

TEST(DotLine, NormalLineStopsAfterTheFirstBounceFullLineDoesNot) {
    // Each segment is a 3-4-5 triangle, so two measure 10 and four measure 20.
    std::vector<Vector2> dotPath{{0, 0}, {3, 4}, {0, 8}, {3, 12}, {0, 16}};
    std::vector<Vector2> line;
    DotLine::Polyline(dotPath, false, line);
    ASSERT_EQ(line.size(), 3u);
    EXPECT_FLOAT_EQ(DotLine::Length(line), 10.0f);
    DotLine::Polyline(dotPath, true, line);
    ASSERT_EQ(line.size(), 5u);
    EXPECT_FLOAT_EQ(DotLine::Length(line), 20.0f);
}

TEST(DotLine, PointAtWalksTheSegments) {
    std::vector<Vector2> line{{0, 0}, {3, 4}, {0, 8}};
    struct Case {
        // A distance beyond the end extends the last segment: 12.5 is 2.5 past (0, 8), which adds
        // (-1.5, 2).
        float a;
        Vector2 want;
    } cases[] = {{0, {0, 0}}, {2.5f, {1.5f, 2}}, {5, {3, 4}}, {7.5f, {1.5f, 6}}, {10, {0, 8}}, {12.5f, {-1.5f, 10}}};
    for (const Case& c : cases) {
        Vector2 p = DotLine::PointAt(line, c.a);
        EXPECT_NEAR(p.x, c.want.x, 1e-5f) << c.a;
        EXPECT_NEAR(p.y, c.want.y, 1e-5f) << c.a;
    }
    // A straight path (end repeated) is covered exactly by its one segment.
    std::vector<Vector2> straight{{0, 0}, {0, 5}, {0, 5}};
    EXPECT_FLOAT_EQ(DotLine::Length(straight), 5.0f);
    EXPECT_NEAR(DotLine::PointAt(straight, 4.0f).y, 4.0f, 1e-6f);
    // The repeated end has no direction, so the overshoot follows the segment before it.
    EXPECT_NEAR(DotLine::PointAt(straight, 6.0f).y, 6.0f, 1e-6f);
}

}  // namespace
}  // namespace hexpop
