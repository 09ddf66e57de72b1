// A writer process is killed with SIGKILL in the middle of its writes; every write it
// acknowledged must be in the store afterwards, and the store must open cleanly.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/storage/SqlitePrefsStore.h"
#include "helpers/ChildProcess.h"
#include "helpers/LogCapture.h"
#include "helpers/TempDir.h"

namespace {

// Asks SQLite itself, over a separate read-only connection, whether the file is sound. A healthy
// database answers with the single row "ok"; the two fallback texts differ from it, so a failed
// open or a missing answer also fails the comparison.
std::string IntegrityOf(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return "cannot open";
    std::string verdict = "no answer";
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] ? values[0] : "";
            // A non-zero result would make SQLite abort the query.
            return 0;
        },
        &verdict, nullptr);
    sqlite3_close(db);
    return verdict;
}

TEST(SqlitePrefsDurability, EveryAcknowledgedWriteSurvivesSigkill) {
    // The generator is shared by the whole process, so its state is kept and put back after the
    // rounds; the fixed seed makes the kill points repeatable.
    const auto savedRandom = engine::Random::GetState();
    engine::Random::InitState(20240611);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        test::TempDir dir;
        auto file = dir / "prefs.sqlite";
        int killAfter = engine::Random::Range(1, 400);

        test::KilledRun acked = test::RunAndKill("prefs_writer_main", {file.string(), "100000000"}, killAfter);
        ASSERT_TRUE(acked.killed);
        // The writer keeps going until the signal lands, so it may acknowledge more than was asked
        // for.
        ASSERT_GE(static_cast<int>(acked.lines.size()), killAfter);

        std::unique_ptr<engine::SqlitePrefsStore> store;
        {
            // Captures only the opening: recovery after the kill must not report a problem.
            test::LogCapture log;
            store = engine::SqlitePrefsStore::Open(file);
            EXPECT_TRUE(log.problems.empty()) << log.problems.front();
        }
        ASSERT_TRUE(store);
        EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite.corrupt-1"));
        EXPECT_EQ(IntegrityOf(file), "ok");

        for (size_t k = 0; k < acked.lines.size(); ++k) {
            long i = acked.lines[k];
            ASSERT_EQ(i, static_cast<long>(k));
            std::string key = "k" + std::to_string(i);
            int32_t value = -1;
            std::string text;
            // Mirrors the writer's pattern: k5 holds the text "v5" because 5 % 3 is 2, while k6
            // holds the integer 6.
            if (i % 3 == 2) {
                ASSERT_TRUE(store->GetString(key, text)) << key;
                EXPECT_EQ(text, "v" + std::to_string(i));
            } else {
                ASSERT_TRUE(store->GetInt(key, value)) << key;
                EXPECT_EQ(value, i);
            }
        }
        // The counters were written after the last acknowledged key, perhaps once more.
        long last = acked.lines.back();
        int32_t lastWritten = -1;
        ASSERT_TRUE(store->GetInt("last", lastWritten));
        // The kill may fall after a write but before its acknowledgement, so one step further is
        // also correct.
        EXPECT_TRUE(lastWritten == last || lastWritten == last + 1) << lastWritten << " vs " << last;

        int32_t mixedInt = -1;
        std::string mixedText;
        bool isInt = store->GetInt("mixed", mixedInt);
        bool isText = store->GetString("mixed", mixedText);
        EXPECT_NE(isInt, isText);
        // The text form has one leading character before the number.
        long mixed = isInt ? mixedInt : std::stol(mixedText.substr(1));
        EXPECT_TRUE(mixed == last || mixed == last + 1) << mixed << " vs " << last;
        // Even steps store an integer and odd ones text, so the type found must agree with the
        // number found.
        EXPECT_EQ(isInt, mixed % 2 == 0);
    }
    engine::Random::SetState(savedRandom);
}

}  // namespace
