/*
 * Turns program arguments into checked options or one error message. Parse walks the arguments
 * from left to right, splits off a value at '=', finds the name in the table held by Specs, and
 * lets that row's function convert and store the value. The first problem ends parsing, so a
 * result holds either options or an error. Rules between options are checked after the whole line
 * has been read, so the order in which options are given does not affect them.
 */
#include "engine/backend/CommandLine.h"

#include <charconv>
#include <functional>
#include <limits>
#include <set>

namespace engine {
namespace {

// Whole decimal number, nothing else around it (no sign, no spaces, no hex).
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    // from_chars would accept a leading minus for a signed type, so the first character has to be
    // a digit.
    if (text.empty() || !(text.front() >= '0' && text.front() <= '9')) return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: "12abc" converts to 12 but stops before the end, while a number too
    // large for T is reported through ec.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Text that is not a number and a number out of range both give nullopt, so a caller has one
// failure to report. With limits 1 and 3300, "3300" passes while "0" and "3301" do not.
std::optional<int> ParseIntIn(std::string_view text, int lo, int hi) {
    auto value = ParseNumber<int>(text);
    if (!value || *value < lo || *value > hi) return std::nullopt;
    return value;
}

std::optional<WindowSize> ParseWindow(std::string_view text) {
    // The first x splits the text, so "720x1280" gives 720 and 1280. A second x ends up in the
    // height text and fails there, and a missing side is empty text, which ParseNumber refuses.
    size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    auto w = ParseIntIn(text.substr(0, x), 1, CommandLine::kMaxWindowSide);
    auto h = ParseIntIn(text.substr(x + 1), 1, CommandLine::kMaxWindowSide);
    if (!w || !h) return std::nullopt;
    return WindowSize{*w, *h};
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Applies a value to the options; returns an error message, or "" when it was fine.
using Apply = std::function<std::string(CommandLineOptions&, std::string_view)>;

// One row of the option table. The name includes its dashes because FindSpec compares it whole,
// and apply gets an empty value when takesValue is false.
struct OptionSpec {
    std::string_view name;
    bool takesValue;
    Apply apply;
};

// The bounds are long long so that the largest seed, 4294967295, prints correctly.
std::string RangeError(std::string_view name, long long lo, long long hi, std::string_view got) {
    return std::string(name) + " must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
           ", got " + Quoted(got);
}

// The table is built on the first call and then stays in place, which lets FindSpec hand out
// pointers to its rows and Parse keep views of their names.
const std::vector<OptionSpec>& Specs() {
    static const std::vector<OptionSpec> specs = {
        {"--level", true,
         [](CommandLineOptions& o, std::string_view v) {
             // A failed conversion leaves the option unset, and that is what selects the error
             // message.
             o.level = ParseIntIn(v, 1, CommandLine::kMaxLevel);
             return o.level ? std::string() : RangeError("--level", 1, CommandLine::kMaxLevel, v);
         }},
        {"--headless", false, [](CommandLineOptions& o, std::string_view) { o.headless = true; return std::string(); }},
        {"--offscreen", false,
         [](CommandLineOptions& o, std::string_view) { o.offscreen = true; return std::string(); }},
        {"--autoplay", false, [](CommandLineOptions& o, std::string_view) { o.autoplay = true; return std::string(); }},
        {"--seed", true,
         [](CommandLineOptions& o, std::string_view v) {
             // Converted directly as uint32_t, since int could not hold the upper half of the seed
             // range.
             o.seed = ParseNumber<uint32_t>(v);
             return o.seed ? std::string() : RangeError("--seed", 0, std::numeric_limits<uint32_t>::max(), v);
         }},
        {"--data-dir", true,
         [](CommandLineOptions& o, std::string_view v) {
             // The path is only stored; opening it is left to whoever uses the options.
             o.dataDir = std::filesystem::path(std::string(v));
             return std::string();
         }},
        {"--frames", true,
         [](CommandLineOptions& o, std::string_view v) {
             o.frames = ParseIntIn(v, 1, std::numeric_limits<int>::max());
             return o.frames ? std::string() : RangeError("--frames", 1, std::numeric_limits<int>::max(), v);
         }},
        {"--screenshot", true,
         [](CommandLineOptions& o, std::string_view v) {
             o.screenshot = std::filesystem::path(std::string(v));
             return std::string();
         }},
        {"--report", true,
         [](CommandLineOptions& o, std::string_view v) {
             o.reportJson = v == "json";
             return o.reportJson ? std::string() : "--report supports only 'json', got " + Quoted(v);
         }},
        {"--editor", true,
         [](CommandLineOptions& o, std::string_view v) {
             o.editor = ParseIntIn(v, 1, CommandLine::kMaxLevel);
             return o.editor ? std::string() : RangeError("--editor", 1, CommandLine::kMaxLevel, v);
         }},
        {"--level-file", true,
         [](CommandLineOptions& o, std::string_view v) {
             o.levelFile = std::filesystem::path(std::string(v));
             return std::string();
         }},
        {"--colour-blind", false,
         [](CommandLineOptions& o, std::string_view) { o.colourBlind = true; return std::string(); }},
        {"--report-board", false,
         [](CommandLineOptions& o, std::string_view) { o.reportBoard = true; return std::string(); }},
        {"--record", true,
         [](CommandLineOptions& o, std::string_view v) {
             o.record = std::filesystem::path(std::string(v));
             return std::string();
         }},
        {"--replay", true,
         [](CommandLineOptions& o, std::string_view v) {
             o.replay = std::filesystem::path(std::string(v));
             return std::string();
         }},
        {"--scene", true,
         [](CommandLineOptions& o, std::string_view v) {
             o.scene = std::string(v);
             return std::string();
         }},
        {"--window", true,
         [](CommandLineOptions& o, std::string_view v) {
             o.window = ParseWindow(v);
             return o.window ? std::string()
                             : "--window must be WIDTHxHEIGHT with each side from 1 to " +
                                   std::to_string(CommandLine::kMaxWindowSide) + ", got " + Quoted(v);
         }},
        {"--help", false, [](CommandLineOptions& o, std::string_view) { o.help = true; return std::string(); }},
    };
    return specs;
}

const OptionSpec* FindSpec(std::string_view name) {
    // Mapping the short form to the full name lets both share one row and count as the same
    // option.
    if (name == "-h") name = "--help";
    for (const OptionSpec& spec : Specs()) {
        if (spec.name == name) return &spec;
    }
    return nullptr;
}

CommandLineResult Failure(std::string error) { return {std::nullopt, std::move(error)}; }

// Combinations that cannot work together.
std::string CheckCombination(const CommandLineOptions& o) {
    // The tests run in order and the first conflict found is the one reported.
    if (o.headless && o.offscreen) return "--headless and --offscreen cannot be used together";
    if (o.headless && o.screenshot) return "--screenshot needs rendering and cannot be used with --headless";
    if (o.reportBoard && !o.reportJson) return "--report-board needs --report json";
    if (o.editor && (o.level || o.levelFile || o.replay || o.autoplay)) {
        return "--editor cannot be used with --level, --level-file, --replay or --autoplay";
    }
    if (o.levelFile && o.replay) return "--level-file and --replay cannot be used together";
    if (o.replay && o.autoplay) return "--replay and --autoplay cannot be used together";
    if (o.replay && o.scene) return "--replay plays a level and cannot be used with --scene";
    if (o.record && o.scene) return "--record records a level and cannot be used with --scene";
    // Recording during a replay is allowed as long as the two paths differ.
    if (o.record && o.replay && o.record == o.replay) return "--record cannot write over the file given to --replay";
    return {};
}
}  // namespace

CommandLineResult CommandLine::Parse(int argc, const char* const argv[]) {
    std::vector<std::string> args;
    // Starts at 1 to pass over the program name. A null entry becomes an empty string, because a
    // std::string cannot be built from a null pointer.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    return Parse(args);
}

// An empty list succeeds with the default options. Help is merely recorded as a flag, so the rest
// of the line must still be valid and the caller decides what to print.
CommandLineResult CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLineOptions options;
    std::set<std::string_view> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // Values are consumed together with their option further down, so whatever arrives here
        // must be an option. A lone dash and an empty string are refused.
        if (!arg.starts_with("-") || arg == "-") return Failure("unexpected argument " + Quoted(arg));

        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        // The split is at the first '=', so a value may contain more of them: "--data-dir=a=b"
        // gives the value "a=b".
        if (size_t eq = arg.find('='); eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        const OptionSpec* spec = FindSpec(name);
        if (!spec) return Failure("unknown option " + Quoted(name));
        // The set keeps the table's name rather than the typed text, so "-h --help" counts as a
        // repeat just as "--level=1 --level 2" does.
        if (!seen.insert(spec->name).second) return Failure(std::string(spec->name) + " is given more than once");

        std::string_view value;
        if (spec->takesValue) {
            // "--level --headless" reports a missing value instead of swallowing the next option.
            // A single dash is let through, so "--level -5" takes "-5" and gets the more helpful
            // range error.
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < args.size() && !std::string_view(args[i + 1]).starts_with("--")) {
                // Moving i forward keeps the loop from reading the value again as an option.
                value = args[++i];
            } else {
                return Failure(std::string(spec->name) + " needs a value");
            }
            // Catches "--level=" as well as an empty next argument, so the apply functions that
            // use a value do not have to handle an empty one.
            if (value.empty()) return Failure(std::string(spec->name) + " needs a value");
        } else if (inlineValue) {
            // A flag such as "--headless=0" is an error, because ignoring the value would switch
            // on what the user meant to switch off.
            return Failure(std::string(spec->name) + " takes no value");
        }
        if (std::string error = spec->apply(options, value); !error.empty()) return Failure(error);
    }
    if (std::string error = CheckCombination(options); !error.empty()) return Failure(error);
    return {options, {}};
}

