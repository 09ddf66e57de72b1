/*
 * Feeds argument lists to the command line parser and compares the parsed options or the exact
 * error text. Two tables carry the bulk: ValidCase rows pair a line with a check on its options,
 * and InvalidCase rows pair one with its message. Both loops join the arguments into a trace, so a
 * failure names the line that caused it. The last tests cover the argc/argv form, which skips the
 * program name, and the text shown to the user on an error.
 */
#include "engine/backend/CommandLine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
using engine::CommandLine;
using engine::CommandLineOptions;
using engine::WindowSize;
using Args = std::vector<std::string>;

// One accepted line. The check runs only after parsing has succeeded, so it can read the options
// directly.
struct ValidCase {
    Args args;
    std::function<void(const CommandLineOptions&)> check;
};

TEST(CommandLine, ValidLines) {
    // The rows cover both spellings of a value, '--level=1' and '--level 3300', and the ends of
    // the number ranges: level 1 and 3300, seed 0 and 4294967295 (2^32 - 1), and the lowest frame
    // count, 1. Window sizes accept 'x' or 'X' between the sides.
    const ValidCase cases[] = {
        {{},
         [](const CommandLineOptions& o) {
             // An empty line must leave these values unset, not merely zero, so that a caller can
             // tell a given '--seed 0' from no seed at all.
             EXPECT_FALSE(o.level || o.seed || o.dataDir || o.frames || o.screenshot || o.scene || o.window);
             EXPECT_FALSE(o.headless || o.offscreen || o.autoplay || o.reportJson || o.help);
         }},
        {{"--headless", "--frames", "600", "--seed", "42", "--level", "7", "--report", "json"},
         [](const CommandLineOptions& o) {
             EXPECT_TRUE(o.headless);
             EXPECT_EQ(o.frames, 600);
             EXPECT_EQ(o.seed, 42u);
             EXPECT_EQ(o.level, 7);
             EXPECT_TRUE(o.reportJson);
         }},
        {{"--level=1"}, [](const CommandLineOptions& o) { EXPECT_EQ(o.level, 1); }},
        {{"--level", "3300"}, [](const CommandLineOptions& o) { EXPECT_EQ(o.level, 3300); }},
        {{"--seed", "0"}, [](const CommandLineOptions& o) { EXPECT_EQ(o.seed, 0u); }},
        {{"--seed", "4294967295"}, [](const CommandLineOptions& o) { EXPECT_EQ(o.seed, 4294967295u); }},
        {{"--frames", "1"}, [](const CommandLineOptions& o) { EXPECT_EQ(o.frames, 1); }},
        {{"--offscreen", "--screenshot", "out/last.png", "--window", "720x1280"},
         [](const CommandLineOptions& o) {
             EXPECT_TRUE(o.offscreen);
             EXPECT_EQ(o.screenshot, std::filesystem::path("out/last.png"));
             // The extra parentheses keep the macro from splitting its arguments at the comma
             // inside the braces.
             EXPECT_EQ(o.window, (WindowSize{720, 1280}));
         }},
        {{"--screenshot", "shot.png"}, [](const CommandLineOptions& o) { EXPECT_TRUE(o.screenshot); }},
        {{"--window=640X960"}, [](const CommandLineOptions& o) { EXPECT_EQ(o.window, (WindowSize{640, 960})); }},
        {{"--data-dir", "/tmp/some dir", "--autoplay", "--scene", "SelectLevel"},
         [](const CommandLineOptions& o) {
             EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/some dir"));
             EXPECT_TRUE(o.autoplay);
             EXPECT_EQ(o.scene, "SelectLevel");
         }},
        // A folder whose name looks like an option can still be given with '='.
        {{"--data-dir=--odd"}, [](const CommandLineOptions& o) { EXPECT_EQ(o.dataDir, std::filesystem::path("--odd")); }},
        {{"--headless", "--replay", "r.json", "--record", "again.json", "--report", "json", "--report-board"},
         [](const CommandLineOptions& o) {
             // Replaying and recording may share a line as long as the two files differ; the same
             // name for both is an error.
             EXPECT_EQ(o.replay, std::filesystem::path("r.json"));
             EXPECT_EQ(o.record, std::filesystem::path("again.json"));
             // Accepted because '--report json' is on the same line; without it the option is
             // refused.
             EXPECT_TRUE(o.reportBoard);
         }},
        {{"--no-ads"}, [](const CommandLineOptions& o) { EXPECT_TRUE(o.noAds); }},
        {{"--config", "tuning.json", "--analytics-endpoint", "https://stats.example.org/events"},
         [](const CommandLineOptions& o) {
             // The same option takes a file name here and an http address in the next row.
             EXPECT_EQ(o.config, "tuning.json");
             EXPECT_EQ(o.analyticsEndpoint, "https://stats.example.org/events");
         }},
        {{"--config=http://127.0.0.1:8080/config.json"},
         [](const CommandLineOptions& o) { EXPECT_EQ(o.config, "http://127.0.0.1:8080/config.json"); }},
        {{"--help"}, [](const CommandLineOptions& o) { EXPECT_TRUE(o.help); }},
        {{"-h"}, [](const CommandLineOptions& o) { EXPECT_TRUE(o.help); }},
    };
    for (const ValidCase& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        auto result = CommandLine::Parse(c.args);
        // A failed parse must end the test here, because the check below dereferences the options.
        ASSERT_TRUE(result.Ok()) << result.error;
        EXPECT_TRUE(result.error.empty());
        c.check(*result.options);
    }
}

// One refused line. Matching the complete message means that a change of wording, range or quoting
// has to be made in this table too.
struct InvalidCase {
    Args args;
    std::string error;  // the whole message
};

