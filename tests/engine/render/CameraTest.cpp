/*
 * Checks how an orthographic camera maps between world, screen and viewport coordinates, what it
 * counts as visible and which camera is picked as main, along with the world bounds of a sprite
 * renderer. The fixture resets the shared engine state and loads an empty scene before each test
 * body runs. MakeCamera then adds a camera to that scene, and the tests compare its answers with
 * values worked out from its position, its size and the screen resolution. The conversion tests
 * set the resolution first, because pixel results depend on it.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

namespace {

struct CameraTest : ::testing::Test {
    // As a member it is constructed before the constructor body runs, so the reset cannot wipe out
    // the scene that is registered and loaded there.
    rendertest::RenderReset reset;
    CameraTest() {
        SceneManager::Register("Cameras", [](Scene&) {});
        SceneManager::LoadScene("Cameras");
    }
    // The size is half the visible height in world units, so size 5 shows 10 units from bottom to
    // top. The width follows from the aspect.
    Camera* MakeCamera(Vector3 position, float size) {
        Object* o = Object::Create("cam");
        o->transform().SetPosition(position);
        auto* c = o->AddComponent<Camera>();
        c->SetOrthographicSize(size);
        return c;
    }
};

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

struct Shape {
    int width, height;
};

// Phone shapes the game meets: 9:16, 9:19.5 and a 3:4 tablet.
const Shape kShapes[] = {{720, 1280}, {1080, 2340}, {1536, 2048}};
const float kSizes[] = {5.0f, 9.8f, 12.3f};

TEST_F(CameraTest, WorldScreenAndViewportRoundTripOnEveryShapeAndSize) {
    for (Shape shape : kShapes) {
        for (float size : kSizes) {
            SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height) + " size " +
                         std::to_string(size));
            Screen::SetResolution(shape.width, shape.height);
            // With the camera at z -10, a point on the z 0 plane lies 10 units in front of it.
            // That distance is the z of 10 expected in the screen points below.
            Camera* cam = MakeCamera({5.5f, -3.25f, -10}, size);
            float aspect = static_cast<float>(shape.width) / shape.height;

            // The centre is the middle of the screen; the top edge is size units up.
            ExpectNear(cam->WorldToScreenPoint({5.5f, -3.25f, 0}), {shape.width / 2.0f, shape.height / 2.0f, 10});
            // For 720 x 1280 and size 5 the aspect is 0.5625 and half the width is 2.8125, so the
            // top left corner (2.6875, 1.75) lands on pixel (0, 1280). The tolerance is wider
            // because floats near 2000 are coarser than those near 1.
            ExpectNear(cam->WorldToScreenPoint({5.5f - size * aspect, -3.25f + size, 0}),
                       {0, static_cast<float>(shape.height), 10}, 0.01f);
            ExpectNear(cam->ViewportToWorldPoint({1, 0, 10}), {5.5f + size * aspect, -3.25f - size, 0}, 1e-3f);

            // Some of these points lie outside the view or off the z 0 plane, so the round trip
            // holds only if nothing is clamped and the depth is carried along.
            for (Vector3 world : {Vector3{0, 0, 0}, Vector3{11, 7.5f, 2}, Vector3{-3.3f, -20, -1}}) {
                Vector3 screen = cam->WorldToScreenPoint(world);
                ExpectNear(cam->ScreenToWorldPoint(screen), world);
                ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(world)), world);
            }
            for (Vector3 screen : {Vector3{0, 0, 0}, Vector3{123, 456, 0}, Vector3{-40, 5000, 3}}) {
                ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(screen)), screen, 0.01f);
            }
            // Destroy takes effect at the end of a frame, so one frame is run to remove this
            // camera before the next combination adds its own.
            Object::Destroy(&cam->gameObject());
            Runtime::RunFrames(1);
        }
    }
}

TEST_F(CameraTest, ViewportRectMapsIntoItsPartOfTheScreen) {
    Screen::SetResolution(800, 1200);
    Camera* cam = MakeCamera({0, 0, -10}, 2);
    cam->SetRect({0.5f, 0.25f, 0.5f, 0.5f});  // right half, middle band: 400 x 600 px at (400, 300)
    EXPECT_EQ(cam->pixelRect(), (Rect{400, 300, 400, 600}));
    EXPECT_FLOAT_EQ(cam->aspect(), 400.0f / 600.0f);
    // The viewport's centre is 400 + 400 / 2 = 600 across and 300 + 600 / 2 = 600 up. The next
    // check moves up by the full size of 2, which is the viewport's top edge at 300 + 600 = 900.
    ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {600, 600, 10});
    ExpectNear(cam->WorldToScreenPoint({0, 2, 0}), {600, 900, 10});
    ExpectNear(cam->ScreenToViewportPoint({400, 300, 0}), {0, 0, 0});
    ExpectNear(cam->ScreenToViewportPoint({800, 900, 0}), {1, 1, 0});
}

TEST_F(CameraTest, ForcedAspectStretchesHorizontally) {
    Screen::SetResolution(720, 1280);
    Camera* cam = MakeCamera({0, 0, -10}, 5);
    cam->SetAspect(1.0f);  // 10 x 10 units squeezed into 720 x 1280
    EXPECT_EQ(cam->worldView(), (Rect{-5, -5, 10, 10}));
    ExpectNear(cam->WorldToScreenPoint({5, 5, 0}), {720, 1280, 10});
    cam->ResetAspect();
    // After the reset the width comes from the screen again: 10 * 0.5625 = 5.625 units instead of
    // the forced 10.
    EXPECT_NEAR(cam->worldView().width, 10 * 720.0f / 1280.0f, 1e-4f);
}

TEST_F(CameraTest, VisibilityFollowsTheViewEdgesAndTheCullingMask) {
    Screen::SetResolution(1000, 1000);
    Camera* cam = MakeCamera({0, 0, -10}, 5);  // sees -5..5 both ways
    struct Case {
        Vector3 center;
        // This is the full edge length, so a box of size 1 centred at x 5.4 spans 4.9 to 5.9 and
        // overlaps the edge at 5, while one at 5.6 starts at 5.1 and misses it.
        float size;
        bool visible;
    } cases[] = {
        {{0, 0, 0}, 1, true},  {{5.4f, 0, 0}, 1, true},   // overlaps the right edge
        {{5.5f, 0, 0}, 1, true},                          // touches it
        {{5.6f, 0, 0}, 1, false}, {{0, -6, 0}, 1, false}, {{0, -6, 0}, 3, true},
        {{-20, 20, 0}, 100, true},                        // bigger than the view
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.center.x) + "," + std::to_string(c.center.y));
        EXPECT_EQ(cam->IsVisible(Bounds(c.center, {c.size, c.size, 0})), c.visible);
    }

    Object* o = Object::Create("sprite");
    auto* r = o->AddComponent<SpriteRenderer>(rendertest::SolidSprite(0xff00ff00));
    EXPECT_TRUE(r->isVisible());
    o->SetLayer(5);
    // Clears only bit 5, the layer the sprite was just moved to, so the position still fits the
    // view and the mask alone hides it.
    cam->SetCullingMask(~(1u << 5));
    EXPECT_FALSE(r->isVisible());
    cam->SetCullingMask(0xffffffffu);
    o->transform().SetPosition({0, 12, 0});
    EXPECT_FALSE(r->isVisible());
    // This camera sees y from 11 to 13, which the first one does not reach. One camera that sees
    // the renderer is enough to make it visible.
    Camera* second = MakeCamera({0, 12, -10}, 1);
    EXPECT_TRUE(r->isVisible());
    second->SetEnabled(false);
    EXPECT_FALSE(r->isVisible());
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstAndAllAreSortedByDepth) {
    Camera* a = MakeCamera({}, 5);
    Camera* b = MakeCamera({}, 5);
    Camera* c = MakeCamera({}, 5);
    a->SetDepth(3);
    b->SetDepth(-1);
    c->SetDepth(3);
    // Without a tag the first created camera wins, not the one with the lowest depth, which would
    // be b.
    EXPECT_EQ(Camera::main(), a);
    c->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), c);
    // The cameras a and c share depth 3 and keep their creation order.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{b, a, c}));
    // An inactive camera is passed over even though it is tagged, so the choice falls back to a.
    c->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), a);
}

TEST_F(CameraTest, SpriteBoundsFollowPivotScaleRotationAndFlip) {
    Object* o = Object::Create("sprite");
    auto sprite = rendertest::SolidSprite(0xffffffff, 100, 100.0f, {0.25f, 0.0f});  // pivot bottom, left quarter
    auto* r = o->AddComponent<SpriteRenderer>(sprite);
    o->transform().SetPosition({2, 3, 1});
    Bounds b = r->bounds();
    // The sprite is one unit wide with its pivot a quarter in, so it runs from 2 - 0.25 to 2 +
    // 0.75.
    ExpectNear(b.min(), {1.75f, 3, 1});
    ExpectNear(b.max(), {2.75f, 4, 1});

    r->SetFlipX(true);  // mirrored about the pivot
    ExpectNear(r->bounds().min(), {1.25f, 3, 1});
    r->SetFlipX(false);

    o->transform().SetLocalScale({2, 3, 1});
    // Scaling works outward from the pivot: 2 + 0.75 * 2 = 3.5 across and 3 + 1 * 3 = 6 up.
    ExpectNear(r->bounds().max(), {3.5f, 6, 1});
    o->transform().SetLocalScale({1, 1, 1});
    o->transform().SetRotation(90);  // the sprite now extends to the left of the pivot
    // A quarter turn counterclockwise sends (x, y) to (-y, x). Local x -0.25..0.75 becomes the
    // height 2.75..3.75, and local y 0..1 becomes x 1..2.
    ExpectNear(r->bounds().min(), {1, 2.75f, 1});
    ExpectNear(r->bounds().max(), {2, 3.75f, 1});
}

}  // namespace
