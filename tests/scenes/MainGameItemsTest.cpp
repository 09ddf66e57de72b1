// The items and moving kinds in the shipped level scene: each is drawn by its skeleton
// with the clips its rules play, and a mouse turns its ring after a shot fired through
// the real launcher.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "autoplay/ReplaySession.h"
#include "autoplay/TurnReport.h"
#include "board/Item.h"
#include "bubble/Bubble.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "tests/board/kinds/KindBoardText.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

using hexpop::Bubble;

engine::SkeletonAnimation* SkeletonOf(engine::Object* object) {
    return object ? object->GetComponentInChildren<engine::SkeletonAnimation>(true) : nullptr;
}

// The null check ends only this helper, while each missing clip is reported separately, so one run
// lists every expected clip that the skeleton lacks.
void ExpectClips(engine::SkeletonAnimation* skeleton, std::initializer_list<const char*> clips, const char* what) {
    ASSERT_NE(skeleton, nullptr) << what << " has no skeleton";
    for (const char* clip : clips) EXPECT_NE(skeleton->FindAnimation(clip), nullptr) << what << " lacks " << clip;
}

TEST(MainGameItems, EachCreatureIsDrawnByASkeletonWithTheClipsItsRulesPlay) {
    scenetest::MainGameScene scene;
    scene.Load("mouse_and_items");
    hexpop::GameController* board = scene.Board();
    ASSERT_NE(board, nullptr);
    struct Expected {
        hexpop::Vec2 cell;
        bool moving;
        std::initializer_list<const char*> clips;
        const char* what;
    };
    const Expected items[] = {
        {{1, 1}, true, {"idle", "walk", "active", "die"}, "crab"},
        {{1, 2}, false, {"Idle_before", "Idle_after", "Open", "Close"}, "switch"},
        {{1, 6}, false, {"active", "idle"}, "grass"},
        {{1, 7}, true, {"idle", "jump", "die"}, "frog"},
        {{2, 1}, true, {"idle", "fly", "fly_out"}, "bat"},
    };
    for (const Expected& e : items) {
        Bubble* b = board->At(e.cell);
        ASSERT_NE(b, nullptr) << e.what;
        // The flag picks the slot: crab, frog and bat are looked up in movingItem, switch and
        // grass in staticItem. An item held only in the other slot fails here, even if its
        // skeleton is right.
        hexpop::Item* item = e.moving ? b->movingItem : b->staticItem;
        ASSERT_NE(item, nullptr) << e.what;
        ExpectClips(item->skeletonAnim, e.clips, e.what);
    }
    // The mouse and the flower are checked through the bubble's own animObject, not through an
    // item slot, so SkeletonOf searches from that object.
    ExpectClips(SkeletonOf(board->At(2, 5)->animObject), {"idle", "active"}, "mouse");
    ExpectClips(SkeletonOf(board->At(5, 8)->animObject), {"Bloom", "Flower", "Bud"}, "flower");
    EXPECT_EQ(SkeletonOf(board->At(5, 8)->animObject)->skin(), "red") << "a flower shows its own colour";
}

TEST(MainGameItems, AFrogIdlesInItsFirstClipAndNowAndThenCroaksOrLooksRound) {
    scenetest::MainGameScene scene;
    scene.Load("mouse_and_items");
    hexpop::Item* frog = scene.Board()->At(1, 7)->movingItem;
    ASSERT_TRUE(frog && frog->skeletonAnim);
    std::set<std::string> seen;
    for (int frame = 0; frame < 600; ++frame) {
        // The clip is read before the frame runs, so that the very first one is recorded too. The
        // track may have no current entry, and such a frame adds nothing.
        if (auto entry = frog->skeletonAnim->state().GetCurrent(0)) seen.insert(entry->animationName());
        engine::Runtime::RunFrames(1);
    }
    EXPECT_TRUE(seen.contains("idle"));
    // Either variation is enough, so the test does not depend on which one turns up within the 600
    // frames.
    EXPECT_TRUE(seen.contains("idle_croak") || seen.contains("idle_look")) << seen.size();
}

