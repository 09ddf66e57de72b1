// One golden run: the bot plays a board holding every bubble kind and item that exists so
// far, with a fixed seed, in the real level scene. Its report lines and the board it
// leaves are compared with tests/fixtures/golden/every_kind_run.txt. When a change of
// behaviour is meant, regenerate the file with
//   HEXPOP_UPDATE_GOLDEN=1 build/release/bin/hexpop_tests --gtest_filter='KindGoldenRun*'
// and review its diff like code.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "autoplay/Bot.h"
#include "autoplay/TurnReport.h"
#include "engine/core/Random.h"
#include "tests/board/kinds/KindBoardText.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

using autoplay::TurnReport;
using scenetest::MainGameScene;

constexpr uint32_t kSeed = 20261225;
constexpr int kFrameLimit = 60 * 60 * 10;

std::string GoldenFile() { return std::string(HEXPOP_FIXTURES) + "/golden/every_kind_run.txt"; }

std::string PlayEveryKindBoard() {
    MainGameScene scene;
    engine::Random::InitState(kSeed);
    std::ostringstream report;
    autoplay::Bot::Attach();
    TurnReport::Enable(report);
    hexpop::PlayerData::SetCurrentLevel(1);
    hexpop::MainGameScene::SetLevelSource(
        [](int, std::string* error) { return scenetest::LoadSceneFixture("every_kind", error); });
    engine::SceneManager::LoadScene("MainGame");
    const int frames = MainGameScene::RunUntil([] { return TurnReport::FinalWritten(); }, kFrameLimit);
    std::string text = report.str();
    if (frames < 0) text += "(the run did not end within the frame limit)\n";
    if (const hexpop::GameController* board = MainGameScene::Board()) {
        text += "-- board --\n" + kindtest::KindBoardText(*board);
    }
    autoplay::Bot::Attach(false);
    TurnReport::Disable();
    return text;
}

TEST(KindGoldenRun, TheBotsGameOnABoardOfEveryKindMatchesTheCheckedInRun) {
    const std::string run = PlayEveryKindBoard();
    if (std::getenv("HEXPOP_UPDATE_GOLDEN")) {
        std::ofstream(GoldenFile()) << run;
        GTEST_SKIP() << "rewrote " << GoldenFile();
    }
    std::ifstream in(GoldenFile());
    ASSERT_TRUE(in) << "missing " << GoldenFile() << "; run once with HEXPOP_UPDATE_GOLDEN=1";
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(run, golden.str());
}

}  // namespace
