// A recorded game of level 63, played back through the replay: the target climbs as the
// plugs in its channel burst, never losing height, and wins at row 0.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "autoplay/ReplayFormat.h"
#include "autoplay/ReplaySession.h"
#include "autoplay/TurnReport.h"
#include "engine/core/Random.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

using scenetest::MainGameScene;

std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(HEXPOP_FIXTURES) + "/replays/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct FlyingTargetReplayTest : ::testing::Test {
    MainGameScene scene;
    std::ostringstream report;

    ~FlyingTargetReplayTest() override {
        autoplay::TurnReport::Disable();
        autoplay::ReplaySession::Reset();
    }
};

TEST_F(FlyingTargetReplayTest, TheTargetClimbsTurnByTurnAndWinsAtTheTop) {
    const auto parsed = autoplay::ReplayFormat::Parse(ReadFixture("flying_target_63.json"));
    ASSERT_TRUE(parsed.replay) << parsed.error;
    const autoplay::Replay& replay = *parsed.replay;
    engine::Random::InitState(replay.seed.value_or(1));
    autoplay::ReplaySession::StartPlayback(replay);
    autoplay::TurnReport::Enable(report);
    hexpop::PlayerData::SetCurrentLevel(replay.level);
    engine::SceneManager::LoadScene("MainGame");
    ASSERT_GE(MainGameScene::RunUntil([] { return autoplay::TurnReport::FinalWritten(); }, 60 * 60 * 5), 0);

    std::vector<int> rows;
    std::istringstream lines(report.str());
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json j = nlohmann::json::parse(line);
        if (j["type"] == "turn") rows.push_back(j["goalLeft"].get<int>());
        if (j["type"] == "final") {
            EXPECT_EQ(j["result"], "won") << line;
        }
    }
    // The row the target stands in after each turn (its first flight reached row 5).
    EXPECT_EQ(rows, (std::vector<int>{5, 5, 5, 2, 2, 0})) << report.str();
    EXPECT_EQ(MainGameScene::Board()->GetCurrentFlyingGrid().R, 0);
}

}  // namespace
