#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "autoplay/AimTouch.h"
#include "autoplay/ReplayPlayer.h"
#include "autoplay/ReplaySession.h"
#include "autoplay/TurnReport.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

using autoplay::ReplayAction;
using scenetest::MainGameScene;

std::vector<nlohmann::json> Lines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

ReplayAction Shot(double aim) {
    ReplayAction a;
    a.aim = aim;
    return a;
}

// Plays a hand-written replay (no frames) on a fixture level and keeps the report.
struct ReplayPlayerTest : ::testing::Test {
    MainGameScene scene;
    foundationtest::LogCapture log;
    std::ostringstream report;

    ~ReplayPlayerTest() override {
        autoplay::TurnReport::Disable();
        autoplay::ReplaySession::Reset();
    }

    std::vector<nlohmann::json> Play(const std::string& fixture, std::vector<ReplayAction> actions) {
        autoplay::Replay replay;
        replay.actions = std::move(actions);
        autoplay::ReplaySession::StartPlayback(replay);
        autoplay::TurnReport::Enable(report);
        scene.Load(fixture);
        MainGameScene::RunUntil([] { return autoplay::ReplaySession::RanOut(); }, 3000);
        MainGameScene::RunUntil([] { return autoplay::TurnReport::FinalWritten(); }, 10);
        return Lines(report.str());
    }
};

TEST_F(ReplayPlayerTest, StraightUpShotsStackUnderTheLauncherAsTheGridSays) {
    // The launcher stands under column 5 of the even rows (x = 5.5). The odd rows' cells
    // straddle that line, and the exact half goes to the even column, 4. Every shot of
    // this level is blue, so the third completes a group of three and bursts.
    const auto lines = Play("straight_up", {Shot(90), Shot(90), Shot(90)});
    ASSERT_EQ(lines.size(), 4u) << report.str();
    const int expected[3][2] = {{0, 5}, {1, 4}, {2, 5}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i]["cell"]["row"], expected[i][0]);
        EXPECT_EQ(lines[i]["cell"]["col"], expected[i][1]);
    }
    EXPECT_EQ(lines[1]["burst"], 0);
    EXPECT_EQ(lines[2]["burst"], 3);
    EXPECT_EQ(lines[2]["cleared"]["burst"], nlohmann::json::parse(R"([{"kind":"Normal","color":"Blue","count":3}])"));
    EXPECT_EQ(lines[2]["movesLeft"], 2);
}

TEST_F(ReplayPlayerTest, RunningOutOfActionsLeavesTheLevelUnfinishedAndSaysSo) {
    const auto lines = Play("straight_up", {Shot(90)});
    ASSERT_EQ(lines.size(), 2u) << report.str();
    EXPECT_EQ(lines[1]["type"], "final");
    EXPECT_EQ(lines[1]["result"], "unfinished");
    EXPECT_EQ(lines[1]["movesLeft"], 4);
    EXPECT_TRUE(log.Contains("the actions ran out with level 1 unfinished")) << report.str();
    EXPECT_EQ(hexpop::GameState::state, hexpop::State::Ingame);
}

TEST_F(ReplayPlayerTest, AnAimTheLauncherRefusesIsSkippedWithAWarning) {
    // 5 degrees is a valid aim in a file but beyond the launcher's 80 degrees from straight up.
    const auto lines = Play("straight_up", {Shot(5), Shot(90)});
    ASSERT_EQ(lines.size(), 2u) << report.str();
    EXPECT_EQ(lines[0]["cell"]["row"], 0);
    EXPECT_EQ(lines[0]["cell"]["col"], 5);
    EXPECT_TRUE(log.Contains("action 1 (shot at 5 degrees) aims outside the launcher's range of 10 to 170 degrees"));
}

TEST_F(ReplayPlayerTest, TheLauncherReadsBackEveryAimItIsGiven) {
    scene.Load("straight_up");
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    const autoplay::AimTouch touch(*scenetest::Finger::Gun());
    for (double aim = 10.5; aim < 170.0; aim += 3.7) {
        const double read = autoplay::AimTouch::Degrees(touch.DirectionAt(touch.ForDegrees(aim)));
        EXPECT_NEAR(read, aim, 1e-5) << aim;
    }
}

}  // namespace
