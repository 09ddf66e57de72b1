// Plays every level with the strong and the casual bot over several seeds, one worker
// process per job, and writes the verification table and the difficulty plot.
//
//   levelverify [--levels A-B] [--strong-seeds N] [--casual-seeds N] [--first-seed S]
//               [--jobs N] [--timeout SEC] [--resources DIR] [--table FILE] [--plot FILE]
//               [--plan FILE] [--calibrate FILE] [--update]
//
// --levels takes N, A-B or a comma-separated list of them. --update replaces only the
// rows of the levels played in an existing table (and plots the whole table).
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
#include "tools/levelverify/TableRow.h"
#include "tools/levelverify/WorkerPool.h"

namespace {

using namespace levelverify;

constexpr int kUsage = 2;
// The upper bound for --levels and the end of the range played when none is given.
constexpr int kLastLevel = 3300;
constexpr const char* kUsageText =
    "usage: levelverify [--levels A-B] [--strong-seeds N] [--casual-seeds N] [--first-seed S]\n"
    "                   [--jobs N] [--timeout SEC] [--resources DIR] [--table FILE] [--plot FILE]\n"
    "                   [--plan FILE] [--calibrate FILE] [--update]\n";

// Holds the settings of both roles of the program; worker and workerLevels are set only by the
// --worker option that the pool adds.
struct Options {
    std::vector<int> levels;  // empty: all
    bool update = false;
    SeedPlan seeds;
    int jobs = 10;
    int timeout = 180;
    std::string resources, table, plot, plan, calibrate, workerLevels;
    bool worker = false;
};

// Returns the exit status, so callers can print the reason and leave in one statement. An
// unreadable plan ends this way too.
int Usage(const std::string& why) {
    std::cerr << "levelverify: " << why << "\n" << kUsageText;
    return kUsage;
}

// The number has to fill the whole text: "12x" stops early and is refused, as is empty text. out
// may already have changed when this returns false.
bool ParseInt(std::string_view text, int& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// An empty result means go on; a value is the exit status to leave with, which is 0 after --help.
std::optional<int> Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsageText;
            return 0;
        }
        if (arg == "--update") {
            o.update = true;
            continue;
        }
        // Every option from here on takes a value, so a last argument without one is refused
        // before its name is looked at.
        if (i + 1 >= argc) return Usage("unknown or incomplete option '" + std::string(arg) + "'");
        const std::string_view value = argv[++i];
        // Writes the number before checking its range, so a refused value stays in the option;
        // each caller leaves at once in that case.
        auto count = [&](int& out, int lo, int hi) {
            return ParseInt(value, out) && out >= lo && out <= hi;
        };
        int seed = 0;
        if (arg == "--levels") {
            // A later --levels replaces an earlier one instead of adding to it.
            o.levels.clear();
            std::stringstream parts{std::string(value)};
            for (std::string part; std::getline(parts, part, ',');) {
                const size_t dash = part.find('-');
                int a = 0, b = 0;
                const bool ok = dash == std::string::npos
                                    ? ParseInt(part, a) && (b = a, true)
                                    : ParseInt(std::string_view(part).substr(0, dash), a) &&
                                          ParseInt(std::string_view(part).substr(dash + 1), b);
                if (!ok || a < 1 || b < a || b > kLastLevel) {
                    return Usage("--levels wants N, A-B or a comma-separated list of them within 1-" +
                                 std::to_string(kLastLevel));
                }
                for (int level = a; level <= b; ++level) o.levels.push_back(level);
            }
        } else if (arg == "--strong-seeds") {
            if (!count(o.seeds.strongSeeds, 1, 100)) return Usage("--strong-seeds wants 1 to 100");
        } else if (arg == "--casual-seeds") {
            // Zero is allowed here, unlike for the strong bot, whose wins decide whether a level
            // passes.
            if (!count(o.seeds.casualSeeds, 0, 100)) return Usage("--casual-seeds wants 0 to 100");
        } else if (arg == "--first-seed") {
            // Read as a signed int and then converted; the limit of 1 << 30 leaves room to add the
            // seed index.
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
    // Checked after the loop, so the options may come in any order.
    if (!o.calibrate.empty() && o.plan.empty()) return Usage("--calibrate needs the --plan levelgen wrote");
    if (o.update && o.table.empty()) return Usage("--update needs the --table to update");
    if (o.levels.empty()) {
        for (int level = 1; level <= kLastLevel; ++level) o.levels.push_back(level);
    }
    return std::nullopt;
}

// One entry per seed, in seed order: a win needing 12, a loss and a win needing 9 give "12,-,9".
// No runs at all also give "-".
std::string Needs(const std::vector<RunRecord>& runs) {
    std::string out;
    for (const RunRecord& run : runs) {
        out += (out.empty() ? "" : ",") + (run.won && run.movesNeeded ? std::to_string(*run.movesNeeded) : "-");
    }
    return out.empty() ? "-" : out;
}

// Plays the list from --worker in this process. The level list in o.levels is not used here, even
// though Parse fills it.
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

// Passes on only what changes how a level plays. Jobs, time-out and output files stay with the
// parent, while the resource folder has to go along because each child sets its own root.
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
    // Set before the worker branch, since a worker reads its levels and catalogue from there.
    if (!o.resources.empty()) engine::Resources::SetRoot(o.resources);
    // A worker leaves here; going further would make it start a pool of its own.
    if (o.worker) return RunWorker(o);

