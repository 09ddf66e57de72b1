/*
 * Checks the replay text format in both directions: Format writes a replay that Parse must read
 * back, and hand-written JSON goes through Parse alone. Parse answers with an optional replay and
 * an error text, so the tests assert the replay before they dereference it. Round trips compare
 * whole replays, while faulty inputs are compared with exact messages, so a changed wording must
 * be changed here too.
 */
#include <gtest/gtest.h>

#include "autoplay/ReplayFormat.h"

namespace {

using autoplay::Replay;
using autoplay::ReplayAction;
using autoplay::ReplayFormat;

TEST(ReplayFormat, AWrittenReplayReadsBackExactlyToTheLastBitOfEveryAim) {
    Replay replay;
    replay.level = 12;
    // The largest 32-bit unsigned value, which is also the highest seed the parser accepts; a pass
    // through a signed int would change it.
    replay.seed = 4294967295u;
    replay.screenWidth = 1080;
    replay.screenHeight = 1920;
    ReplayAction shot;
    shot.aim = 63.434948822922010;
    shot.frame = 240;
    ReplayAction swap;
    swap.type = ReplayAction::Type::Swap;
    swap.frame = 301;
    ReplayAction nearlyLeft;
    // The closest double below 170: with fewer than 17 significant digits it would be written as
    // 170 and the equality below would fail.
    nearlyLeft.aim = 169.99999999999997;  // no frame: as soon as the game takes input
    replay.actions = {shot, swap, nearlyLeft};
    const std::string text = ReplayFormat::Format(replay);
    auto parsed = ReplayFormat::Parse(text);
    ASSERT_TRUE(parsed.replay) << parsed.error << "\n" << text;
    EXPECT_EQ(*parsed.replay, replay);
    // One action per line, so a person can read and edit it.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5) << text;
}

// Pins the defaults a short file relies on: a missing seed stays empty instead of becoming 0, and
// a missing screen reads as 720 by 1280.
TEST(ReplayFormat, AHandWrittenReplayNeedsOnlyVersionLevelAndActions) {
    auto parsed = ReplayFormat::Parse(R"({"version": 1, "level": 4, "actions": [
        {"type": "shot", "aim": 90}, {"type": "swap"}, {"type": "shot", "aim": 45.5, "frame": null}]})");
    ASSERT_TRUE(parsed.replay) << parsed.error;
    const Replay& r = *parsed.replay;
    EXPECT_EQ(r.level, 4);
    EXPECT_FALSE(r.seed);
    EXPECT_EQ(r.screenWidth, 720);
    EXPECT_EQ(r.screenHeight, 1280);
    ASSERT_EQ(r.actions.size(), 3u);
    EXPECT_EQ(r.actions[0].aim, 90.0);
    EXPECT_EQ(r.actions[1].type, ReplayAction::Type::Swap);
    EXPECT_EQ(r.actions[2].aim, 45.5);
    // The third action spells out a null frame and the others leave it out; both forms mean that
    // no frame is set.
    for (const auto& a : r.actions) EXPECT_FALSE(a.frame);
}

