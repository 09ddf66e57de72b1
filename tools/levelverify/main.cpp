// Plays every level with the strong and the casual bot over several seeds, one worker
// process per job, and writes the verification table and the difficulty plot.
//
//   levelverify [--levels A-B] [--strong-seeds N] [--casual-seeds N] [--first-seed S]
//               [--jobs N] [--timeout SEC] [--resources DIR] [--table FILE] [--plot FILE]
//               [--plan FILE] [--calibrate FILE]
//
// With --calibrate, the levels the plan marks as not yet measured are played and what
// each run needed goes into levelgen's calibration table. Exit status 0 when the strong
// bot can win every level played, 1 when it cannot win one or a level failed, 2 for a
// wrong command line.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/resources/Resources.h"
#include "foundation/MapLoader.h"
#include "foundation/StaticState.h"
#include "tools/levelverify/DifficultyPlot.h"
#include "tools/levelverify/LevelWorker.h"
#include "tools/levelverify/PlanFile.h"
#include "tools/levelverify/WorkerPool.h"

namespace {

using namespace levelverify;

constexpr int kUsage = 2;
constexpr int kLastLevel = 3300;
constexpr const char* kUsageText =
    "usage: levelverify [--levels A-B] [--strong-seeds N] [--casual-seeds N] [--first-seed S]\n"
    "                   [--jobs N] [--timeout SEC] [--resources DIR] [--table FILE] [--plot FILE]\n"
    "                   [--plan FILE] [--calibrate FILE]\n";

struct Options {
    int first = 1, last = kLastLevel;
    SeedPlan seeds;
    int jobs = 10;
    int timeout = 180;
    std::string resources, table, plot, plan, calibrate, workerLevels;
    bool worker = false;
};

int Usage(const std::string& why) {
    std::cerr << "levelverify: " << why << "\n" << kUsageText;
    return kUsage;
}

bool ParseInt(std::string_view text, int& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

std::optional<int> Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsageText;
            return 0;
        }
        if (i + 1 >= argc) return Usage("unknown or incomplete option '" + std::string(arg) + "'");
        const std::string_view value = argv[++i];
        auto count = [&](int& out, int lo, int hi) {
            return ParseInt(value, out) && out >= lo && out <= hi;
        };
        int seed = 0;
        if (arg == "--levels") {
            const size_t dash = value.find('-');
            const bool ok = dash == std::string_view::npos
                                ? ParseInt(value, o.first) && (o.last = o.first, true)
                                : ParseInt(value.substr(0, dash), o.first) && ParseInt(value.substr(dash + 1), o.last);
            if (!ok || o.first < 1 || o.last < o.first || o.last > kLastLevel) {
                return Usage("--levels wants N or A-B within 1-" + std::to_string(kLastLevel));
            }
        } else if (arg == "--strong-seeds") {
            if (!count(o.seeds.strongSeeds, 1, 100)) return Usage("--strong-seeds wants 1 to 100");
        } else if (arg == "--casual-seeds") {
            if (!count(o.seeds.casualSeeds, 0, 100)) return Usage("--casual-seeds wants 0 to 100");
        } else if (arg == "--first-seed") {
            if (!count(seed, 0, 1 << 30)) return Usage("--first-seed wants a number >= 0");
            o.seeds.firstSeed = static_cast<uint32_t>(seed);
        } else if (arg == "--jobs") {
            if (!count(o.jobs, 1, 256)) return Usage("--jobs wants 1 to 256");
        } else if (arg == "--timeout") {
            if (!count(o.timeout, 1, 86400)) return Usage("--timeout wants seconds from 1");
        } else if (arg == "--resources") {
            o.resources = value;
        } else if (arg == "--table") {
            o.table = value;
        } else if (arg == "--plot") {
            o.plot = value;
        } else if (arg == "--plan") {
            o.plan = value;
        } else if (arg == "--calibrate") {
            o.calibrate = value;
        } else if (arg == "--worker") {
            o.worker = true;
            o.workerLevels = value;
        } else {
            return Usage("unknown option '" + std::string(arg) + "'");
        }
    }
    if (!o.calibrate.empty() && o.plan.empty()) return Usage("--calibrate needs the --plan levelgen wrote");
    return std::nullopt;
}

std::string ModeName(int levelMode) {
    return levelMode == 3 ? "ClearAllBubbles" : levelMode == 2 ? "HelpGhostBuddied" : "FreeTheBuddies";
}

