/*
 * Lays out elements on a canvas and compares their world corners with numbers worked out by hand
 * for several resolutions and for a canvas seen through a camera. Sizes and offsets are in canvas
 * units, where the canvas is 720 x 1280 at scale 1; the scale factor turns them into screen
 * pixels. After a change of screen, transform or camera, the tests call UpdateLayout or run frames
 * before reading the corners again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

struct CanvasLayoutTest : ::testing::Test, uitest::UiFixture {};

// Corner 0 is the bottom left and corner 2 the top right, which is enough to pin down a rectangle
// that is not rotated.
void ExpectCorners(const RectTransform* rt, Vector2 min, Vector2 max, float tol = 0.01f) {
    Vector2 c[4];
    rt->GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, min.x, tol);
    EXPECT_NEAR(c[0].y, min.y, tol);
    EXPECT_NEAR(c[2].x, max.x, tol);
    EXPECT_NEAR(c[2].y, max.y, tol);
}

// The factor is (width / 720)^(1 - match) * (height / 1280)^match. For 1080 x 2340 the two fits
// are 1.5 and about 1.828; a match of 0.5 gives the root of their product, about 1.656, not their
// average.
TEST_F(CanvasLayoutTest, ScaleFactorBlendsWidthAndHeightFitsInLogSpace) {
    struct Case {
        int width, height;
        float match, expected;
    } cases[] = {
        {720, 1280, 0, 1},          {720, 1280, 1, 1},
        {1080, 1920, 0, 1.5f},      {1080, 1920, 0.7f, 1.5f},        // same shape: every match agrees
        {1080, 2340, 0, 1.5f},      {1080, 2340, 1, 2340 / 1280.0f},  // a tall phone
        {1080, 2340, 0.5f, std::sqrt(1.5f * 2340 / 1280.0f)},
        {1536, 2048, 1, 1.6f},      {1536, 2048, 0, 1536 / 720.0f},   // a tablet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " + std::to_string(c.match));
        Screen::SetResolution(c.width, c.height);
        canvas->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-4f);
        // Whatever the match, the canvas rectangle times the factor must give back the full
        // screen.
        EXPECT_NEAR(canvas->rect().width * canvas->scaleFactor(), c.width, 0.01f);
        EXPECT_NEAR(canvas->rect().height * canvas->scaleFactor(), c.height, 0.01f);
    }
}

TEST_F(CanvasLayoutTest, AnchorsPivotAndPositionPlaceElementsInScreenPixels) {
    canvas->UpdateLayout();
    auto* topRight = Element("topRight", {1, 1}, {-10, -20}, {100, 50})->GetComponent<RectTransform>();
    topRight->SetPivot({1, 1});
    // Set again after the pivot, so that the offset applies to the top right corner: 720 - 10 =
    // 710 and 1280 - 20 = 1260.
    topRight->SetAnchoredPosition({-10, -20});
    ExpectCorners(topRight, {610, 1210}, {710, 1260});

    auto* centre = Element("centre", {0.5f, 0.5f}, {0, 0}, {200, 100})->GetComponent<RectTransform>();
    ExpectCorners(centre, {260, 590}, {460, 690});

    // Children lay out inside their parent's rectangle.
    auto* child = Element("child", {0, 0}, {5, 5}, {20, 20}, &centre->transform())->GetComponent<RectTransform>();
    child->SetPivot({0, 0});
    child->SetAnchoredPosition({5, 5});
    // The parent's bottom left corner is at 260, 590, and the offset of 5 counts from there.
    ExpectCorners(child, {265, 595}, {285, 615});

    auto* bar = Element("bar", {0, 0}, {0, 0}, {0, 0})->GetComponent<RectTransform>();
    // The margins go left, bottom, right, top: the right edge is 720 - 30 = 690 and the top edge
    // 1280 - 40 = 1240.
    bar->Stretch(10, 20, 30, 40);
    ExpectCorners(bar, {10, 20}, {690, 1240});
}

TEST_F(CanvasLayoutTest, ElementsKeepTheirAnchoringWhenTheScreenChangesShape) {
    auto* corner = Element("corner", {1, 1}, {-50, -50}, {100, 100})->GetComponent<RectTransform>();
    auto* bottom = Element("bottom", {0.5f, 0}, {0, 60}, {300, 120})->GetComponent<RectTransform>();
    canvas->UpdateLayout();
    ExpectCorners(corner, {620, 1180}, {720, 1280});

    Screen::SetResolution(1080, 2340);  // scale 1.5 by width: the canvas is 720 x 1560
    Runtime::RunFrames(1);
    // The 100-unit square is now 150 pixels wide and still touches the top right corner: 1080 -
    // 150 = 930 and 2340 - 150 = 2190.
    ExpectCorners(corner, {930, 2190}, {1080, 2340});
    ExpectCorners(bottom, {315, 0}, {765, 180});
    // The anchored position is in canvas units, so a new resolution must not alter it.
    EXPECT_NEAR(corner->anchoredPosition().x, -50, 1e-3f);
    EXPECT_NEAR(corner->anchoredPosition().y, -50, 1e-3f);
}

TEST_F(CanvasLayoutTest, MovingTheTransformMovesTheElementAndReadsBackAsAnchoredPosition) {
    auto* e = Element("e", {0, 1}, {100, -100}, {50, 50})->GetComponent<RectTransform>();
    canvas->UpdateLayout();
    Vector3 p = e->transform().localPosition();
    e->transform().SetLocalPosition({p.x + 30, p.y - 5, p.z});  // what a tween does
    // The second frame shows that layout has taken over the moved position and does not put the
    // element back.
    Runtime::RunFrames(2);
    EXPECT_NEAR(e->anchoredPosition().x, 130, 1e-3f);
    EXPECT_NEAR(e->anchoredPosition().y, -105, 1e-3f);
}

TEST_F(CanvasLayoutTest, CameraCanvasFillsTheCameraViewInWorldUnits) {
    Object* camObject = Object::Create("cam");
    camObject->transform().SetPosition({5.5f, 4, -10});
    auto* cam = camObject->AddComponent<Camera>();
    // The orthographic size is half the view height, so 1280 canvas units span 19.68 world units.
    cam->SetOrthographicSize(9.84f);
    canvas->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    auto* top = Element("top", {0.5f, 1}, {0, -64}, {720, 128})->GetComponent<RectTransform>();
    canvas->UpdateLayout();
    // The canvas spans the camera's 19.68 units of height; its top edge is at y 4 + 9.84.
    Vector2 c[4];
    top->GetWorldCorners(c);
    EXPECT_NEAR(c[2].y, 4 + 9.84f, 1e-3f);
    EXPECT_NEAR(c[0].y, 4 + 9.84f - 128 * (19.68f / 1280), 1e-3f);
    // Half the canvas width in world units is 9.84 * 720 / 1280 = 5.535, measured left from the
    // camera's x.
    EXPECT_NEAR(c[0].x, 5.5f - 9.84f * 720 / 1280, 1e-3f);
    EXPECT_NEAR(canvas->transform().position().z, 0, 1e-4f);  // plane distance 10 in front

    camObject->transform().SetPosition({5.5f, -20, -10});  // the canvas follows its camera
    canvas->UpdateLayout();
    top->GetWorldCorners(c);
    EXPECT_NEAR(c[2].y, -20 + 9.84f, 1e-3f);
}

}  // namespace
