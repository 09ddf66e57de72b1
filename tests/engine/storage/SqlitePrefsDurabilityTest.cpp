// A writer process is killed with SIGKILL in the middle of its writes; every write it
// acknowledged must be in the store afterwards, and the store must open cleanly.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/storage/SqlitePrefsStore.h"
#include "helpers/LogCapture.h"
#include "helpers/TempDir.h"

extern char** environ;

namespace {

struct Acknowledged {
    std::vector<long> writes;  // numbers the child printed, in order
    bool killed = false;
};

// Starts the writer (no shell), reads its acknowledgements and kills it after `killAfter`.
Acknowledged RunAndKill(const std::filesystem::path& store, int killAfter) {
    Acknowledged result;
    int out[2];
    if (::pipe(out) != 0) return result;

    std::string program = std::string(HEXPOP_BIN_DIR) + "/prefs_writer_main";
    std::string file = store.string();
    std::string count = "100000000";
    char* argv[] = {program.data(), file.data(), count.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (rc != 0) {
        ::close(out[0]);
        ADD_FAILURE() << "could not start " << program << ": " << rc;
        return result;
    }

    // Only complete lines count: a number without its newline was not acknowledged.
    std::string pending;
    char buffer[4096];
    bool sentKill = false;
    for (;;) {
        ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        pending.append(buffer, static_cast<size_t>(n));
        size_t newline;
        while ((newline = pending.find('\n')) != std::string::npos) {
            result.writes.push_back(std::stol(pending.substr(0, newline)));
            pending.erase(0, newline + 1);
        }
        if (!sentKill && static_cast<int>(result.writes.size()) >= killAfter) {
            ::kill(pid, SIGKILL);
            sentKill = true;
        }
    }
    ::close(out[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return result;
}

std::string IntegrityOf(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return "cannot open";
    std::string verdict = "no answer";
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] ? values[0] : "";
            return 0;
        },
        &verdict, nullptr);
    sqlite3_close(db);
    return verdict;
}

TEST(SqlitePrefsDurability, EveryAcknowledgedWriteSurvivesSigkill) {
    const auto savedRandom = engine::Random::GetState();
    engine::Random::InitState(20240611);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        test::TempDir dir;
        auto file = dir / "prefs.sqlite";
        int killAfter = engine::Random::Range(1, 400);

        Acknowledged acked = RunAndKill(file, killAfter);
        ASSERT_TRUE(acked.killed);
        ASSERT_GE(static_cast<int>(acked.writes.size()), killAfter);

        std::unique_ptr<engine::SqlitePrefsStore> store;
        {
            test::LogCapture log;
            store = engine::SqlitePrefsStore::Open(file);
            EXPECT_TRUE(log.problems.empty()) << log.problems.front();
        }
        ASSERT_TRUE(store);
        EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite.corrupt-1"));
        EXPECT_EQ(IntegrityOf(file), "ok");

        for (size_t k = 0; k < acked.writes.size(); ++k) {
            long i = acked.writes[k];
            ASSERT_EQ(i, static_cast<long>(k));
            std::string key = "k" + std::to_string(i);
            int32_t value = -1;
            std::string text;
            if (i % 3 == 2) {
                ASSERT_TRUE(store->GetString(key, text)) << key;
                EXPECT_EQ(text, "v" + std::to_string(i));
            } else {
                ASSERT_TRUE(store->GetInt(key, value)) << key;
                EXPECT_EQ(value, i);
            }
        }
        // The counters were written after the last acknowledged key, perhaps once more.
        long last = acked.writes.back();
        int32_t lastWritten = -1;
        ASSERT_TRUE(store->GetInt("last", lastWritten));
        EXPECT_TRUE(lastWritten == last || lastWritten == last + 1) << lastWritten << " vs " << last;

        int32_t mixedInt = -1;
        std::string mixedText;
        bool isInt = store->GetInt("mixed", mixedInt);
        bool isText = store->GetString("mixed", mixedText);
        EXPECT_NE(isInt, isText);
        long mixed = isInt ? mixedInt : std::stol(mixedText.substr(1));
        EXPECT_TRUE(mixed == last || mixed == last + 1) << mixed << " vs " << last;
        EXPECT_EQ(isInt, mixed % 2 == 0);
    }
    engine::Random::SetState(savedRandom);
}

}  // namespace
