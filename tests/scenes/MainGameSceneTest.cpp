/*
 * Loads the level scene and checks what stands around the first shot: the board built from the
 * level, the opening pan and start banner, the refusal of a bad level, and the fit of camera and
 * launcher to different screens. Loading leaves the game waiting, and running frames until play
 * begins carries it through the opening, so values that the opening changes are read before that
 * run. Screen size is global and is set before the scene is built, since the camera and the
 * board's top line are fitted to it.
 */
#include <gtest/gtest.h>

#include "engine/device/AppEvents.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "foundation/GameDefine.h"
#include "presentation/CameraController.h"
#include "shooter/Bullet.h"
#include "shooter/GunController.h"
#include "tests/helpers/LogCapture.h"
#include "tests/scenes/SceneTestSupport.h"
#include "ui/MapMoverController.h"
#include "ui/UIPopupController.h"
#include "ui/UIPopupNotice.h"
#include "ui/UITopController.h"

namespace {

using hexpop::GameState;
using hexpop::State;
using scenetest::MainGameScene;

TEST(MainGameSceneTest, BuildsTheBoardFromTheLevelAndStartsThePlay) {
    MainGameScene scene;
    scene.Load("three_match");
    auto* board = MainGameScene::Board();
    ASSERT_TRUE(board);
    ASSERT_TRUE(board->levelLoaded());
    EXPECT_EQ(board->row, 2);  // one level row plus the empty one below
    EXPECT_TRUE(board->At(0, 0));
    EXPECT_TRUE(board->At(0, 10));
    EXPECT_FALSE(board->At(0, 2));
    EXPECT_EQ(GameState::state, State::Waiting);
    auto* top = MainGameScene::Find<hexpop::UITopController>();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->ShownCount(), 6);  // clear mode: every placed bubble
    // The opening needs no pan for a short field; the level starts after the start banner.
    int frames = MainGameScene::RunUntilIngame();
    // The count is bounded on both sides: 180 frames or fewer would mean that the banner was cut
    // short, 260 or more that something such as a pan held up the start.
    EXPECT_GT(frames, 180);
    EXPECT_LT(frames, 260);
    EXPECT_FALSE(hexpop::UIPopupController::Instance->AnyPopupActive());
}

TEST(MainGameSceneTest, ATallFieldOpensWithThePanDownToTheLowestRows) {
    MainGameScene scene;
    scene.Load("tall_30");
    auto* mover = MainGameScene::Find<hexpop::MapMoverController>();
    ASSERT_TRUE(mover);
    // 30 rows: the lowest row (29) is kept at row MAX_BOTTOM_VIEW_ROW - 1.
    EXPECT_EQ(mover->moveCount, 29 - (hexpop::GameDefine::MAX_BOTTOM_VIEW_ROW - 1));
    auto* camera = MainGameScene::Find<hexpop::CameraController>()->GameCam();
    // Taken before play starts, because the pan brings the camera down. It has to begin more than
    // 10 units above its resting height of 5.6.
    const float start = camera->transform().position().y;
    EXPECT_GT(start, 5.6f + 10);
    MainGameScene::RunUntilIngame();
    EXPECT_NEAR(camera->transform().position().y, 5.6f, 1e-3f);
}

TEST(MainGameSceneTest, ARejectedLevelShowsWhyAndLeavesTheProfileAlone) {
    MainGameScene scene;
    // Known values are stored first, so that the checks at the end can tell an untouched profile,
    // with 7 coins and 3 lives, from a changed one.
    hexpop::PlayerData::SetCurrentLevel(1);
    hexpop::PlayerData::SetCurrentCoin(7);
    hexpop::PlayerData::SetLives(3);
    test::LogCapture log;
    // The level source is replaced and the scene loaded by name, so the loader's error text has to
    // travel through the game to reach both the notice and the log.
    hexpop::MainGameScene::SetLevelSource(
        [](int, std::string* error) { return scenetest::LoadSceneFixture("bad_cell", error); });
    engine::SceneManager::LoadScene("MainGame");
    engine::Runtime::RunFrames(120);
    auto* notice = MainGameScene::Find<hexpop::UIPopupNotice>();
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->IsShown());
    EXPECT_NE(notice->ShownMessage().find("outside the grid"), std::string::npos);
    bool logged = false;
    // The flag gathers over the error lines, so the expected text may stand anywhere among other
    // errors.
    for (const auto& line : log.errors) logged = logged || line.find("outside the grid") != std::string::npos;
    EXPECT_TRUE(logged);
    engine::AppEvents::RaiseQuit();  // leaving a level that never started costs nothing
    EXPECT_EQ(hexpop::PlayerData::CurrentCoin(), 7);
    EXPECT_EQ(hexpop::PlayerData::GetLives(), 3);
    EXPECT_EQ(hexpop::PlayerData::BestLevelFinish(), 0);
    EXPECT_FALSE(engine::Prefs::HasKey("RemainBubbles_1"));
    EXPECT_NE(GameState::state, State::Ingame);
    EXPECT_FALSE(MainGameScene::Board()->gameObject().activeSelf());
}

