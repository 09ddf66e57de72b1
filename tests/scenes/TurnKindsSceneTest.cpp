// The turn-based kinds in the shipped level scene, driven by replays: what the player sees
// and counts when a bog eats a shot or a time poison steals moves.
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "autoplay/ReplayPlayer.h"
#include "autoplay/ReplaySession.h"
#include "autoplay/TurnReport.h"
#include "bubble/Bubble.h"
#include "bubble/BubbleSkeleton.h"
#include "bubble/BubbleTimePoison.h"
#include "engine/render/TextRenderer.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

using autoplay::ReplayAction;
using scenetest::MainGameScene;

struct TurnKindsScene : ::testing::Test {
    MainGameScene scene;
    std::ostringstream report;

    ~TurnKindsScene() override {
        autoplay::TurnReport::Disable();
        autoplay::ReplaySession::Reset();
    }

    // Straight-up shots, one per entry, on a scene fixture; the report's lines.
    std::vector<nlohmann::json> ShootStraightUp(const std::string& fixture, int shots) {
        autoplay::Replay replay;
        for (int i = 0; i < shots; ++i) {
            ReplayAction a;
            a.aim = 90;
            replay.actions.push_back(a);
        }
        autoplay::ReplaySession::StartPlayback(replay);
        autoplay::TurnReport::Enable(report);
        scene.Load(fixture);
        MainGameScene::RunUntil([] { return autoplay::ReplaySession::RanOut(); }, 4000);
        MainGameScene::RunUntil([] { return autoplay::TurnReport::FinalWritten(); }, 10);
        std::vector<nlohmann::json> lines;
        std::istringstream in(report.str());
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};

TEST_F(TurnKindsScene, ABogEatsTheShotBesideItLetsTheNextStayAndEatsTheOneAfter) {
    const auto lines = ShootStraightUp("bog_straight_up", 3);
    ASSERT_EQ(lines.size(), 4u) << report.str();
    hexpop::GameController* board = MainGameScene::Board();
    hexpop::Bubble* bog = board->At(0, 4);
    ASSERT_TRUE(bog);
    // The shipped scene gives the bog its animated stand-in.
    EXPECT_NE(bog->KindPart<hexpop::BubbleSkeleton>(), nullptr);
    // First shot (0, 5) eaten; the second lands there and stays; the third (1, 4) is eaten.
    EXPECT_EQ(lines[0]["cell"], nlohmann::json::parse(R"({"row":0,"col":5})"));
    EXPECT_EQ(lines[2]["cell"], nlohmann::json::parse(R"({"row":1,"col":4})"));
    ASSERT_TRUE(board->At(0, 5));
    EXPECT_EQ(board->At(0, 5)->bData.color, hexpop::BubbleColor::Yellow);
    EXPECT_EQ(board->At(1, 4), nullptr);
    EXPECT_EQ(bog->bData.valueBad, 0.0f);
    EXPECT_EQ(lines[3]["movesLeft"], 3);
}

TEST_F(TurnKindsScene, ATimePoisonLeftAloneForFiveTurnsStealsThreeMovesAndShowsItsCount) {
    const auto lines = ShootStraightUp("time_poison_far", 5);
    ASSERT_EQ(lines.size(), 6u) << report.str();
    hexpop::Bubble* timePoison = MainGameScene::Board()->At(0, 8);
    ASSERT_TRUE(timePoison);
    ASSERT_EQ(timePoison->type, hexpop::BubbleType::TimePoison);
    EXPECT_EQ(timePoison->bData.valueBad, 5.0f);
    auto* part = timePoison->KindPart<hexpop::BubbleTimePoison>();
    ASSERT_NE(part, nullptr);
    ASSERT_NE(part->timeText, nullptr);
    EXPECT_EQ(part->timeText->text(), "5");
    // Nine moves, five shots, three stolen.
    EXPECT_EQ(lines[5]["movesLeft"], 1);
}

}  // namespace
