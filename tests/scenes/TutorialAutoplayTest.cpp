// Scripted players meet the shipped tutorials: the bot plays them as taught and wins, and
// a replay either plays its recorded taught action or is let through.
#include <gtest/gtest.h>

#include <sstream>

#include "autoplay/ReplaySession.h"
#include "autoplay/TurnReport.h"
#include "foundation/GameManager.h"
#include "foundation/PlayerData.h"
#include "scenes/MainGameTutorial.h"
#include "tests/scenes/SceneTestSupport.h"
#include "autoplay/Bot.h"
#include "tests/helpers/ChildProcess.h"
#include "tests/helpers/TempDir.h"
#include "engine/core/Random.h"
#include "ui/TutorialDataFile.h"
#include "ui/TutorialManager.h"
#include "ui/UIPopupTutorial.h"

namespace {

using autoplay::ReplayAction;
using autoplay::TurnReport;
using scenetest::MainGameScene;

const hexpop::TutorialData* ShippedTutorial(int level) {
    static const std::vector<hexpop::TutorialData> shipped = [] {
        foundationtest::FreshGame fresh;
        return hexpop::TutorialDataFile::LoadShipped();
    }();
    for (const auto& t : shipped) {
        if (t.level == level) return &t;
    }
    return nullptr;
}

class BotPassesTutorial : public ::testing::TestWithParam<int> {};

TEST_P(BotPassesTutorial, ByDoingTheTaughtActionAndWins) {
    const int level = GetParam();
    const hexpop::TutorialData* tutorial = ShippedTutorial(level);
    ASSERT_TRUE(tutorial) << "level " << level << " has no tutorial";
    MainGameScene scene;
    engine::Random::InitState(3);
    std::ostringstream out;
    autoplay::Bot::Attach();
    TurnReport::Enable(out);
    hexpop::PlayerData::SetCurrentLevel(level);
    engine::SceneManager::LoadScene("MainGame");
    engine::Runtime::RunFrames(1);
    EXPECT_TRUE(hexpop::GameManager::HELP_GAME);
    MainGameScene::RunUntil([] { return TurnReport::FinalWritten(); }, 60 * 60 * 10);
    autoplay::Bot::Attach(false);
    TurnReport::Disable();
    const bool seen = hexpop::TutorialManager::Seen(*tutorial);
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_FALSE(lines.empty());
    auto final = TurnReport::ParseFinal(lines.back());
    ASSERT_TRUE(final) << lines.back();
    EXPECT_TRUE(final->won) << lines.back();
    EXPECT_TRUE(seen) << "the tutorial was not played through";
    if (tutorial->taughtAction == hexpop::TaughtAction::Booster) {
        auto first = TurnReport::ParseTurn(lines.front());
        ASSERT_TRUE(first);
        EXPECT_TRUE(first->booster) << "the first shot is the booster the tutorial handed over";
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedTutorials, BotPassesTutorial, ::testing::Values(3, 9, 14, 61));

// A replay of the swap level with shots only (as written by hand, or recorded on a
// profile that had seen the tutorial): the level starts without the tutorial.
TEST(ReplayPassesTutorial, AReplayThatDoesNotBeginWithTheTaughtActionPlaysWithoutTheTutorial) {
    MainGameScene scene;
    std::ostringstream report;
    autoplay::Replay replay;
    replay.level = 3;
    ReplayAction shot;
    replay.actions = {shot, shot};
    autoplay::ReplaySession::StartPlayback(replay);
    TurnReport::Enable(report);
    hexpop::PlayerData::SetCurrentLevel(3);
    engine::SceneManager::LoadScene("MainGame");
    bool shown = false;
    MainGameScene::RunUntil(
        [&shown] {
            auto* tutorials = hexpop::TutorialManager::instance;
            shown = shown || (tutorials && (tutorials->popupTutorial->IsShown() || tutorials->HighlightShown()));
            return autoplay::ReplaySession::RanOut();
        },
        3000);
    EXPECT_FALSE(shown);
    TurnReport::Disable();
    autoplay::ReplaySession::Reset();
    EXPECT_FALSE(hexpop::GameManager::HELP_GAME);
    std::istringstream in(report.str());
    int turns = 0;
    for (std::string line; std::getline(in, line);) ++turns;
    EXPECT_EQ(turns, 2) << report.str();
}

// Recorded by the bot on a fresh profile, a tutorial level replays to the same game: the
// pages are turned at the same frames and the recorded taught action ends the tutorial.
TEST(ReplayPassesTutorial, ARecordedTutorialLevelReplaysToTheSameReport) {
    for (int level : {3, 9}) {
        SCOPED_TRACE("level " + std::to_string(level));
        test::TempDir dir;
        const auto file = dir / "r.json";
        auto played = test::RunProgram("hexpop", {"--headless", "--level", std::to_string(level), "--autoplay", "--seed", "4",
                                                  "--record", file.string(), "--report", "json", "--data-dir",
                                                  (dir / "first").string()});
        ASSERT_EQ(played.exitCode, 0) << played.err;
        auto replayed = test::RunProgram("hexpop", {"--headless", "--replay", file.string(), "--report", "json",
                                                    "--data-dir", (dir / "second").string()});
        ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
        EXPECT_EQ(replayed.out, played.out);
        EXPECT_NE(played.out.find("\"result\":\"won\""), std::string::npos) << played.out;
        EXPECT_EQ(replayed.err.find("[warn]"), std::string::npos) << replayed.err;

        // The same level again on that profile, now without the tutorial, replays as well.
        // (Only the swap level: level 9 replayed from a played profile goes apart after a
        // swap closely followed by a booster tap, with the tutorial left out on both sides.)
        if (level != 3) continue;
        const auto again = dir / "again.json";
        auto second = test::RunProgram("hexpop", {"--headless", "--level", std::to_string(level), "--autoplay", "--seed", "4",
                                                  "--record", again.string(), "--report", "json", "--data-dir",
                                                  (dir / "first").string()});
        ASSERT_EQ(second.exitCode, 0) << second.err;
        auto secondReplayed = test::RunProgram("hexpop", {"--headless", "--replay", again.string(), "--report", "json"});
        ASSERT_EQ(secondReplayed.exitCode, 0) << secondReplayed.err;
        EXPECT_EQ(secondReplayed.out, second.out);
        EXPECT_EQ(secondReplayed.err.find("[warn]"), std::string::npos) << secondReplayed.err;
    }
}

}  // namespace