TEST(MainGameItems, AShotThroughTheLauncherEndsWithTheMouseRingTurnedClockwise) {
    scenetest::MainGameScene scene;
    scene.Load("mouse_and_items");
    ASSERT_GE(scene.RunUntilIngame(), 0);
    scenetest::Finger finger;
    // (2, 9) lies three columns to the right of (2, 6), the nearest cell of the ring around the
    // mouse at (2, 5), so the landing bubble does not take a ring cell.
    const auto aim = finger.AimFor({2, 9});
    ASSERT_TRUE(aim.has_value());
    finger.ShootAt(aim->touch);
    ASSERT_GE(scenetest::Finger::RunUntilTurnOver(), 0);
    hexpop::GameController* board = scene.Board();
    const std::string text = kindtest::KindBoardText(*board);
    auto colour = [&](int r, int c) {
        const Bubble* b = board->At(r, c);
        return b ? kindtest::ColourLetter(b->bData.color) : '.';
    };
    // Before: up-left R, up-right Y, right P, down-right W, down-left U, left B.
    EXPECT_EQ(colour(1, 4), 'B') << text;
    // One clockwise step gives each cell the colour of the neighbour before it: R leaves (1, 4)
    // for (1, 5), Y leaves (1, 5) for (2, 6), and B comes from (2, 4) round to (1, 4).
    EXPECT_EQ(colour(1, 5), 'R') << text;
    EXPECT_EQ(colour(2, 6), 'Y') << text;
    EXPECT_EQ(colour(3, 5), 'P') << text;
    EXPECT_EQ(colour(3, 4), 'W') << text;
    EXPECT_EQ(colour(2, 4), 'U') << text;
    EXPECT_EQ(board->At(2, 5)->type, hexpop::BubbleType::RotMouse);
}

// A replayed straight shot: the mouse at the end of an odd row turns the bubble up-right
// of it off the board, and the turn's report counts it among the dropped.
TEST(MainGameItems, AReplayedShotReportsTheBubbleAMouseTurnedOffTheBoardAsDropped) {
    scenetest::MainGameScene scene;
    std::ostringstream report;
    autoplay::Replay replay;
    autoplay::ReplayAction straightUp;
    straightUp.aim = 90;
    replay.actions = {straightUp};
    // Playback and report are both switched on before the level loads, so that the single scripted
    // shot and its turn fall within them.
    autoplay::ReplaySession::StartPlayback(replay);
    autoplay::TurnReport::Enable(report);
    scene.Load("mouse_at_the_top_right");
    scenetest::MainGameScene::RunUntil([] { return autoplay::ReplaySession::RanOut(); }, 3000);
    scenetest::MainGameScene::RunUntil([] { return autoplay::TurnReport::FinalWritten(); }, 10);
    // Both are shared state that outlasts this test, and the report stream is a local variable, so
    // they are switched off before the stream goes away.
    autoplay::TurnReport::Disable();
    autoplay::ReplaySession::Reset();

    std::istringstream lines(report.str());
    std::string first;
    ASSERT_TRUE(std::getline(lines, first)) << report.str();
    const nlohmann::json turn = nlohmann::json::parse(first);
    ASSERT_EQ(turn.value("type", ""), "turn") << first;
    EXPECT_EQ(turn["dropped"], 1) << first;
    ASSERT_EQ(turn["cleared"]["dropped"].size(), 1u) << first;
    EXPECT_EQ(turn["cleared"]["dropped"][0]["color"], "Green") << first;
    hexpop::GameController* board = scene.Board();
    // The directions place the mouse at (1, 9). Clockwise, the green at (0, 10) would go to (1,
    // 10), past the end of the odd row, so it is dropped. The green at (0, 9) then takes (0, 10),
    // which is why both checks say Green.
    EXPECT_EQ(board->At(0, 10)->bData.color, hexpop::BubbleColor::Green) << "up-left moved up-right";
    EXPECT_EQ(board->At(1, 8)->bData.color, hexpop::BubbleColor::Red) << "down-left moved left";
    EXPECT_EQ(board->At(2, 9)->bData.color, hexpop::BubbleColor::Blue) << "down-right moved down-left";
}

}  // namespace
