#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "autoplay/ReplayFormat.h"
#include "tests/helpers/ChildProcess.h"
#include "tests/helpers/InstallWithoutLevel.h"
#include "tests/helpers/TempDir.h"

extern char** environ;

namespace {

using test::RunProgram;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

std::vector<nlohmann::json> Lines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

bool IsEmptyFolder(const std::filesystem::path& folder) {
    return !std::filesystem::exists(folder) || std::filesystem::is_empty(folder);
}

TEST(ReplayCommand, ARecordedAutoplayReplaysToTheSameReportAndTheSameReplay) {
    const struct {
        int level;
        int seed;
    } runs[] = {{1, 2}, {4, 9}, {7, 5}, {10, 3}};
    for (const auto& run : runs) {
        SCOPED_TRACE("level " + std::to_string(run.level) + " seed " + std::to_string(run.seed));
        test::TempDir dir;
        const auto first = dir / "first.json";
        const auto again = dir / "again.json";
        auto played = RunProgram("hexpop", {"--headless", "--level", std::to_string(run.level), "--autoplay", "--seed",
                                            std::to_string(run.seed), "--record", first.string(), "--report", "json",
                                            "--data-dir", (dir / "store").string()});
        ASSERT_EQ(played.exitCode, 0) << played.err;
        auto replayed = RunProgram("hexpop", {"--headless", "--replay", first.string(), "--report", "json", "--record",
                                              again.string()});
        ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
        EXPECT_EQ(replayed.out, played.out);
        EXPECT_NE(played.out.find("\"result\":\"won\""), std::string::npos) << played.out;
        // The frames of a replayed game are the frames of the recorded one.
        EXPECT_EQ(ReadFile(again), ReadFile(first));
        EXPECT_EQ(replayed.err.find("[warn]"), std::string::npos) << replayed.err;
    }
}

TEST(ReplayCommand, TheRecordedFileIsAReplayOfTheLevelPlayed) {
    test::TempDir dir;
    const auto file = dir / "r.json";
    auto played = RunProgram("hexpop", {"--headless", "--level", "4", "--autoplay", "--seed", "9", "--record",
                                        file.string(), "--data-dir", (dir / "store").string()});
    ASSERT_EQ(played.exitCode, 0) << played.err;
    auto parsed = autoplay::ReplayFormat::Parse(ReadFile(file));
    ASSERT_TRUE(parsed.replay) << parsed.error;
    EXPECT_EQ(parsed.replay->level, 4);
    EXPECT_EQ(parsed.replay->seed, 9u);
    EXPECT_EQ(parsed.replay->screenWidth, 720);
    EXPECT_EQ(parsed.replay->screenHeight, 1280);
    ASSERT_FALSE(parsed.replay->actions.empty());
    for (const auto& action : parsed.replay->actions) EXPECT_TRUE(action.frame.has_value());
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);
}

TEST(ReplayCommand, AHandWrittenReplayThatRunsOutEndsUnfinished) {
    test::TempDir dir;
    const auto file = dir / "short.json";
    WriteFile(file, R"({"version": 1, "level": 4, "seed": 3, "actions": [
        {"type": "shot", "aim": 90}, {"type": "shot", "aim": 60}]})");
    auto r = RunProgram("hexpop", {"--headless", "--replay", file.string(), "--report", "json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 3u) << r.out;
    EXPECT_EQ(lines[0]["type"], "turn");
    EXPECT_EQ(lines[1]["type"], "turn");
    EXPECT_EQ(lines[2]["result"], "unfinished");
    EXPECT_EQ(lines[2]["turns"], 2);
    EXPECT_NE(r.err.find("the actions ran out with level 4 unfinished"), std::string::npos) << r.err;
}

TEST(ReplayCommand, ABadReplayIsRefusedInOneLineWithStatusTwoAndTouchesNothing) {
    const struct {
        const char* name;
        std::string text;
        const char* fault;
    } cases[] = {
        {"missing", "no file", "there is no such file"},
        {"empty", "", "the file is empty"},
        {"not JSON", "{\"version\": 1, \"level\":", "not JSON"},
        {"not an object", "[1, 2]", "one JSON object"},
        {"wrong version", R"({"version": 2, "level": 4, "actions": [{"type": "shot", "aim": 90}]})", "version 2"},
        {"missing level", R"({"version": 1, "level": 3299, "actions": [{"type": "shot", "aim": 90}]})",
         "level 3299 does not exist"},
        {"aim too far", R"({"version": 1, "level": 4, "actions": [{"type": "shot", "aim": 180.5}]})",
         "action 1: the aim must be from 0 to 180 degrees"},
        {"aim as text", R"({"version": 1, "level": 4, "actions": [{"type": "shot", "aim": "90"}]})",
         "must be a number"},
        {"no actions", R"({"version": 1, "level": 4, "actions": []})", "no actions"},
    };
    // Every level of the map ships: level 3299 is missing from this copy only.
    const test::InstallWithoutLevel install(3299);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const auto file = dir / "bad.json";
        if (c.text != "no file") WriteFile(file, c.text);
        const auto store = dir / "store";
        auto r = test::RunExecutable(install.Program(), {"--headless", "--replay", file.string(), "--report", "json", "--data-dir",
                                       store.string()});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.err.find("hexpop: replay " + file.string() + ": "), 0u) << r.err;
        EXPECT_NE(r.err.find(c.fault), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_TRUE(IsEmptyFolder(store));
    }
}

