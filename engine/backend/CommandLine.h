#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

// The program's options; unset optionals mean "not given".
struct CommandLineOptions {
    std::optional<int> level;  // 1..3300
    bool headless = false;
    bool offscreen = false;
    bool autoplay = false;
    std::optional<uint32_t> seed;
    std::optional<std::filesystem::path> dataDir;
    std::optional<int> frames;  // > 0
    std::optional<std::filesystem::path> screenshot;
    bool reportJson = false;
    bool reportBoard = false;  // each report line also carries the whole board
    std::optional<std::filesystem::path> record;  // write the replay of the level played here
    std::optional<std::filesystem::path> replay;  // play this replay
    std::optional<std::string> scene;
    std::optional<WindowSize> window;
    bool colourBlind = false;
    std::optional<int> editor;                       // open the level editor on this level
    std::optional<std::filesystem::path> levelFile;  // play this level file instead of a shipped level  // the colour marks for this run, whatever the profile says
    bool help = false;
};

struct CommandLineResult {
    std::optional<CommandLineOptions> options;  // set when the command line is valid
    std::string error;                          // otherwise, what is wrong
    bool Ok() const { return options.has_value(); }
};

// Parses and checks the command line. Options take their value as the next argument or
// after '=' ("--level 7", "--level=7"); a value may not start with "--" unless given
// with '='. Never throws.
class CommandLine {
public:
    static constexpr int kMaxLevel = 3300;
    static constexpr int kMaxWindowSide = 16384;
    // Exit status for a command line that cannot be used.
    static constexpr int kUsageExitCode = 2;

    static CommandLineResult Parse(int argc, const char* const argv[]);  // argv[0] is the program
    static CommandLineResult Parse(const std::vector<std::string>& args);  // arguments only

    static std::string Usage();
    // "hexpop: <error>" followed by the usage, ready for stderr.
    static std::string FormatError(std::string_view error);
};

}  // namespace engine
