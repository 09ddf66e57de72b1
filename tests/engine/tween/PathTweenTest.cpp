/*
 * Tests paths at two levels: the curve itself, asked for points and waypoints by progress along
 * its length, and the tweens that move a transform along such a curve. The curve tests need no
 * running game, while the tween tests step frames of 1/60 s and compare positions and waypoint
 * callbacks. A path tween starts from the transform's own position, which becomes waypoint 0, so
 * the points passed in are numbered from 1.
 */
#include <cmath>
#include <vector>

#include "engine/tween/PathCurve.h"
#include "tests/engine/tween/TweenTestSupport.h"

using engine::Ease;
using engine::Object;
using engine::PathCurve;
using engine::PathMode;
using engine::PathType;
using engine::Tweens;
using engine::Vector3;
using tweentest::Frames;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// The segments are 3 and 4 long, 7 in total. Progress 0.5 is therefore 3.5 units, half a unit up
// the second segment, whereas an even split by waypoint would give the corner.
TEST(PathCurveTest, PolylineIsWalkedByLength) {
    PathCurve line({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, PathType::Linear, 10);
    EXPECT_FLOAT_EQ(line.Length(), 7);
    ExpectNear(line.Evaluate(3.0f / 7), {3, 0, 0}, 1e-5f);
    ExpectNear(line.Evaluate(0.5f), {3, 0.5f, 0}, 1e-5f);
    EXPECT_EQ(line.WaypointReached(0.4f), 0);
    // Progress exactly at a waypoint already counts as having reached it.
    EXPECT_EQ(line.WaypointReached(3.0f / 7), 1);
    EXPECT_EQ(line.WaypointReached(1), 2);
}

TEST(PathCurveTest, CatmullRomPassesThroughEveryWaypointAndBendsBetween) {
    const std::vector<Vector3> points{{0, 0, 0}, {2, 3, 1}, {5, 3, -1}, {6, 0, 0}, {4, -2, 2}};
    for (int resolution : {1, 4, 10, 40}) {
        PathCurve curve(points, PathType::CatmullRom, resolution);
        EXPECT_EQ(curve.Evaluate(0), points.front());
        EXPECT_EQ(curve.Evaluate(1), points.back());
        for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
            // The first progress at which waypoint i counts as reached is where the curve meets it.
            float lo = 0, hi = 1;
            // Bisection: waypoint i is reached at hi and not yet at lo, and each halving keeps
            // that true. It needs WaypointReached never to fall as progress grows. Forty halvings
            // exhaust float precision, so hi ends on the first progress that counts.
            for (int k = 0; k < 40; ++k) {
                const float mid = (lo + hi) / 2;
                (curve.WaypointReached(mid) >= i ? hi : lo) = mid;
            }
            ExpectNear(curve.Evaluate(hi), points[static_cast<size_t>(i)], 5e-4f);
        }
        // Not a polyline: a tenth of the way along it is off the chord 3x = 2y of the first segment.
        const Vector3 early = curve.Evaluate(0.1f);
        EXPECT_GT(std::fabs(early.x * 3 - early.y * 2), 1e-2f) << resolution;
    }
}

TEST(PathCurveTest, FinerResolutionGivesAMoreEvenPace) {
    const std::vector<Vector3> points{{0, 0, 0}, {1, 4, 0}, {2, 0, 0}, {8, 1, 0}};
    // Returns the longest step divided by the shortest over 200 equal steps of progress. A
    // perfectly even pace on a straight line would give 1; a coarse length table makes some steps
    // longer than others.
    auto spread = [&](int resolution) {
        PathCurve curve(points, PathType::CatmullRom, resolution);
        float least = 1e9f, most = 0;
        Vector3 previous = curve.Evaluate(0);
        for (int i = 1; i <= 200; ++i) {
            const Vector3 p = curve.Evaluate(static_cast<float>(i) / 200);
            const float step = Vector3::Distance(p, previous);
            least = std::min(least, step);
            most = std::max(most, step);
            previous = p;
        }
        return most / least;
    };
    EXPECT_LT(spread(10), spread(1) / 2);
    EXPECT_LT(spread(40), 1.1f);
}

// The order of the members matters: t is bound through mover, so mover has to be initialised
// first.
struct PathTweenTest : tweentest::TweenTest {
    Object* mover = Make();
    engine::Transform& t = mover->transform();
};

TEST_F(PathTweenTest, WaypointCallbacksComeInOrderAsEachPointIsReached) {
    t.SetLocalPosition({1, 1, 0});
    const std::vector<Vector3> points{{3, 1, 0}, {3, 5, 0}, {0, 5, 0}, {0, 9, 0}};
    std::vector<int> order;
    std::vector<Vector3> where;
    auto path = Tweens::LocalPath(t, points, 0.5f, PathType::CatmullRom, PathMode::Full3D, 10);
    path->OnWaypointChange([&](int i) {
        order.push_back(i);
        where.push_back(t.localPosition());
    });
    path->SetEase(Ease::InQuad);
    Frames(40);
    // An assertion that stops the test, because the checks below index where and expect one entry
    // for each of the five waypoints.
    ASSERT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    // Each call comes in the frame the point is passed: at most one frame's travel beyond it.
    const float oneFrame = path->curve().Length() * (2.0f / 30);  // InQuad at its fastest
    EXPECT_LE(Vector3::Distance(where[0], {1, 1, 0}), oneFrame);
    // Waypoint 0 is the starting position, so waypoint i is found at points[i - 1].
    for (size_t i = 1; i < where.size(); ++i)
        EXPECT_LE(Vector3::Distance(where[i], points[i - 1]), oneFrame) << "waypoint " << i;
    EXPECT_EQ(t.localPosition(), points.back());
}

TEST_F(PathTweenTest, LinearPathAtConstantSpeedWithLoopsRestartingTheWaypoints) {
    std::vector<int> order;
    auto path = Tweens::LocalPath(t, {{3, 0, 0}, {3, 6, 0}}, 9, PathType::Linear);
    path->OnWaypointChange([&](int i) { order.push_back(i); });
    // Speed-based turns the 9 given above from seconds into units per second. The path is 3 + 6 =
    // 9 units long, so a loop takes one second, or 60 frames.
    path->SetSpeedBased()->SetEase(Ease::Linear)->SetLoops(2);
    Frames(10);  // 9 units/s: 1.5 units in 10 frames
    EXPECT_NEAR(t.localPosition().x, 1.5f, 1e-4f);
    Frames(20);  // 4.5 units: past the corner
    EXPECT_NEAR(t.localPosition().x, 3, 1e-4f);
    EXPECT_NEAR(t.localPosition().y, 1.5f, 1e-4f);
    // This makes 120 frames in all, exactly two loops.
    Frames(90);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(t.localPosition(), (Vector3{3, 6, 0}));
}

TEST_F(PathTweenTest, SideViewPathKeepsItsOwnDepthAndRelativePointsAreOffsets) {
    t.SetPosition({2, 0, -0.5f});
    Tweens::Path(t, {{1, 1, 4}, {2, 0, 4}}, 0.1f, PathType::CatmullRom, PathMode::Side2D)->SetRelative();
    bool depthKept = true;
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        depthKept = depthKept && t.position().z == -0.5f;
    }
    EXPECT_TRUE(depthKept);
    // The last offset (2, 0, 4) is added to the start (2, 0, -0.5). The side view ignores the
    // offset's depth, so x becomes 4 and z stays at -0.5 instead of 3.5.
    EXPECT_EQ(t.position(), (Vector3{4, 0, -0.5f}));
}

}  // namespace