TEST(ReplayCommand, WatchingAReplayLeavesThePlayersStoreAlone) {
    test::TempDir dir;
    const auto file = dir / "r.json";
    const auto store = dir / "store";
    WriteFile(file, R"({"version": 1, "level": 1, "seed": 1, "actions": [{"type": "shot", "aim": 90}]})");
    auto r = RunProgram("hexpop", {"--headless", "--replay", file.string(), "--data-dir", store.string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(IsEmptyFolder(store));
}

TEST(ReplayCommand, AReplayRefusesACommandLineThatContradictsIt) {
    test::TempDir dir;
    const auto file = dir / "r.json";
    WriteFile(file, R"({"version": 1, "level": 4, "seed": 9, "actions": [{"type": "shot", "aim": 90}]})");
    for (std::vector<std::string> extra : {std::vector<std::string>{"--level", "5"}, {"--seed", "10"}}) {
        std::vector<std::string> args = {"--headless", "--replay", file.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        auto r = RunProgram("hexpop", args);
        EXPECT_EQ(r.exitCode, 2) << extra[0];
        EXPECT_NE(r.err.find(extra[0]), std::string::npos) << r.err;
    }
    auto both = RunProgram("hexpop", {"--headless", "--replay", file.string(), "--autoplay"});
    EXPECT_EQ(both.exitCode, 2);
}

TEST(ReplayCommand, EveryTurnLineCanCarryTheBoardAndItsCountsAddUp) {
    test::TempDir dir;
    auto r = RunProgram("hexpop", {"--headless", "--level", "4", "--autoplay", "--seed", "9", "--report", "json",
                                   "--report-board", "--data-dir", dir.Path().string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = Lines(r.out);
    ASSERT_GE(lines.size(), 3u);
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& turn = lines[i];
        ASSERT_EQ(turn["type"], "turn");
        ASSERT_TRUE(turn["board"].is_array());
        for (const auto& cell : turn["board"]) {
            for (const char* key : {"row", "col", "id", "kind", "color", "items"}) EXPECT_TRUE(cell.contains(key));
        }
        int cleared = 0;
        for (const char* reason : {"burst", "dropped", "effect"}) {
            for (const auto& entry : turn["cleared"][reason]) cleared += entry["count"].get<int>();
        }
        EXPECT_EQ(turn["burst"].get<int>() + turn["dropped"].get<int>(), cleared);
        // What the board holds after a turn is what it held before, plus the shot, minus what left.
        if (i > 0 && lines[i + 1]["type"] == "turn" && turn["landed"] == true) {
            const auto before = lines[i - 1]["board"].size();
            EXPECT_EQ(turn["board"].size(), before + 1 - static_cast<size_t>(cleared));
        }
    }
    EXPECT_EQ(lines.back()["type"], "final");
}

// Starts the game without waiting for it; its output goes nowhere.
pid_t Start(const std::vector<std::string>& args) {
    std::string program = std::string(HEXPOP_BIN_DIR) + "/hexpop";
    std::vector<std::string> copies(args);
    std::vector<char*> argv{program.data()};
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

TEST(ReplayCommand, AKilledRecordingLeavesNoFileOrAWholeOne) {
    test::TempDir dir;
    const auto file = dir / "r.json";
    const auto store = dir / "store";
    // Killed at moments spread over a whole run: before, around and after the write.
    for (int delayMs = 0; delayMs <= 900; delayMs += 60) {
        SCOPED_TRACE(delayMs);
        const std::string previous = std::filesystem::exists(file) ? ReadFile(file) : std::string();
        const pid_t pid = Start({"--headless", "--level", "4", "--autoplay", "--seed", std::to_string(delayMs),
                                 "--record", file.string(), "--data-dir", store.string()});
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!std::filesystem::exists(file)) {
            EXPECT_TRUE(previous.empty()) << "the previous replay is gone";
            continue;
        }
        const std::string now = ReadFile(file);
        auto parsed = autoplay::ReplayFormat::Parse(now);
        EXPECT_TRUE(parsed.replay) << parsed.error << "\n" << now;
        if (parsed.replay && now != previous) {
            EXPECT_EQ(parsed.replay->seed, static_cast<uint32_t>(delayMs));
        }
    }
}

}  // namespace