// Limits are probed just past their end, such as level 3301 against 3300. Actions are counted from
// 1 in the messages, so a swap followed by a shot at 180.0001 degrees is refused as action 2.
TEST(ReplayFormat, EveryFaultIsNamedAndNothingIsTakenFromAFaultyFile) {
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"  \n", "the file is empty"},
        {"{", "the file is not JSON"},
        {"\"replay\"", "the file must hold one JSON object"},
        {R"({"version": "1", "level": 4, "actions": []})", "version \"1\" is not supported (this game reads version 1)"},
        {R"({"version": 1, "level": 4.5, "actions": []})", "\"level\" must be a whole number from 1 to 3300"},
        {R"({"version": 1, "level": 3301, "actions": []})", "\"level\" must be a whole number from 1 to 3300"},
        {R"({"version": 1, "level": 4, "seed": -1, "actions": []})",
         "\"seed\" must be a whole number from 0 to 4294967295"},
        {R"({"version": 1, "level": 4, "actions": {}})", "\"actions\" must be a list of actions"},
        {R"({"version": 1, "level": 4, "actions": [7]})", "action 1 must be a JSON object"},
        {R"({"version": 1, "level": 4, "actions": [{"aim": 90}]})",
         "action 1 needs a \"type\" of \"shot\", \"swap\" or \"booster\""},
        {R"({"version": 1, "level": 4, "actions": [{"type": "shot", "aim": true}]})",
         "action 1: the aim must be a number of degrees, got true"},
        {R"({"version": 1, "level": 4, "actions": [{"type": "swap"}, {"type": "shot", "aim": 180.0001}]})",
         "action 2: the aim must be from 0 to 180 degrees, got 180.0001"},
        {R"({"version": 1, "level": 4, "actions": [{"type": "swap", "frame": 2147483648}]})",
         "action 1: the frame must be a whole number from 0 to 2147483647"},
        {R"({"version": 1, "level": 4, "actions": [{"type": "shot"}]})", "action 1 is a shot without an \"aim\""},
        {R"({"version": 1, "level": 4, "actions": [{"type": "hammer"}]})",
         "action 1 has the unknown type \"hammer\" (known: \"shot\", \"swap\", \"booster\")"},
        {R"({"version": 1, "level": 4, "actions": [{"type": "swap", "frame": 90}, {"type": "swap", "frame": 30}]})",
         "action 2: frame 30 comes before the frame 90 of an earlier action"},
        {R"({"version": 1, "level": 4, "screen": {"width": 720}, "actions": [{"type": "swap"}]})",
         "the screen's width and height must be a whole number from 1 to 16384"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = ReplayFormat::Parse(c.text);
        // Valid parts before the fault don't survive: the swap at frame 90 is fine by itself, yet
        // the later frame 30 leaves no replay at all.
        EXPECT_FALSE(parsed.replay);
        EXPECT_EQ(parsed.error, c.error);
    }
}

TEST(ReplayFormat, ABoosterTapReadsBackWithItsFrame) {
    Replay replay;
    replay.level = 9;
    // The booster's aim must stay at the default of 90: it is not written, so another value here
    // would be lost and the replays would differ.
    replay.actions = {{ReplayAction::Type::Shot, 80.5, 40}, {ReplayAction::Type::Booster, 90.0, 200},
                      {ReplayAction::Type::Shot, 100.0, 260}};
    const std::string text = ReplayFormat::Format(replay);
    EXPECT_NE(text.find(R"({"type":"booster","frame":200})"), std::string::npos) << text;
    auto parsed = ReplayFormat::Parse(text);
    ASSERT_TRUE(parsed.replay) << parsed.error;
    EXPECT_EQ(*parsed.replay, replay);
}

// The value is quoted as JSON and cut after 40 characters: the opening quote and 39 of the 200
// letters, then three dots.
TEST(ReplayFormat, AFaultyValueIsShownCutShort) {
    const std::string longText(200, 'x');
    auto parsed = ReplayFormat::Parse(R"({"version": 1, "level": 4, "actions": [{"type": "shot", "aim": ")" + longText +
                                      R"("}]})");
    EXPECT_EQ(parsed.error, "action 1: the aim must be a number of degrees, got \"" + std::string(39, 'x') + "...");
}

// Both ends are included, as whole numbers and as decimals. The file format is wider than the
// launcher, which takes 10 to 170 degrees.
TEST(ReplayFormat, TheEdgesOfTheAimAreValid) {
    for (const char* aim : {"0", "180", "0.0", "180.0"}) {
        auto parsed = ReplayFormat::Parse(std::string(R"({"version": 1, "level": 1, "actions": [{"type": "shot", "aim": )") +
                                          aim + "}]}");
        EXPECT_TRUE(parsed.replay) << aim << ": " << parsed.error;
    }
}

}  // namespace