std::string TableLine(const LevelRecord& r) {
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, "%d\t%d/%zu\t%.2f\t%.1f", r.moves, r.StrongWins(), r.strong.size(),
                  r.CasualWinRate(), r.MeanMovesLeft());
    const std::string status = !r.failure.empty() ? "failed: " + r.failure : r.Winnable() ? "ok" : "not winnable";
    return std::to_string(r.level) + '\t' + ModeName(r.levelMode) + '\t' + (r.kinds.empty() ? "-" : r.kinds) + '\t' +
           numbers + '\t' + status;
}

std::string Needs(const std::vector<RunRecord>& runs) {
    std::string out;
    for (const RunRecord& run : runs) {
        out += (out.empty() ? "" : ",") + (run.won && run.movesNeeded ? std::to_string(*run.movesNeeded) : "-");
    }
    return out.empty() ? "-" : out;
}

int RunWorker(const Options& o) {
    std::vector<int> levels;
    std::stringstream list(o.workerLevels);
    for (std::string part; std::getline(list, part, ',');) {
        int level = 0;
        if (!ParseInt(part, level)) return Usage("--worker wants a comma-separated level list");
        levels.push_back(level);
    }
    return LevelWorker(o.seeds).Run(levels);
}

std::vector<std::string> WorkerArgs(const Options& o) {
    std::vector<std::string> args = {"--strong-seeds", std::to_string(o.seeds.strongSeeds), "--casual-seeds",
                                     std::to_string(o.seeds.casualSeeds), "--first-seed",
                                     std::to_string(o.seeds.firstSeed)};
    if (!o.resources.empty()) {
        args.push_back("--resources");
        args.push_back(o.resources);
    }
    return args;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (auto status = Parse(argc, argv, o)) return *status;
    if (!o.resources.empty()) engine::Resources::SetRoot(o.resources);
    if (o.worker) return RunWorker(o);

    std::string error;
    std::map<int, PlannedLevel> plan;
    if (!o.plan.empty()) {
        auto loaded = PlanFile::Load(o.plan, error);
        if (!loaded) return Usage(error);
        plan = std::move(*loaded);
    }
    std::vector<int> levels;
    for (int level = o.first; level <= o.last; ++level) {
        if (!o.calibrate.empty()) {
            auto it = plan.find(level);
            if (it == plan.end() || it->second.calibrated) continue;
        }
        levels.push_back(level);
    }
    const std::string program = std::filesystem::canonical("/proc/self/exe").string();
    WorkerPool pool(program, WorkerArgs(o), o.jobs, o.timeout);
    size_t done = 0;
    const auto records = pool.Run(levels, [&](const LevelRecord& r) {
        ++done;
        if (!r.Winnable()) std::cerr << "levelverify: level " << r.level << ": " << TableLine(r) << "\n";
        if (done % 100 == 0) std::cerr << "levelverify: " << done << "/" << levels.size() << " levels\n";
    });

    int unwinnable = 0;
    for (const LevelRecord& r : records) unwinnable += r.Winnable() ? 0 : 1;
    if (!o.table.empty()) {
        std::ofstream table(o.table, std::ios::trunc);
        table << "level\tmode\tkinds\tmoves\tstrong_wins\tcasual_win_rate\tmean_moves_left\tstatus\n";
        for (const LevelRecord& r : records) table << TableLine(r) << "\n";
        if (!table) std::cerr << "levelverify: cannot write " << o.table << "\n";
    }
    if (!o.calibrate.empty()) {
        std::map<int, std::string> lines;
        for (const LevelRecord& r : records) {
            const PlannedLevel& planned = plan[r.level];
            lines[r.level] = std::to_string(r.level) + '\t' + std::to_string(planned.variant) + '\t' +
                             planned.fingerprint + '\t' + Needs(r.strong) + '\t' + Needs(r.casual);
        }
        if (!CalibrationFile::Merge(o.calibrate, lines, error)) std::cerr << "levelverify: " << error << "\n";
    }
    if (!o.plot.empty()) {
        std::map<int, double> target;
        for (const auto& [level, planned] : plan) target[level] = planned.difficulty;
        if (!DifficultyPlot::Write(records, target, o.plot)) std::cerr << "levelverify: cannot write " << o.plot << "\n";
    }
    std::cerr << "levelverify: " << records.size() << " levels, " << unwinnable << " not winnable or failed\n";
    return unwinnable == 0 ? 0 : 1;
}
