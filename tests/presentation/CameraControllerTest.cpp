/*
 * Exercises CameraController against a small hand-built scene: a camera under a holder object, a
 * launcher, a bottom object and two inactive walls. Each test starts from the same authored
 * placement and then calls the controller directly, so a changed position, size or flag can be
 * traced to that call. FixScreen is tried with a standard, a tall and a wide screen, while the
 * remaining tests cover shaking, move listeners and visibility. Static state is reset before and
 * after each test because yMainCamera is static and would otherwise carry over.
 */
#include "presentation/CameraController.h"

#include <gtest/gtest.h>

#include "engine/backend/EngineModules.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/StaticState.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace {

using engine::Object;
using engine::Runtime;
using engine::Vector3;

struct CameraControllerTest : ::testing::Test {
    coretest::RuntimeReset reset;
    hexpop::CameraController* ctrl = nullptr;
    engine::Camera* cam = nullptr;
    Object* holder = nullptr;
    Object* gun = nullptr;
    Object* bottom = nullptr;
    Object* wallLeft = nullptr;
    Object* wallRight = nullptr;
    // Starts at -1 so that a test can tell "canvasScaler was not called" from a real match value
    // such as 1.
    float matched = -1;

    void SetUp() override {
        hexpop::ResetAllStaticState();
        engine::InstallEngineModules();
        holder = Object::Create("MainCamera");
        // The camera is a child of the holder, so lowering the holder by y also lowers the
        // camera's world position by y, while its local position can stay as authored.
        Object* camObj = Object::Create("GameCamera", &holder->transform());
        camObj->transform().SetLocalPosition({5.5f, 5.6f, -10});
        cam = camObj->AddComponent<engine::Camera>();
        cam->SetOrthographicSize(9.85f);
        gun = Object::Create("Gun");
        gun->transform().SetLocalPosition({5.5f, -3.3f, 0});
        bottom = Object::Create("Bottom");
        bottom->transform().SetLocalPosition({5.5f, -4.5f, 2});
        wallLeft = Object::Create("WallLeft");
        wallRight = Object::Create("WallRight");
        wallLeft->SetActive(false);
        wallRight->SetActive(false);
        ctrl = Object::Create("CameraController")->AddComponent<hexpop::CameraController>();
        ctrl->gameCam = cam;
        ctrl->tfMainCamera = &holder->transform();
        ctrl->tfGun = &gun->transform();
        ctrl->tfBottom = &bottom->transform();
        ctrl->wallLeft = wallLeft;
        ctrl->wallRight = wallRight;
        ctrl->topRecHeight = 200;
        ctrl->canvasScaler = [this](float m) { matched = m; };
        // References are assigned before this first frame, so whatever the controller does at
        // start-up already finds them.
        Runtime::RunFrames(1);
    }
    void TearDown() override { hexpop::ResetAllStaticState(); }
};

TEST_F(CameraControllerTest, FullHdPortraitChangesNothing) {
    ctrl->FixScreen(1080, 1920);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 9.85f);
    EXPECT_EQ(cam->transform().position(), Vector3(5.5f, 5.6f, -10));
    EXPECT_EQ(gun->transform().localPosition(), Vector3(5.5f, -3.3f, 0));
    EXPECT_FALSE(ctrl->isVeryThinScreen);
    EXPECT_FALSE(wallLeft->activeSelf());
    EXPECT_EQ(ctrl->offsetCam, 0.0f);
    EXPECT_EQ(matched, -1);
}

