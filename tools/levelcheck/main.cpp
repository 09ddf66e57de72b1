// Plays shipped levels headless with the bot over several seeds and prints, per level,
// how often it won, how many turns it took and how many moves were left.
//
//   levelcheck [--levels A-B | --levels N] [--seeds K] [--first-seed S]
//
// Exit status 0 when every level was won on every seed, 1 when one was not, 2 for a
// wrong command line.
#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "autoplay/LevelTrial.h"
#include "engine/core/Log.h"
#include "foundation/MapLoader.h"
#include "foundation/StaticState.h"

namespace {

constexpr int kUsage = 2;
constexpr const char* kUsageText = "usage: levelcheck [--levels A-B | --levels N] [--seeds K] [--first-seed S]\n";

struct Options {
    int first = 1;
    int last = 0;  // 0: every level of the level index
    int seeds = 5;
    uint32_t firstSeed = 1;
};

bool ParseInt(std::string_view text, int& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

bool ParseRange(std::string_view text, Options& options) {
    const size_t dash = text.find('-');
    if (dash == std::string_view::npos) {
        if (!ParseInt(text, options.first)) return false;
        options.last = options.first;
    } else if (!ParseInt(text.substr(0, dash), options.first) || !ParseInt(text.substr(dash + 1), options.last)) {
        return false;
    }
    return options.first >= 1 && options.last >= options.first;
}

int Usage(const std::string& why) {
    std::cerr << "levelcheck: " << why << "\n" << kUsageText;
    return kUsage;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsageText;
            return 0;
        }
        if (arg == "--levels" && hasValue) {
            if (!ParseRange(argv[++i], options)) return Usage("--levels wants N or A-B with 1 <= A <= B");
        } else if (arg == "--seeds" && hasValue) {
            if (!ParseInt(argv[++i], options.seeds) || options.seeds < 1) return Usage("--seeds wants a count >= 1");
        } else if (arg == "--first-seed" && hasValue) {
            int seed = 0;
            if (!ParseInt(argv[++i], seed) || seed < 0) return Usage("--first-seed wants a number >= 0");
            options.firstSeed = static_cast<uint32_t>(seed);
        } else {
            return Usage("unknown or incomplete option '" + std::string(arg) + "'");
        }
    }
    if (options.last == 0) {
        hexpop::ResetAllStaticState();
        if (!hexpop::MapLoader::LoadMap() || hexpop::MapLoader::levelNums.empty()) {
            std::cerr << "levelcheck: the level index could not be read\n";
            return 1;
        }
        options.last = hexpop::MapLoader::levelNums.back();
    }
    // The game's own log would drown the table.
    engine::Log::SetSink([](engine::LogLevel level, std::string_view text) {
        if (level >= engine::LogLevel::Error) std::cerr << text << "\n";
    });

    bool allWon = true;
    for (int level = options.first; level <= options.last; ++level) {
        const autoplay::LevelSummary summary = autoplay::LevelTrial::PlaySeeds(level, options.firstSeed, options.seeds);
        std::cout << autoplay::LevelTrial::Format(summary) << std::endl;
        allWon = allWon && summary.wins == summary.runs;
    }
    return allWon ? 0 : 1;
}