TEST(CommandLine, InvalidLinesSayWhatIsWrong) {
    // A following word that starts with two dashes is not taken as a value, so '--level
    // --headless' lacks one, while '-5' is taken and fails the range. Numbers must be plain
    // digits: a sign, a leading space, a hex prefix or a fraction is refused, and a value too
    // large for the integer type must fail rather than wrap. For --window, '0x10' reads as width 0
    // and height 10. The last rows hold options that are valid alone but clash with or depend on
    // others.
    const InvalidCase cases[] = {
        {{"--levels", "3"}, "unknown option '--levels'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--"}, "unknown option '--'"},
        {{"level"}, "unexpected argument 'level'"},
        {{"--headless", "7"}, "unexpected argument '7'"},
        {{"--level"}, "--level needs a value"},
        {{"--level", "--headless"}, "--level needs a value"},
        {{"--level="}, "--level needs a value"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--scene", ""}, "--scene needs a value"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--level", "0"}, "--level must be a whole number from 1 to 3300, got '0'"},
        {{"--level", "3301"}, "--level must be a whole number from 1 to 3300, got '3301'"},
        {{"--level", "-5"}, "--level must be a whole number from 1 to 3300, got '-5'"},
        {{"--level", "7a"}, "--level must be a whole number from 1 to 3300, got '7a'"},
        {{"--level", "+7"}, "--level must be a whole number from 1 to 3300, got '+7'"},
        {{"--level", " 7"}, "--level must be a whole number from 1 to 3300, got ' 7'"},
        {{"--level", "99999999999999999999"},
         "--level must be a whole number from 1 to 3300, got '99999999999999999999'"},
        {{"--seed", "4294967296"}, "--seed must be a whole number from 0 to 4294967295, got '4294967296'"},
        {{"--seed", "-1"}, "--seed must be a whole number from 0 to 4294967295, got '-1'"},
        {{"--seed", "0x10"}, "--seed must be a whole number from 0 to 4294967295, got '0x10'"},
        {{"--frames", "0"}, "--frames must be a whole number from 1 to 2147483647, got '0'"},
        {{"--frames", "2.5"}, "--frames must be a whole number from 1 to 2147483647, got '2.5'"},
        {{"--report", "xml"}, "--report supports only 'json', got 'xml'"},
        {{"--report", "JSON"}, "--report supports only 'json', got 'JSON'"},
        {{"--window", "720"}, "--window must be WIDTHxHEIGHT with each side from 1 to 16384, got '720'"},
        {{"--window", "0x10"}, "--window must be WIDTHxHEIGHT with each side from 1 to 16384, got '0x10'"},
        {{"--window", "10x"}, "--window must be WIDTHxHEIGHT with each side from 1 to 16384, got '10x'"},
        {{"--window", "10x20x30"}, "--window must be WIDTHxHEIGHT with each side from 1 to 16384, got '10x20x30'"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--config", "file:///etc/passwd"}, "--config takes a file or an http:// or https:// address, got 'file:///etc/passwd'"},
        {{"--config", "https:///x"}, "--config takes a file or an http:// or https:// address, got 'https:///x'"},
        {{"--analytics-endpoint", "stats.example.org"},
         "--analytics-endpoint takes an http:// or https:// address, got 'stats.example.org'"},
        {{"--analytics-endpoint", "ftp://stats.example.org"},
         "--analytics-endpoint takes an http:// or https:// address, got 'ftp://stats.example.org'"},
        {{"--level", "3", "--level", "4"}, "--level is given more than once"},
        {{"--headless", "--offscreen"}, "--headless and --offscreen cannot be used together"},
        {{"--screenshot", "a.png", "--headless"}, "--screenshot needs rendering and cannot be used with --headless"},
        {{"--report-board"}, "--report-board needs --report json"},
        {{"--replay", "r.json", "--autoplay"}, "--replay and --autoplay cannot be used together"},
        {{"--replay", "r.json", "--scene", "Home"}, "--replay plays a level and cannot be used with --scene"},
        {{"--replay", "r.json", "--record", "r.json"}, "--record cannot write over the file given to --replay"},
    };
    for (const InvalidCase& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        auto result = CommandLine::Parse(c.args);
        EXPECT_FALSE(result.Ok());
        EXPECT_EQ(result.error, c.error);
    }
}

TEST(CommandLine, ArgvSkipsTheProgramName) {
    // The count of 4 leaves out the closing null. Were the program name not skipped, it would be
    // refused as an unexpected argument, just as 'level' is above.
    const char* argv[] = {"hexpop", "--headless", "--frames", "3", nullptr};
    auto result = CommandLine::Parse(4, argv);
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_TRUE(result.options->headless);
    EXPECT_EQ(result.options->frames, 3);
}

TEST(CommandLine, ErrorMessageNamesTheProgramAndShowsUsage) {
    std::string text = CommandLine::FormatError("--level needs a value");
    // The message gets a program prefix and a line of its own, and the whole usage text must be in
    // the output as well.
    EXPECT_TRUE(text.starts_with("hexpop: --level needs a value\n")) << text;
    EXPECT_NE(text.find(CommandLine::Usage()), std::string::npos);
    for (const char* option : {"--level", "--headless", "--offscreen", "--autoplay", "--seed", "--data-dir", "--frames",
                               "--screenshot", "--report", "--scene", "--window", "--help"}) {
        EXPECT_NE(CommandLine::Usage().find(option), std::string::npos) << option;
    }
    // By shell convention, 2 marks wrong usage.
    EXPECT_EQ(CommandLine::kUsageExitCode, 2);
}

}  // namespace