TEST_F(CameraControllerTest, TallThinScreenFitsTheBoardWidthAndLowersTheView) {
    // Distance from the authored view bottom up to the launcher: the bottom is 5.6 - 9.85 = -4.25,
    // so the gap is -3.3 + 4.25 = 0.95.
    const float gapBefore = -3.3f - (cam->transform().position().y - cam->orthographicSize());
    ctrl->FixScreen(1080, 2340);
    ASSERT_TRUE(ctrl->isVeryThinScreen);
    const float y = hexpop::CameraController::yMainCamera;
    EXPECT_GT(y, 0.5f);
    EXPECT_NEAR(cam->orthographicSize() * 2 * (1080.0f / 2340.0f), 11.07f, 1e-4f);
    EXPECT_NEAR(holder->transform().localPosition().y, -y, 1e-5f);
    EXPECT_NEAR(cam->transform().position().y, 5.6f - y, 1e-5f);
    // The launcher keeps its gap to the bottom of the taller view, so nothing below it is cut off.
    const float viewBottom = cam->transform().position().y - cam->orthographicSize();
    EXPECT_NEAR(gun->transform().localPosition().y - viewBottom, gapBefore, 1e-4f);
    // The view bottom sinks for two reasons, the lowered camera and the larger half height. The
    // size grows from 9.85 to about 11.99, so the launcher has to drop by y plus about 2.14, which
    // is why drop exceeds y.
    const float drop = -3.3f - gun->transform().localPosition().y;
    EXPECT_GT(drop, y);
    EXPECT_NEAR(bottom->transform().localPosition().y, -4.5f - drop, 1e-4f);
    EXPECT_EQ(bottom->transform().localPosition().z, 0.0f);
    EXPECT_NEAR(ctrl->offsetCam, 2.75f * y, 1e-5f);
}

TEST_F(CameraControllerTest, WideScreenShowsTheWallsAndMatchesByHeight) {
    ctrl->FixScreen(1536, 2048);
    EXPECT_TRUE(wallLeft->activeSelf());
    EXPECT_TRUE(wallRight->activeSelf());
    EXPECT_EQ(matched, 1.0f);
    EXPECT_FALSE(ctrl->isVeryThinScreen);
}

TEST_F(CameraControllerTest, ShakeEndsWhereItBeganAndAllowsTheNextOne) {
    const Vector3 start = cam->transform().position();
    ctrl->ShakeCamera();
    EXPECT_TRUE(ctrl->isCamShaking);
    // At 60 frames a second this looks 0.05 s into the shake; the next six frames take it to 0.15
    // s, by which time the flag must be clear.
    Runtime::RunFrames(3);
    EXPECT_TRUE(ctrl->isCamShaking);
    Runtime::RunFrames(6);
    EXPECT_FALSE(ctrl->isCamShaking);
    EXPECT_NEAR(Vector3::Distance(cam->transform().position(), start), 0.0f, 1e-5f);
}

TEST_F(CameraControllerTest, ListenersHearEveryMoveUntilTheirOwnerIsGone) {
    int heard = 0;
    Object* listener = Object::Create("Listener");
    auto* owner = listener->AddComponent<coretest::Recorder>();
    ctrl->OnCameraOrMapMove(*owner, [&] { ++heard; });
    ctrl->CameraOrMapMove();
    EXPECT_EQ(heard, 1);
    Object::Destroy(listener);
    // Gives the destruction a frame to take effect before the next notification; the count staying
    // at 1 shows that the callback went with its owner.
    Runtime::RunFrames(1);
    ctrl->CameraOrMapMove();
    EXPECT_EQ(heard, 1);
}

TEST_F(CameraControllerTest, VisibilityFollowsTheCameraView) {
    cam->gameObject().SetTag("MainCamera");
    auto* near = Object::Create("Near")->AddComponent<engine::SpriteRenderer>();
    // The authored view reaches from y = -4.25 to 15.45 (5.6 plus or minus 9.85), so y = 5 lies
    // inside it and y = 60 far above it.
    near->transform().SetPosition({5.5f, 5, 0});
    auto* far = Object::Create("Far")->AddComponent<engine::SpriteRenderer>();
    far->transform().SetPosition({5.5f, 60, 0});
    Runtime::RunFrames(1);
    EXPECT_TRUE(ctrl->IsObjectVisible(*near));
    EXPECT_FALSE(ctrl->IsObjectVisible(*far));
}

}  // namespace