// This text is written by hand and not built from the table: a new option needs a row in Specs and
// a line here, and the level limit has to follow kMaxLevel.
std::string CommandLine::Usage() {
    return "usage: hexpop [options]\n"
           "  --level N          start level N (1..3300) directly\n"
           "  --scene NAME       start in scene NAME instead of Loading\n"
           "  --headless         no window and no audio; fixed time step, as fast as possible\n"
           "  --offscreen        render into memory instead of a window\n"
           "  --window WxH       window size in pixels, e.g. 720x1280\n"
           "  --autoplay         a bot plays through the real input path\n"
           "  --seed S           random seed (0..4294967295)\n"
           "  --data-dir DIR     folder of the settings store (default: the per-user data folder)\n"
           "  --frames N         stop after N frames\n"
           "  --screenshot FILE  write the last frame as PNG (not with --headless)\n"
           "  --report json      one JSON line per turn and a final result line on stdout\n"
           "  --report-board     with --report json: each turn line also carries the whole board\n"
           "  --record FILE      write the replay of the level played to FILE\n"
           "  --replay FILE      play the replay in FILE (its level, seed and screen size)\n"
           "  --editor N         open the level editor on level N (a new level if it has no file)\n"
           "  --level-file FILE  play the level in FILE (the profile is not touched)\n"
           "  --colour-blind     mark every bubble colour with its own shape for this run\n"
           "  --help             show this help\n";
}

std::string CommandLine::FormatError(std::string_view error) { return "hexpop: " + std::string(error) + "\n" + Usage(); }

}  // namespace engine