// The destructor also runs when an ASSERT returns early, so a changed resolution does not leak
// into the next test. Declared before the scene, the guard is destroyed after it, and the size is
// not reset under a living scene.
struct ScreenGuard {
    ~ScreenGuard() { engine::Screen::Reset(); }
};

TEST(MainGameSceneTest, AFullHdScreenKeepsTheAuthoredViewAndATallOneFitsTheBoardWidth) {
    ScreenGuard guard;
    float standardTop = 0;
    {
        engine::Screen::SetResolution(1080, 1920);
        MainGameScene scene;
        scene.Load("straight_up");
        auto* camera = MainGameScene::Find<hexpop::CameraController>();
        EXPECT_FALSE(camera->IsVeryThinScreen());
        // This size is half the view's height: 9.85 * 2 * 1080 / 1920 is about 11.08 units across,
        // just enough for the board's 11.07.
        EXPECT_FLOAT_EQ(camera->GameCam()->orthographicSize(), 9.85f);
        EXPECT_EQ(camera->offsetCam, 0.0f);
        // MAP_TOP is global and takes another value with the next scene, so it is kept here for
        // the comparison in the second block.
        standardTop = hexpop::GameDefine::MAP_TOP;
    }
    {
        engine::Screen::SetResolution(1080, 2340);
        MainGameScene scene;
        scene.Load("straight_up");
        auto* camera = MainGameScene::Find<hexpop::CameraController>();
        ASSERT_TRUE(camera->IsVeryThinScreen());
        // The camera shows the board's 11.07 units across the thin screen.
        EXPECT_NEAR(camera->GameCam()->orthographicSize() * 2 * 1080.0f / 2340.0f, 11.07f, 1e-3f);
        // To show 11.07 units across, the half height becomes 11.07 * 2340 / 1080 / 2, about 11.99
        // instead of 9.85.
        EXPECT_GT(camera->offsetCam, 0.0f);
        // The board lowers its top line by the authored thin-screen offset.
        EXPECT_NEAR(hexpop::GameDefine::MAP_TOP, standardTop - camera->thinScreenYOffset, 1e-5f);
        EXPECT_GT(camera->thinScreenYOffset, 0.0f);
        // The launcher moved down with the view.
        auto* gun = scenetest::Finger::Gun();
        EXPECT_LT(gun->transform().position().y, -3.3f);
        // It still plays: a shot straight up lands in the top row.
        ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
        scenetest::Finger finger;
        finger.ShootAt(gun->gunUIPos + engine::Vector2{0, 300});
        ASSERT_GE(scenetest::Finger::RunUntilTurnOver(), 0);
        EXPECT_TRUE(MainGameScene::Board()->At(0, 5));
    }
}

TEST(MainGameSceneTest, TheLauncherIsWhollyOnScreenAndShootsFromWhereTheDotsStart) {
    ScreenGuard guard;
    const struct {
        int width, height;
    } screens[] = {{720, 1280}, {1080, 1920}, {1536, 2048}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        engine::Screen::SetResolution(screen.width, screen.height);
        MainGameScene scene;
        scene.Load("straight_up");
        ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
        const engine::Camera* camera = MainGameScene::Find<hexpop::CameraController>()->GameCam();
        const engine::Vector3 eye = camera->transform().position();
        const float halfHeight = camera->orthographicSize();
        // The camera gives only the half height, so the width follows from the screen's shape:
        // 0.5625 of the height for the first two screens, 0.75 for 1536 x 2048.
        const float halfWidth = halfHeight * static_cast<float>(screen.width) / static_cast<float>(screen.height);
        auto* gun = scenetest::Finger::Gun();
        for (const engine::Renderer* r : gun->gameObject().GetComponentsInChildren<engine::Renderer>()) {
            const engine::Bounds b = r->bounds();
            SCOPED_TRACE(r->gameObject().name());
            EXPECT_GE(b.min().y, eye.y - halfHeight);
            EXPECT_GE(b.min().x, eye.x - halfWidth);
            EXPECT_LE(b.max().x, eye.x + halfWidth);
        }
        // The dots start at the launcher's origin: so must the loaded bubble's flight.
        const engine::Vector2 launchPoint = scenetest::Finger::Loaded()->rootBullet;
        EXPECT_NEAR(launchPoint.x, gun->gunPos.x, 1e-4f);
        EXPECT_NEAR(launchPoint.y, gun->gunPos.y, 1e-4f);
    }
}

}  // namespace
