// A process that wins a level is killed at random moments from the winning shot to the
// next level: its profile must then be the one from before the level or the one after it,
// never a part of the win.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/storage/SqlitePrefsStore.h"
#include "foundation/GameDefine.h"
#include "helpers/ChildProcess.h"
#include "helpers/TempDir.h"

namespace {

const std::string kLevel = std::string(HEXPOP_FIXTURES) + "/levels/scene/win_clear.json";

int Read(const engine::PrefsStore& store, const char* key) {
    int32_t value = 0;
    return store.GetInt(key, value) ? value : 0;
}

TEST(EndFlowKill, AKilledEndOfLevelLeavesTheProfileFromBeforeOrAfterTheWin) {
    // One whole run first: how long the end flow is, and what a finished win leaves.
    test::TempDir whole;
    const test::ProcessResult full = test::RunProgram("end_flow_main", {(whole / "p.sqlite").string(), kLevel});
    ASSERT_EQ(full.exitCode, 0) << full.err;
    const long lines = static_cast<long>(std::count(full.out.begin(), full.out.end(), '\n'));
    ASSERT_GT(lines, 100);

    const auto savedRandom = engine::Random::GetState();
    engine::Random::InitState(4177);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        test::TempDir dir;
        auto file = dir / "p.sqlite";
        test::KilledRun run = test::RunAndKill("end_flow_main", {file.string(), kLevel},
                                               engine::Random::Range(1, static_cast<int>(lines)));
        ASSERT_TRUE(run.killed);
        ASSERT_FALSE(run.lines.empty());
        const long phase = run.lines.back() % 10;

        auto store = engine::SqlitePrefsStore::Open(file);
        ASSERT_TRUE(store);
        const bool after = Read(*store, "BestLevelFinish") == 1;
        if (phase >= 1) {
            EXPECT_TRUE(after) << "the win was reported as recorded";
        }
        if (after) {
            EXPECT_EQ(Read(*store, "current_coin"), hexpop::GameDefine::COIN_PER_WIN_LEVEL);
            EXPECT_EQ(Read(*store, "RemainBubbles_1"), 2);
            EXPECT_EQ(Read(*store, "CountLevelRate"), 1);
            EXPECT_EQ(Read(*store, "timeplayduration"), 1);
        } else {
            EXPECT_EQ(Read(*store, "BestLevelFinish"), 0);
            EXPECT_EQ(Read(*store, "current_coin"), 0);
            EXPECT_FALSE(store->HasKey("RemainBubbles_1"));
            EXPECT_EQ(Read(*store, "CountLevelRate"), 0);
            EXPECT_EQ(Read(*store, "timeplayduration"), 0);
        }
        // The next level is chosen only once the win is saved.
        if (Read(*store, "level") == 2) {
            EXPECT_TRUE(after);
        }
    }
    engine::Random::SetState(savedRandom);
}

}  // namespace