    std::string error;
    std::map<int, PlannedLevel> plan;
    if (!o.plan.empty()) {
        auto loaded = PlanFile::Load(o.plan, error);
        if (!loaded) return Usage(error);
        plan = std::move(*loaded);
    }
    std::vector<int> levels;
    for (int level : o.levels) {
        // Calibration plays only levels that the plan lists and does not yet mark as calibrated.
        // Without it every requested level is played, and the plan only supplies targets for the
        // plot.
        if (!o.calibrate.empty()) {
            auto it = plan.find(level);
            if (it == plan.end() || it->second.calibrated) continue;
        }
        levels.push_back(level);
    }
    // Resolves the link to this running program, so the workers run the same binary whatever the
    // current folder or search path. This relies on Linux's /proc.
    const std::string program = std::filesystem::canonical("/proc/self/exe").string();
    WorkerPool pool(program, WorkerArgs(o), o.jobs, o.timeout);
    size_t done = 0;
    // Called as each level is settled, so problems and progress appear during the run. Both go to
    // standard error.
    const auto records = pool.Run(levels, [&](const LevelRecord& r) {
        ++done;
        if (!r.Winnable()) std::cerr << "levelverify: level " << r.level << ": " << TableRow::From(r).Line() << "\n";
        if (done % 100 == 0) std::cerr << "levelverify: " << done << "/" << levels.size() << " levels\n";
    });

    int unwinnable = 0;
    for (const LevelRecord& r : records) unwinnable += r.Winnable() ? 0 : 1;
    // The table: the rows of this run, over the rows already there with --update.
    std::map<int, TableRow> rows;
    // The old table is read in full before it is truncated below. Its header does not parse as a
    // row and drops out, and a missing file simply adds no rows.
    if (o.update) {
        std::ifstream old(o.table);
        for (std::string line; std::getline(old, line);) {
            if (auto row = TableRow::Parse(line)) rows[row->level] = *row;
        }
    }
    // New results replace old rows of the same level, and the map keeps the table sorted by level.
    for (const LevelRecord& r : records) rows[r.level] = TableRow::From(r);
    std::vector<TableRow> allRows;
    for (const auto& [level, row] : rows) allRows.push_back(row);
    if (!o.table.empty()) {
        std::ofstream table(o.table, std::ios::trunc);
        table << TableRow::Header() << "\n";
        for (const TableRow& row : allRows) table << row.Line() << "\n";
        if (!table) std::cerr << "levelverify: cannot write " << o.table << "\n";
    }
    if (!o.calibrate.empty()) {
        std::map<int, std::string> lines;
        for (const LevelRecord& r : records) {
            // The lookup finds an existing entry, because with --calibrate only levels in the plan
            // were played.
            const PlannedLevel& planned = plan[r.level];
            // A level that failed counts as lost: the generator moves on to its next variant.
            const std::string strong = r.failure.empty() ? Needs(r.strong) : "-";
            // Starts with the level number, which Merge reads back as its key, and follows the
            // column order of the calibration header.
            lines[r.level] = std::to_string(r.level) + '\t' + std::to_string(planned.variant) + '\t' +
                             planned.fingerprint + '\t' + strong + '\t' + Needs(r.casual);
        }
        if (!CalibrationFile::Merge(o.calibrate, lines, error)) std::cerr << "levelverify: " << error << "\n";
    }
    if (!o.plot.empty()) {
        std::map<int, double> target;
        // Targets cover every planned level, not just those played, since an updated table may
        // hold more rows than this run. Without a plan the map stays empty.
        for (const auto& [level, planned] : plan) target[level] = planned.difficulty;
        if (!DifficultyPlot::Write(allRows, target, o.plot)) std::cerr << "levelverify: cannot write " << o.plot << "\n";
    }
    std::cerr << "levelverify: " << records.size() << " levels, " << unwinnable << " not winnable or failed\n";
    // Depends only on the levels played in this run; rows kept from an older table do not count.
    return unwinnable == 0 ? 0 : 1;
}
