// A replay's booster tap goes through the real input path: the helper throws the ball,
// the next shot is the booster, and the report names it with what it cleared.
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "autoplay/ReplaySession.h"
#include "autoplay/TurnReport.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

using autoplay::ReplayAction;
using scenetest::MainGameScene;

TEST(ReplayBooster, TheTapLoadsTheBoosterAndTheReportNamesWhatItCleared) {
    MainGameScene scene;
    std::ostringstream report;
    autoplay::Replay replay;
    ReplayAction shot;  // straight up
    ReplayAction booster;
    booster.type = ReplayAction::Type::Booster;
    replay.actions = {shot, booster, shot};
    autoplay::ReplaySession::StartPlayback(replay);
    autoplay::TurnReport::Enable(report);
    scene.Load("booster_bar", hexpop::GameDefine::INGAME_BOOSTER_LIGHTNING_LEVEL);
    MainGameScene::RunUntil([] { return autoplay::ReplaySession::RanOut(); }, 3000);

    std::vector<nlohmann::json> turns;
    std::istringstream in(report.str());
    for (std::string line; std::getline(in, line);) turns.push_back(nlohmann::json::parse(line));
    autoplay::TurnReport::Disable();
    autoplay::ReplaySession::Reset();

    ASSERT_EQ(turns.size(), 2u) << report.str();
    EXPECT_FALSE(turns[0].contains("booster"));
    ASSERT_TRUE(turns[1].contains("booster")) << turns[1].dump();
    EXPECT_EQ(turns[1]["booster"]["type"], "Lightning");
    // The first shot hangs alone under row 1; the lightning aimed at it takes its row.
    EXPECT_EQ(turns[1]["booster"]["cleared"], 1);
    EXPECT_EQ(turns[1]["movesLeft"], turns[0]["movesLeft"]) << "a booster costs no move";
}

}  // namespace
