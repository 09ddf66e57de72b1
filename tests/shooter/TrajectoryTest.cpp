/*
 * Checks the path of a shot as pure geometry, with a small fake board in place of the real one.
 * NextStep walks from the launch point in short steps, asks the board callable about the position,
 * and fills a result with the launch point, the bounces, the end and the bubble hit, if there is
 * one. Each test switches off the stopping conditions it does not want by moving them out of
 * reach, so the one left over decides where the path ends.
 */
#include "shooter/Trajectory.h"

#include <gtest/gtest.h>

#include <cmath>

#include "bubble/Bubble.h"

namespace hexpop {
namespace {

using engine::Vector2;
constexpr float kDeg = engine::math::kDeg2Rad;

Vector2 Dir(float degrees) { return {std::cos(degrees * kDeg), std::sin(degrees * kDeg)}; }

// A board with no bubbles below `ceilingY` and a solid bubble everywhere above it,
// plus an optional band of Air bubbles.
struct FakeBoard {
    float ceilingY = 12.0f;
    // From above to: the band is empty by default and no point falls into it.
    float airFrom = 1e9f, airTo = -1e9f;
    Bubble solid, air;
    int probes = 0;
    FakeBoard() {
        solid.type = BubbleType::Normal;
        air.type = BubbleType::Air;
    }
    Bubble* operator()(Vector2 p) {
        ++probes;
        // Asked before the ceiling, so an Air band also wins where the two overlap.
        if (p.y >= airFrom && p.y <= airTo) return &air;
        return p.y >= ceilingY ? &solid : nullptr;
    }
};

TrajectoryBounds Bounds(float mapTop = 100.0f) {
    TrajectoryBounds b;
    // The length of one step, and so the most a path can overshoot its limit.
    b.unit = 0.05f;
    b.mapTop = mapTop;
    return b;
}

// Angles closer than 10 degrees to the horizontal are lifted to 10 on their own side: 5 becomes 10
// and 171 becomes 170, while 10.5 and 169 stay as they are.
TEST(TrajectoryFixHorizontial, SteepensOnlyNearTheHorizontal) {
    struct Case {
        float inDeg;
        float outDeg;
    } cases[] = {{0, 10}, {5, 10}, {9.9f, 10}, {10.5f, 10.5f}, {45, 45}, {90, 90}, {169, 169}, {171, 170}, {180, 170},
                 {-5, 10},  // pointing slightly down: within 10 degrees of +x
                 {-90, -90}};
    for (const Case& c : cases) {
        Vector2 out = Trajectory::FixHorizontial(Dir(c.inDeg));
        Vector2 want = Dir(c.outDeg);
        EXPECT_NEAR(out.x, want.x, 1e-5f) << c.inDeg;
        EXPECT_NEAR(out.y, want.y, 1e-5f) << c.inDeg;
    }
    // A zero vector has no direction, and comes out as 10 degrees to the right.
    Vector2 zero = Trajectory::FixHorizontial({0, 0});
    EXPECT_NEAR(zero.x, std::cos(10 * kDeg), 1e-6f);
    EXPECT_NEAR(zero.y, std::sin(10 * kDeg), 1e-6f);
}

// The bubble's edge touches the wall at the bounce: its centre is at 0.5 or 10.5, on the
// straight line from the launch point.
TEST(TrajectoryNextStep, BouncesExactlyAtTheContactPoint) {
    struct Case {
        float deg;
        float wallX;
    } cases[] = {{45, 10.5f}, {60, 10.5f}, {80, 10.5f}, {135, 0.5f}, {120, 0.5f}, {30, 10.5f}};
    for (const Case& c : cases) {
        FakeBoard board;
        board.ceilingY = 1e9f;
        TrajectoryResult r;
        const Vector2 start{5.5f, 0.3f};
        // The top at 40 leaves room for the steepest case: at 80 degrees the wall is met at y =
        // 0.3 + 5 * 5.67, about 28.7.
        Trajectory::NextStep(start, Dir(c.deg), Bounds(40.0f), board, r);
        ASSERT_GE(r.path.size(), 2u) << c.deg;
        Vector2 bounce = r.path[1];
        EXPECT_NEAR(bounce.x, c.wallX, 1e-4f) << c.deg;
        // At 45 degrees this gives 0.3 + 5 * 1 = 5.3. At 135 both the distance and the tangent are
        // negative, so the result is 5.3 again.
        float expectY = start.y + (c.wallX - start.x) * std::tan(c.deg * kDeg);
        EXPECT_NEAR(bounce.y, expectY, 1e-3f) << c.deg;
        // After the bounce the direction's x is mirrored.
        {
            // With a single bounce there is no third path point, and the leg runs to the end
            // instead.
            Vector2 leg = (r.path.size() > 2 ? r.path[2] : r.end) - bounce;
            EXPECT_LT(leg.x * (c.wallX > 5 ? 1.0f : -1.0f), 0.0f) << c.deg;
            EXPECT_NEAR(std::atan2(leg.y, std::fabs(leg.x)), std::atan2(std::sin(c.deg * kDeg), std::fabs(std::cos(c.deg * kDeg))), 1e-3f);
        }
    }
}

TEST(TrajectoryNextStep, ShallowAimIsSteepenedAfterTheFirstStep) {
    for (float deg : {2.0f, 5.0f, 175.0f, 178.0f}) {
        FakeBoard board;
        board.ceilingY = 1e9f;
        TrajectoryResult r;
        const Vector2 start{5.5f, 0.3f};
        TrajectoryBounds b = Bounds(6.0f);
        Trajectory::NextStep(start, Dir(deg), b, board, r);
        ASSERT_GE(r.path.size(), 3u);
        // The first step still follows the raw aim. At 5 degrees it reaches about (5.55, 0.304),
        // and from there 10 degrees lead to the wall at y = 1.18; without the lift it would be
        // 0.74.
        Vector2 first = start + Dir(deg) * b.unit;
        bool right = deg < 90;
        float wall = right ? 10.5f : 0.5f;
        float expectY = first.y + std::fabs(wall - first.x) * std::tan(10 * kDeg);
        EXPECT_NEAR(r.path[1].x, wall, 1e-4f) << deg;
        EXPECT_NEAR(r.path[1].y, expectY, 1e-3f) << deg;
        // Every later leg runs at exactly 10 degrees.
        for (size_t i = 1; i + 1 < r.path.size(); ++i) {
            // Covers the legs between two bounces; the last one, up to the end, is not in the
            // path.
            Vector2 leg = r.path[i + 1] - r.path[i];
            EXPECT_NEAR(std::atan2(leg.y, std::fabs(leg.x)) / kDeg, 10.0f, 1e-2f) << deg << " leg " << i;
        }
    }
}

TEST(TrajectoryNextStep, EndsAtTheTwelfthPoint) {
    FakeBoard board;
    board.ceilingY = 1e9f;
    TrajectoryResult r;
    Trajectory::NextStep({5.5f, 0.3f}, Dir(10.0f), Bounds(1e6f), board, r);
    // The launch point and eleven bounces. The top at 1e6 is far out of reach, so only this limit
    // can end the path.
    ASSERT_EQ(r.path.size(), 12u);
    // The next step after the eleventh bounce ends the path there.
    EXPECT_EQ(r.end, r.path.back());
    EXPECT_EQ(r.hit, nullptr);
    // Starts at 1 because point 0 is the launch point, not a wall contact.
    for (size_t i = 1; i < r.path.size(); ++i) {
        EXPECT_TRUE(std::fabs(r.path[i].x - 10.5f) < 1e-3f || std::fabs(r.path[i].x - 0.5f) < 1e-3f) << i;
    }
}

TEST(TrajectoryNextStep, StopsAtTheTopRowAndAtABubble) {
    {
        FakeBoard board;
        board.ceilingY = 1e9f;
        TrajectoryResult r;
        Trajectory::NextStep({5.5f, 0.3f}, Dir(90), Bounds(8.0f), board, r);
        EXPECT_EQ(r.path.size(), 1u);
        EXPECT_GE(r.end.y, 8.0f);
        // The end is the first step at or above the top, so it may lie up to one step of 0.05
        // beyond; the extra 0.001 is for rounding.
        EXPECT_LT(r.end.y, 8.0f + 0.051f);
        EXPECT_NEAR(r.end.x, 5.5f, 1e-4f);
        EXPECT_EQ(r.hit, nullptr);
    }
    {
        FakeBoard board;
        board.ceilingY = 6.0f;
        TrajectoryResult r;
        Trajectory::NextStep({5.5f, 0.3f}, Dir(90), Bounds(), board, r);
        // The bubble is reported by address, so this must be the very object the board returned.
        EXPECT_EQ(r.hit, &board.solid);
        EXPECT_GE(r.end.y, 6.0f);
        EXPECT_LT(r.end.y, 6.051f);
    }
}

TEST(TrajectoryNextStep, PassesThroughAirWithoutDeflection) {
    FakeBoard withAir;
    withAir.ceilingY = 9.0f;
    withAir.airFrom = 3.0f;
    withAir.airTo = 5.0f;
    FakeBoard without;
    without.ceilingY = 9.0f;
    TrajectoryResult a, b;
    Trajectory::NextStep({5.5f, 0.3f}, Dir(80), Bounds(), withAir, a);
    Trajectory::NextStep({5.5f, 0.3f}, Dir(80), Bounds(), without, b);
    // The Air bubbles lie lower and are met first, yet they are neither reported as the hit nor
    // allowed to end the path.
    EXPECT_EQ(a.hit, &withAir.solid);
    EXPECT_EQ(a.path.size(), b.path.size());
    EXPECT_NEAR(a.end.x, b.end.x, 1e-4f);
    EXPECT_NEAR(a.end.y, b.end.y, 1e-4f);
}

TEST(TrajectoryNextStep, ShotBelowTheBoardEnds) {
    FakeBoard board;
    TrajectoryResult r;
    // Straight down is far from horizontal and is not lifted, so the shot leaves at the bottom
    // without touching a wall.
    Trajectory::NextStep({5.5f, 0.3f}, Dir(-90), Bounds(), board, r);
    EXPECT_LT(r.end.y, -3.8f);
    EXPECT_EQ(r.path.size(), 1u);
}

}  // namespace
}  // namespace hexpop
