/*
 * Drives the real level map scene with scripted fingers, keys and wheel, and checks what the
 * player would see. A test sets up a profile first, then loads the map, because the scene takes
 * its open levels, avatar place and camera limits from the profile. After that it queues input,
 * runs frames, and reads the spawner, the controller and the camera. The spawner's links are the
 * seam to the popup layer: tests replace them to record which level was opened or to pretend that
 * a popup is showing. Profile values and flags such as NEXT_LEVEL are static, so they are set
 * before Load when the opening animation is wanted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Time.h"
#include "engine/input/MouseWheel.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/resources/Resources.h"
#include "levelmap/LevelFileCheck.h"
#include "levelmap/LevelSelectChapter.h"
#include "levelmap/MapCloudEffect.h"
#include "levelmap/UISelectLevelController.h"
#include "tests/helpers/TempDir.h"
#include "tests/levelmap/MapSceneSupport.h"

namespace {

using hexpop::GameManager;
using hexpop::LevelSelectButton;
using hexpop::PlayerData;
using maptest::MapScene;

// A set makes the comparison independent of the order in which the spawner built the chapters.
std::set<int> ActiveChapters() {
    std::set<int> ids;
    for (auto* chapter : MapScene::Spawner()->activeChapterList) ids.insert(chapter->chapterID);
    return ids;
}

// The level's button must be built, so the level has to be near the view. The point holds for the
// present camera position only; work it out again after the map has scrolled.
engine::Vector2 ScreenOfLevel(int level) { return MapScene::ScreenOf(MapScene::Button(level)->transform().position()); }

TEST(LevelMapScene, AFreshProfileShowsChaptersOneAndTwoWithOnlyLevelOneOpen) {
    MapScene map;
    map.Load();
    auto* spawner = MapScene::Spawner();
    EXPECT_EQ(spawner->maxChapterCount, 1);
    // Chapter 2 is built although the profile has reached only chapter 1, because its lower end is
    // near the view.
    EXPECT_EQ(ActiveChapters(), (std::set<int>{1, 2}));
    ASSERT_NE(MapScene::Button(1), nullptr);
    EXPECT_EQ(MapScene::Button(1)->state(), LevelSelectButton::Next);
    for (LevelSelectButton* button : spawner->activeButtonList) {
        EXPECT_EQ(button->tappable(), button->currentID == 1) << button->currentID;
    }
    // The avatar stands on level 1, and the locked chapter 2 lies under the clouds.
    const engine::Vector3 avatar = spawner->avatar->position();
    const engine::Vector3 level1 = spawner->LevelWorldPosition(1);
    EXPECT_NEAR(avatar.x, level1.x + spawner->avatarOffset.x, 1e-3f);
    EXPECT_NEAR(avatar.y, level1.y + spawner->avatarOffset.y, 1e-3f);
    ASSERT_TRUE(spawner->chapterClouds->activeSelf());
    EXPECT_NEAR(spawner->chapterClouds->transform().position().y, MapScene::Controller()->maxY + 6.0f, 1e-3f);
    // The camera's upper limit stays below the top edge of chapter 1, which is at 58.85.
    EXPECT_LT(MapScene::Controller()->maxY, hexpop::LevelSelectButtonSpawner::CalculateHeight(1));
    EXPECT_NEAR(MapScene::CameraY(), MapScene::Controller()->minY, 1e-3f);  // level 1 is below the lowest stop
}

// The profile has won all but the last level, so all 165 chapters are open and the camera may
// travel the whole map. The test jumps to heights spread over it and checks that the set of built
// objects follows the camera and stays small.
TEST(LevelMapScene, OnlyTheButtonsAndChaptersNearTheViewAreBuiltWherever_TheCameraIs) {
    MapScene map;
    MapScene::WonUpTo(3299, 4);
    map.Load();
    auto* spawner = MapScene::Spawner();
    auto* controller = MapScene::Controller();
    EXPECT_EQ(spawner->maxChapterCount, 165);
    EXPECT_FALSE(spawner->chapterClouds->activeSelf());  // nothing is locked any more
    // The top of chapter 165 is at 7269.075, so the camera stops at about 7259.075.
    EXPECT_NEAR(controller->maxY, hexpop::LevelSelectButtonSpawner::CalculateHeight(165) - 10.0f, 0.05f);
    // The first and last heights lie outside the limits and must be clamped; the others include
    // places in the middle of the map and close to its top.
    for (float y : {-50.0f, 3.0f, 60.0f, 222.0f, 1234.5f, 5000.0f, 7259.0f, 9000.0f}) {
        controller->SetPosition(0, y);
        engine::Runtime::RunFrames(3);
        const float cam = MapScene::CameraY();
        EXPECT_GE(cam, controller->minY) << y;
        EXPECT_LE(cam, controller->maxY) << y;
        // Two bounds leave room for the spawner not rebuilding at each small camera move. Closer
        // than near a button must exist, further than far it must not, and in between either is
        // accepted.
        const float near = spawner->areaOfEffect - spawner->minUpdateRange;
        const float far = spawner->areaOfEffect + 2 * spawner->minUpdateRange + 1;
        for (LevelSelectButton* button : spawner->activeButtonList) {
            EXPECT_LE(std::fabs(button->transform().position().y - cam), far) << "level " << button->currentID << " at " << y;
        }
        // This goes through the whole database and not only the built buttons, so a gap in the
        // view is noticed.
        for (const auto& entry : spawner->database.levelSelectDatas) {
            if (std::fabs(entry.position.y - cam) < near) {
                EXPECT_NE(MapScene::Button(entry.levelID), nullptr) << entry.levelID;
            }
        }
        EXPECT_LT(spawner->activeButtonList.size(), 40u) << y;
        const std::set<int> chapters = ActiveChapters();
        EXPECT_LE(chapters.size(), 5u) << y;
        // The first built button stands for the view: the chapter it belongs to must be among the
        // built ones.
        const int inView = hexpop::LevelSelectButtonSpawner::CalculateChapterCount(spawner->activeButtonList.front()->currentID);
        EXPECT_TRUE(chapters.count(inView)) << y;
    }
}

TEST(LevelMapScene, ButtonStatesFollowTheProfile) {
    MapScene map;
    MapScene::WonUpTo(10, 0);
    map.Load();
    // One button is reused for all the cases. RefreshDisplay gives it another level number each
    // time, as happens when the spawner recycles buttons, so nothing may be left over from the
    // case before.
    LevelSelectButton* button = MapScene::Button(5);
    ASSERT_NE(button, nullptr);
    // With levels 1 to 10 won, level 11 is next and level 12 is locked. The bubbles left over
    // decide the stars of a won level: 0 gives none, 2 gives one, 5 gives two and 6 gives three
    // with the crown.
    const struct {
        int level, remain;
        bool nextLevelPending;
        int state, stars;
        bool crown, tappable, number;
    } cases[] = {
        {5, 0, false, LevelSelectButton::Won, 0, false, true, true},
        {5, 2, false, LevelSelectButton::Won, 1, false, true, true},
        {5, 5, false, LevelSelectButton::Won, 2, false, true, true},
        {5, 6, false, LevelSelectButton::WonThreeStars, 3, true, true, true},
        {11, 0, false, LevelSelectButton::Next, 0, false, true, true},
        {12, 0, false, LevelSelectButton::Locked, 0, false, false, false},
        // While the unlock animation is pending: the next level looks closed, the level
        // just won (current level 11) keeps its stars for the animation.
        {11, 0, true, LevelSelectButton::Locked, 0, false, false, true},
        {10, 6, true, LevelSelectButton::WonThreeStars, 0, false, false, true},
    };
    for (const auto& c : cases) {
        // Both values have to be in place before RefreshDisplay, which reads them when it picks
        // the state.
        PlayerData::SetNumberRemainBubbles(c.level, c.remain);
        GameManager::NEXT_LEVEL = c.nextLevelPending;
        button->RefreshDisplay(c.level, 2);
        EXPECT_EQ(button->state(), c.state) << c.level << "/" << c.remain;
        // The state doubles as the index into the sprite list, so the order of the states and that
        // of the sprites must agree. The 2 passed above selects the list for mode 2.
        EXPECT_EQ(button->sprButton->sprite(), button->btnSprites_mode2[static_cast<size_t>(c.state)]) << c.level;
        int shown = 0;
        // activeInHierarchy also sees a star hidden through its parent, which activeSelf would
        // report as shown.
        for (auto* star : button->sprStars) shown += star->gameObject().activeInHierarchy() ? 1 : 0;
        EXPECT_EQ(shown, c.stars) << c.level << "/" << c.remain;
        EXPECT_EQ(button->crownObj->activeSelf(), c.crown) << c.level << "/" << c.remain;
        EXPECT_EQ(button->tappable(), c.tappable) << c.level << "/" << c.remain;
        EXPECT_EQ(button->levelNumber->gameObject().activeSelf(), c.number) << c.level;
    }
    // The flag is static and outlives this scene, so it is put back to false.
    GameManager::NEXT_LEVEL = false;
}

TEST(LevelMapScene, ATapOnAnOpenLevelOpensItsPopup) {
    MapScene map;
    MapScene::WonUpTo(3);
    map.Load();
    engine::ScriptedInput finger;
    finger.Tap(ScreenOfLevel(2)).Wait(30);
    MapScene::Run(finger);
    // Nothing was put into the spawner's links here, so the tap goes through the popup layer that
    // the scene itself sets up. The tap also makes level 2 the current level.
    ASSERT_NE(hexpop::UISelectLevelController::Instance, nullptr);
    EXPECT_EQ(hexpop::UISelectLevelController::Instance->showPopup, hexpop::UISelectLevelController::ShowPopup::SelectLevel);
    EXPECT_EQ(PlayerData::CurrentLevel(), 2);
}

TEST(LevelMapScene, WithoutThePopupLayerATapPlaysTheLevel) {
    MapScene map;
    MapScene::WonUpTo(3);
    map.Load();
    // With no popup function linked, the tap has to start the level directly.
    MapScene::Spawner()->links.showPopupSelectLevel = nullptr;
    engine::ScriptedInput finger;
    finger.Tap(ScreenOfLevel(2)).Wait(30);
    MapScene::Run(finger);
    engine::Runtime::RunFrames(120);  // behind the loading screen, when there is one
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainGame");
    EXPECT_EQ(PlayerData::CurrentLevel(), 2);
}

TEST(LevelMapScene, ATapGoesToThePopupLayerWhenThereIsOne) {
    MapScene map;
    MapScene::WonUpTo(3);
    map.Load();
    std::vector<int> opened;
    MapScene::Spawner()->links.showPopupSelectLevel = [&opened](int level, bool) { opened.push_back(level); };
    engine::ScriptedInput finger;
    // The finger rests for three frames between press and release, and this still counts as one
    // tap.
    finger.Press(ScreenOfLevel(3)).Wait(3).Release().Wait(30);
    MapScene::Run(finger);
    EXPECT_EQ(opened, std::vector<int>{3});
    // The linked function only records the level, so the scene must not change by itself.
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "SelectLevel");
}

TEST(LevelMapScene, SlidingOrDraggingSelectsNothingAndLockedLevelsStayShut) {
    MapScene map;
    MapScene::WonUpTo(3);
    map.Load();
    std::vector<int> opened;
    MapScene::Spawner()->links.showPopupSelectLevel = [&opened](int level, bool) { opened.push_back(level); };
    engine::ScriptedInput finger;
    // From level 1 towards level 2: the map follows, so the finger ends on level 1 again.
    finger.Press(ScreenOfLevel(1)).MoveTo(ScreenOfLevel(2), 10).Release().Wait(30);
    MapScene::Run(finger);
    // The point is taken after the drag has run, because the map may have moved. Levels up to 3
    // are won and 4 is next, so 5 is locked.
    finger.Tap(ScreenOfLevel(5)).Wait(30);  // locked
    MapScene::Run(finger);
    EXPECT_TRUE(opened.empty());
}

TEST(LevelMapScene, ThePopupLayerHoldsTheMapStill) {
    MapScene map;
    MapScene::WonUpTo(60);
    map.Load();
    // This link tells the map that a popup or animation is showing. While it returns true, neither
    // the drag nor the tap below may have an effect.
    MapScene::Spawner()->links.isHaveAnyPopupOrAnimShow = [] { return true; };
    std::vector<int> opened;
    MapScene::Spawner()->links.showPopupSelectLevel = [&opened](int level, bool) { opened.push_back(level); };
    const float before = MapScene::CameraY();
    engine::ScriptedInput finger;
    // Without the hold, 400 pixels of finger would move the view by 400 * 20 / 1280 = 6.25 units.
    finger.Press({360, 400}).MoveTo({360, 800}, 5).Release().Wait(10);
    MapScene::Run(finger);
    finger.Tap(ScreenOfLevel(60)).Wait(30);
    MapScene::Run(finger);
    EXPECT_FLOAT_EQ(MapScene::CameraY(), before);
    EXPECT_TRUE(opened.empty());
}

struct GlideRun {
    float dragged = 0;             // camera travel while the finger was down
    std::vector<float> steps;      // camera travel of each frame after the release
};

// Drags along the middle of the screen and splits the camera's travel into two parts. The press
// and the move run to their end first, so that dragged is measured with the finger still down. The
// release is run on its own, and the recording of steps begins after it, so the travel during that
// run is in neither number.
GlideRun Fling(float fromY, float toY, int frames, int after) {
    engine::ScriptedInput finger;
    const float start = MapScene::CameraY();
    finger.Press({360, fromY}).MoveTo({360, toY}, frames);
    MapScene::Run(finger);
    GlideRun run;
    run.dragged = MapScene::CameraY() - start;
    finger.Release();
    MapScene::Run(finger);
    float last = MapScene::CameraY();
    for (int i = 0; i < after; ++i) {
        engine::Runtime::RunFrames(1);
        run.steps.push_back(MapScene::CameraY() - last);
        last = MapScene::CameraY();
    }
    return run;
}

TEST(LevelMapScene, TheMapFollowsTheFingerThenGlidesSlowerAndSlower) {
    MapScene map;
    MapScene::WonUpTo(60);
    map.Load();
    MapScene::Controller()->SetPosition(0, 60);
    // 320 pixels of finger downwards, a view of 20 units over 1280 pixels: the map follows 5 units.
    const GlideRun run = Fling(900, 580, 8, 40);
    // The finger goes down by 320 pixels and the camera goes up by 320 * 20 / 1280 = 5 units,
    // which keeps the map under the finger.
    EXPECT_NEAR(run.dragged, 5.0f, 0.02f);
    ASSERT_GT(run.steps[1], 0.0f);  // it glides on the same way
    // The first ratio is that of steps 2 and 1, as step 0 is left out. The assertion inside keeps
    // the division away from zero, and each ratio should be close to 1 - 0.0583 = 0.9417.
    for (size_t i = 2; i < 30; ++i) {
        ASSERT_GT(run.steps[i - 1], 0.0f);
        // Speed decays by 3.5 per second: a step of 1/60 s keeps 1 - 3.5/60 of it.
        EXPECT_NEAR(run.steps[i] / run.steps[i - 1], 1.0f - 3.5f / 60.0f, 0.01f) << i;
    }
}

// The flicks are short and hard, and some end far outside the 1280 pixel screen, to give drags and
// glides much larger than normal ones.
TEST(LevelMapScene, FlicksAndDragsNeverLeaveTheLimits) {
    MapScene map;
    MapScene::WonUpTo(60);
    map.Load();
    auto* controller = MapScene::Controller();
    const struct {
        float from, to;
        int frames;
    } flicks[] = {{100, 1200, 2}, {1200, 100, 2}, {100, 1250, 1}, {1250, 30, 1}, {640, 5000, 3}, {640, -4000, 3}};
    for (const auto& f : flicks) {
        // Repeating a flick pushes the camera on until it reaches a limit, where overshoot would
        // show.
        for (int repeat = 0; repeat < 6; ++repeat) {
            engine::ScriptedInput finger;
            finger.Press({360, f.from}).MoveTo({360, f.to}, f.frames).Release().Wait(90);
            while (!finger.Finished()) {
                // The finger is ticked by hand, one frame at a time, so the limits are checked
                // during the drag and the glide and not only after the map has come to rest.
                finger.Tick();
                engine::Runtime::RunFrames(1);
                ASSERT_GE(MapScene::CameraY(), controller->minY);
                ASSERT_LE(MapScene::CameraY(), controller->maxY);
            }
        }
    }
    // A resize changes the view but not the limits the camera is held to.
    engine::Screen::SetResolution(1080, 1350);
    engine::ScriptedInput finger;
    finger.Press({360, 100}).MoveTo({360, 1300}, 1).Release().Wait(5);
    MapScene::Run(finger);
    engine::Screen::SetResolution(720, 1280);
    // The size is back at 720 x 1280 and a second has passed, so the camera is checked after
    // whatever the flick under the other size left behind.
    engine::Runtime::RunFrames(60);
    EXPECT_GE(MapScene::CameraY(), controller->minY);
    EXPECT_LE(MapScene::CameraY(), controller->maxY);
}

TEST(LevelMapScene, ASecondFingerFreezesTheGlide) {
    MapScene map;
    MapScene::WonUpTo(60);
    map.Load();
    MapScene::Controller()->SetPosition(0, 60);
    // The number is the finger's id. The first drag leaves the map gliding, and fingers 0 and 1
    // are then put down together.
    engine::ScriptedInput finger(0);
    finger.Press({360, 900}).MoveTo({360, 600}, 4).Release();
    MapScene::Run(finger);
    engine::ScriptedInput second(1);
    engine::ScriptedInput first(0);
    first.Press({200, 600});
    second.Press({500, 600});
    // Both scripts are ticked before one frame runs, so the two presses arrive in the same frame.
    // The releases below are paired in the same way.
    first.Tick();
    second.Tick();
    engine::Runtime::RunFrames(1);
    first.Release();
    second.Release();
    first.Tick();
    second.Tick();
    engine::Runtime::RunFrames(2);
    // The height is read after both fingers have been lifted; a glide that came back to life would
    // show in the next 30 frames.
    const float held = MapScene::CameraY();
    engine::Runtime::RunFrames(30);
    EXPECT_FLOAT_EQ(MapScene::CameraY(), held);
}

TEST(LevelMapScene, WheelAndKeysScrollAndHomeReturnsToTheLevel) {
    using Action = engine::Controls::Action;
    MapScene map;
    MapScene::WonUpTo(60);
    map.Load();
    auto* controller = MapScene::Controller();
    // Loading places the camera at the profile's level, and this is the height that Home must
    // return to.
    const float home = MapScene::CameraY();
    // Press and release are run in separate frames, so the key is seen as down for one frame.
    auto press = [](Action action) {
        engine::Controls::QueuePress(action);
        engine::Runtime::RunFrames(1);
        engine::Controls::QueueRelease(action);
        engine::Runtime::RunFrames(1);
    };
    press(Action::PageDown);
    const float paged = MapScene::CameraY();
    // The view is 20 units high and a page is a fraction of it. PageDown lowers the camera, so
    // home is the larger number.
    EXPECT_NEAR(home - paged, 20.0f * controller->pageFraction, 0.01f);
    engine::MouseWheel::Queue(2);
    engine::Runtime::RunFrames(1);
    const float wheeled = MapScene::CameraY();
    EXPECT_NEAR(wheeled - paged, 2 * controller->wheelStep, 0.01f);
    // A held arrow key scrolls on: half a second of it.
    engine::Controls::QueuePress(Action::Up);
    engine::Runtime::RunFrames(30);
    engine::Controls::QueueRelease(Action::Up);
    engine::Runtime::RunFrames(1);
    // 30 frames of 1/60 s are half a second of scrolling. The tolerance is two frames of travel,
    // because the frames of the press and the release may or may not count.
    EXPECT_NEAR(MapScene::CameraY() - wheeled, controller->arrowSpeed * 0.5f, controller->arrowSpeed / 30.0f);
    press(Action::Home);
    EXPECT_NEAR(MapScene::CameraY(), home, 0.01f);
    for (int i = 0; i < 40; ++i) press(Action::PageDown);  // never below the map
    EXPECT_NEAR(MapScene::CameraY(), controller->minY, 1e-3f);
}

// After a first win the map opens on the new level, shows the stars of the won level
// one by one, unlocks the new level and walks the avatar there.
TEST(LevelMapScene, AFirstWinUnlocksTheNextLevelAndMovesTheAvatar) {
    MapScene map;
    // Level 5 is added by hand after this, with 7 bubbles left, which is enough for three stars.
    // The current level moves on to 6, and NEXT_LEVEL asks the map to play the unlock.
    MapScene::WonUpTo(4, 6);
    PlayerData::SetNumberRemainBubbles(5, 7);
    PlayerData::SetBestLevelFinish(5);
    PlayerData::SetCurrentLevel(6);
    GameManager::NEXT_LEVEL = true;
    map.Load(1);
    auto* spawner = MapScene::Spawner();
    std::vector<int> opened;
    // The recorder is linked after loading but before the walk has ended, in time to catch the
    // popup that opens at its end.
    spawner->links.showPopupSelectLevel = [&opened](int level, bool) { opened.push_back(level); };
    ASSERT_TRUE(spawner->avatarMoving);
    // The flag is used up while loading, although the animation is still running; avatarMoving
    // tells when that is over.
    EXPECT_FALSE(GameManager::NEXT_LEVEL);
    // Until the animation gets there, level 6 still looks closed, level 5 has no crown and the
    // avatar stands on level 5.
    EXPECT_EQ(MapScene::Button(6)->state(), LevelSelectButton::Locked);
    EXPECT_FALSE(MapScene::Button(5)->crownObj->activeSelf());
    EXPECT_NEAR(spawner->avatar->position().y, spawner->LevelWorldPosition(5).y + spawner->avatarOffset.y, 1e-3f);
    const int frames = MapScene::RunUntil([spawner] { return !spawner->avatarMoving; });
    ASSERT_GT(frames, 60);  // stars, crown, the unlock and the walk take a while
    EXPECT_EQ(MapScene::Button(6)->state(), LevelSelectButton::Next);
    EXPECT_TRUE(MapScene::Button(6)->tappable());
    EXPECT_TRUE(MapScene::Button(5)->crownObj->activeSelf());
    for (auto* star : MapScene::Button(5)->sprStars) EXPECT_TRUE(star->gameObject().activeInHierarchy());
    EXPECT_NEAR(spawner->avatar->position().y, spawner->LevelWorldPosition(6).y + spawner->avatarOffset.y, 1e-3f);
    // No finger touched the map: the popup of the new level opens by itself, and once only.
    EXPECT_EQ(opened, std::vector<int>{6});
}

TEST(LevelMapScene, WinningTheLastLevelOfAChapterPartsTheCloudsOverTheNext) {
    MapScene map;
    // Level 25 is the last of chapter 1, so the level to unlock, 26, is the first of chapter 2.
    MapScene::WonUpTo(25, 3);
    GameManager::NEXT_LEVEL = true;
    map.Load(1);
    auto* spawner = MapScene::Spawner();
    EXPECT_EQ(spawner->maxChapterCount, 2);
    // The map opens 6 units below the new chapter's first level, under the old cloud bank.
    EXPECT_NEAR(MapScene::CameraY(), spawner->LevelWorldPosition(26).y - 6.0f, 1e-3f);
    ASSERT_TRUE(spawner->effectClouds->gameObject().activeSelf());
    // The moving clouds start 9.5 units above the top of chapter 1, where the border to the new
    // chapter was closed.
    EXPECT_NEAR(spawner->effectClouds->transform().position().y, spawner->CalculateChapterY(1) + 9.5f, 1e-3f);
    const float opened = MapScene::CameraY();
    MapScene::RunUntil([spawner] { return !spawner->avatarMoving; });
    // The two halves end 8 units to the left and right of their parent, and they stay faintly
    // visible with an alpha of 0.25.
    EXPECT_NEAR(spawner->effectClouds->cloudLeft->localPosition().x, -8.0f, 1e-3f);
    EXPECT_NEAR(spawner->effectClouds->cloudRight->localPosition().x, 8.0f, 1e-3f);
    for (auto* cloud : spawner->effectClouds->clouds) EXPECT_NEAR(cloud->color().a, 0.25f, 1e-3f);
    // The camera began 6 units below level 26 and rises by 5, so it stops 1 unit below it.
    EXPECT_NEAR(MapScene::CameraY(), opened + 5.0f, 1e-3f);  // the camera rose into the new chapter
    EXPECT_EQ(MapScene::Button(26)->state(), LevelSelectButton::Next);
    EXPECT_EQ(ActiveChapters().count(2), 1u);
}

// Resources whose level folder holds only levels 1..last: an install that lost the rest.
struct ResourcesWithLevelsUpTo {
    test::TempDir dir;
    // Builds the folder out of links, so nothing is copied and the real resources stay untouched.
    // Everything beside the Levels folder is linked whole; inside Levels only the wanted files are
    // linked one by one.
    explicit ResourcesWithLevelsUpTo(int last) {
        namespace fs = std::filesystem;
        // The present root is read before SetRoot replaces it, as it is both the source of the
        // links and the value to restore.
        const fs::path source = engine::Resources::Root();
        fs::create_directories(dir / "Levels");
        for (const auto& entry : fs::directory_iterator(source)) {
            if (entry.path().filename() != "Levels") fs::create_directory_symlink(entry.path(), dir / entry.path().filename());
        }
        for (int level = 1; level <= last; ++level) {
            const std::string name = "level_" + std::to_string(level) + ".json";
            fs::create_symlink(source / "Levels" / name, dir / "Levels" / name);
        }
        previous_ = source;
        engine::Resources::SetRoot(dir.Path());
        // The check is reset together with each change of root, so that answers found under one
        // root are not used for the other.
        hexpop::LevelFileCheck::Reset();
    }
    // The body runs before the members are destroyed, so the root is switched back while the
    // temporary folder's owner still exists.
    ~ResourcesWithLevelsUpTo() {
        engine::Resources::SetRoot(previous_);
        hexpop::LevelFileCheck::Reset();
    }

private:
    std::filesystem::path previous_;
};

TEST(LevelMapScene, LevelsWithoutAFileAreUnavailableAndTheMapOpensAtTheLastOne) {
    MapScene map;
    // This must come before Load, so that the scene sees the shortened folder from its first
    // frame.
    ResourcesWithLevelsUpTo install(68);
    foundationtest::LogCapture log;
    // With 68 levels won, level 69 would be the next one and open to a tap. Only its missing file
    // can make it unavailable here.
    MapScene::WonUpTo(68);
    PlayerData::SetCurrentLevel(500);  // a profile ahead of the shipped levels
    map.Load();
    auto* spawner = MapScene::Spawner();
    EXPECT_EQ(spawner->LastPlayableLevel(), 68);
    EXPECT_NEAR(spawner->avatar->position().y, spawner->LevelWorldPosition(68).y + spawner->avatarOffset.y, 1e-3f);
    LevelSelectButton* missing = MapScene::Button(69);
    // The button is still built and takes its place on the map; it just cannot be used.
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->available());
    EXPECT_FALSE(missing->tappable());
    EXPECT_TRUE(log.Contains("level 69 is unavailable"));
    engine::ScriptedInput finger;
    finger.Tap(ScreenOfLevel(69)).Wait(30);
    MapScene::Run(finger);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "SelectLevel");
    EXPECT_EQ(PlayerData::CurrentLevel(), 500);  // the profile is left as it was
}

}  // namespace
