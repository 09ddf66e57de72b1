// A process that records wins is killed at random moments: the store must then hold the
// outcome of every win completely or not at all, never the coins without the record.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Random.h"
#include "engine/storage/SqlitePrefsStore.h"
#include "foundation/GameDefine.h"
#include "helpers/ChildProcess.h"
#include "helpers/TempDir.h"

namespace {

TEST(WinOutcomeKill, AKilledWinLeavesTheWholeOutcomeOrNoneOfIt) {
    const auto savedRandom = engine::Random::GetState();
    engine::Random::InitState(7031);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        test::TempDir dir;
        auto file = dir / "prefs.sqlite";
        test::KilledRun run = test::RunAndKill("outcome_writer_main", {file.string()}, engine::Random::Range(1, 200));
        ASSERT_TRUE(run.killed);
        ASSERT_FALSE(run.lines.empty());

        auto store = engine::SqlitePrefsStore::Open(file);
        ASSERT_TRUE(store);
        int32_t best = 0, coins = 0, record = 0;
        ASSERT_TRUE(store->GetInt("BestLevelFinish", best));
        // Every acknowledged win is there; one more may have landed as the kill arrived.
        EXPECT_TRUE(best == run.lines.back() || best == run.lines.back() + 1) << best;
        ASSERT_TRUE(store->GetInt("current_coin", coins));
        EXPECT_EQ(coins, best * hexpop::GameDefine::COIN_PER_WIN_LEVEL);
        for (int level = 1; level <= best; ++level) {
            const bool hasRecord = store->GetInt("RemainBubbles_" + std::to_string(level), record);
            EXPECT_EQ(hasRecord, level % 9 != 0) << level;  // no shots left leaves no record
            if (hasRecord) {
                EXPECT_EQ(record, level % 9) << level;
            }
        }
        EXPECT_FALSE(store->HasKey("RemainBubbles_" + std::to_string(best + 1)));
    }
    engine::Random::SetState(savedRandom);
}

}  // namespace
