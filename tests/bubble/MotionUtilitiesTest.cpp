/*
 * Checks position tweens, curved paths, a spinning component and rectangle visibility against
 * small numbers that can be worked out by hand. The tween tests build objects, start a movement,
 * run the frame loop for longer than the movement lasts and read the transform back. They share
 * the global tween manager, which the fixture clears before and after a test. The visibility test
 * needs no objects or frames: it passes four corners, a size and a screen straight to static
 * functions.
 */
#include <gtest/gtest.h>

#include "bubble/RotateObj.h"
#include "bubble/SNTweeningExtension.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace hexpop {
namespace {

using engine::Object;
using engine::Runtime;
using engine::Vector3;

struct MotionUtilitiesTest : ::testing::Test {
    coretest::RuntimeReset reset;
    // Tweens are held globally, so one left by an earlier test could still be running here. The
    // reset member is already constructed when this body runs, and the destructor body clears the
    // tweens before reset is destroyed.
    MotionUtilitiesTest() { engine::TweenManager::Clear(); }
    ~MotionUtilitiesTest() override { engine::TweenManager::Clear(); }
};

TEST_F(MotionUtilitiesTest, MovesKeepTheDepth) {
    Object* parent = Object::Create("parent");
    parent->transform().SetPosition({1, 1, 0});
    Object* a = Object::Create("a", &parent->transform());
    Object* b = Object::Create("b", &parent->transform());
    a->transform().SetPosition({0, 0, -2});
    b->transform().SetLocalPosition({0, 0, -3});
    // Both targets give only x and y, and z must survive: -2 in world space for a, -3 in local
    // space for b. The parent's offset of (1, 1) keeps the two spaces apart, so mixing them up
    // would miss by one unit.
    SNTweeningExtension::DOMove(a->transform(), {4, 5}, 0.2f);
    SNTweeningExtension::DOLocalMove(b->transform(), {-1, 2}, 0.2f);
    Runtime::RunFrames(20);
    EXPECT_EQ(a->transform().position(), (Vector3{4, 5, -2}));
    EXPECT_EQ(b->transform().localPosition(), (Vector3{-1, 2, -3}));
}

TEST_F(MotionUtilitiesTest, BezierWithControlAtTheStartIsAStraightLine) {
    Object* o = Object::Create("o");
    o->transform().SetPosition({0, 0, 0});
    const Vector3 end{6, 3, 0};
    // With the start and the control both at the origin, the quadratic shrinks to t squared times
    // the end point. The ratio y / x therefore stays 3 / 6 at every step, whatever the speed along
    // the line.
    SNTweeningExtension::DoBezier(o->transform(), Vector3{0, 0, 0}, end, 0.5f);
    for (int i = 0; i < 40; ++i) {
        Runtime::RunFrames(1);
        Vector3 p = o->transform().position();
        // On the segment: y = x / 2, between the ends.
        EXPECT_NEAR(p.y, p.x * 0.5f, 1e-4f) << i;
        EXPECT_GE(p.x, -1e-4f);
        EXPECT_LE(p.x, 6.0001f);
    }
    EXPECT_NEAR(o->transform().position().x, end.x, 1e-4f);
    EXPECT_NEAR(o->transform().position().y, end.y, 1e-4f);
}

TEST_F(MotionUtilitiesTest, BezierPointsMatchTheFormulas) {
    Vector3 p0{0, 0, 0}, c{2, 4, 0}, c2{4, 4, 0}, p1{6, 0, 1};
    EXPECT_EQ(SNTweeningExtension::QuadraticPoint(p0, c, p1, 0), p0);
    EXPECT_EQ(SNTweeningExtension::QuadraticPoint(p0, c, p1, 1), p1);
    // At t = 0.5 the weights are 1/4, 1/2 and 1/4, so x = 1 + 1.5 = 2.5, y = 2 and z = 0.25.
    Vector3 mid = SNTweeningExtension::QuadraticPoint(p0, c, p1, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 2.5f);
    EXPECT_FLOAT_EQ(mid.y, 2.0f);
    EXPECT_FLOAT_EQ(mid.z, 0.25f);
    // The cubic weights at the middle are 1/8, 3/8, 3/8 and 1/8: x = 0.75 + 1.5 + 0.75 = 3 and y =
    // 1.5 + 1.5 = 3.
    Vector3 cubicMid = SNTweeningExtension::CubicPoint(p0, c, c2, p1, 0.5f);
    EXPECT_FLOAT_EQ(cubicMid.x, 3.0f);
    EXPECT_FLOAT_EQ(cubicMid.y, 3.0f);
}

TEST_F(MotionUtilitiesTest, LocalBezierEndsAtTheLocalTarget) {
    Object* parent = Object::Create("parent");
    parent->transform().SetPosition({10, 10, 0});
    Object* o = Object::Create("o", &parent->transform());
    // The points are relative to the parent at (10, 10). Taken as world points, the same target
    // would leave the local position at (-7, -10).
    SNTweeningExtension::DoBezier(o->transform(), Vector3{1, 2, 0}, Vector3{2, 2, 0}, Vector3{3, 0, 0}, 0.3f,
                                  SNTweeningExtension::Space::Self);
    Runtime::RunFrames(30);
    EXPECT_NEAR(o->transform().localPosition().x, 3.0f, 1e-4f);
    EXPECT_NEAR(o->transform().localPosition().y, 0.0f, 1e-4f);
}

TEST_F(MotionUtilitiesTest, RotateObjSpinsOnlyWhileEnabled) {
    Object* o = Object::Create("spinner");
    auto* spin = o->AddComponent<RotateObj>();
    spin->speed = 60.0f;
    Runtime::RunFrames(60);
    EXPECT_NEAR(o->transform().localRotation(), 60.0f, 1e-2f);
    spin->SetEnabled(false);
    Runtime::RunFrames(30);
    EXPECT_NEAR(o->transform().localRotation(), 60.0f, 1e-2f);
}

}  // namespace
}  // namespace hexpop

#include "bubble/RendererExtensions.h"

namespace hexpop {
namespace {

// Corners run from (x, y) up the left side, across the top and down the right side.
std::array<engine::Vector2, 4> Corners(float x, float y, float w, float h) {
    return {engine::Vector2{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}};
}

// For a 200 by 100 rectangle the margin is 50 across and 25 up, so a corner counts for x from -50
// to 770 and y from -25 to 1305. At (560, 1200) the far corner is (760, 1300) and still counts.
TEST(RendererExtensions, RectangleVisibilityAllowsAQuarterMargin) {
    const engine::Vector2 screen{720, 1280};
    const engine::Vector2 size{200, 100};
    struct Case {
        float x, y;
        int corners;
        bool fully, visible;
    } cases[] = {
        {100, 100, 4, true, true},      // well inside
        {-40, 100, 4, true, true},      // off the left by less than a quarter of the width
        {-60, 100, 2, false, true},     // off by more: the left corners no longer count
        {560, 1200, 4, true, true},     // top-right, within the margins
        {800, 100, 0, false, false},    // beyond the right edge
        {-200, -100, 1, false, true},   // only the top-right corner inside the margin
    };
    for (const Case& c : cases) {
        auto corners = Corners(c.x, c.y, size.x, size.y);
        EXPECT_EQ(RendererExtensions::CountCornersVisible(corners, size, screen), c.corners) << c.x << "," << c.y;
        EXPECT_EQ(RendererExtensions::IsFullyVisible(corners, size, screen), c.fully) << c.x << "," << c.y;
        EXPECT_EQ(RendererExtensions::IsVisible(corners, size, screen), c.visible) << c.x << "," << c.y;
    }
    // A rectangle bigger than the screen: no corner inside, but its centre is.
    auto huge = Corners(-1000, -1000, 3000, 3000);
    // The margin grows to 750 here, so x may run from -750 to 1470, while the corners lie at -1000
    // and 2000. The centre (500, 500) is on the screen, which is enough for IsVisible.
    EXPECT_EQ(RendererExtensions::CountCornersVisible(huge, {3000, 3000}, screen), 0);
    EXPECT_TRUE(RendererExtensions::IsVisible(huge, {3000, 3000}, screen));
}

}  // namespace
}  // namespace hexpop
