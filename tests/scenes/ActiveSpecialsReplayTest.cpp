// One replayed shot per kind that acts by itself, on a small fixture level: what the
// turn report says the turn cleared, and how the level stands afterwards.
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "autoplay/ReplaySession.h"
#include "autoplay/TurnReport.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

using scenetest::MainGameScene;

struct Case {
    const char* fixture;
    double aim;            // degrees, as a replay file writes it
    const char* cleared;   // the report's "cleared" of the turn
    const char* result;    // the final line's result
};

// The first turn's line and the final line of one replayed shot.
std::pair<nlohmann::json, nlohmann::json> PlayOneShot(const Case& c) {
    MainGameScene scene;
    std::ostringstream report;
    autoplay::Replay replay;
    autoplay::ReplayAction shot;
    shot.aim = c.aim;
    replay.actions = {shot};
    autoplay::ReplaySession::StartPlayback(replay);
    autoplay::TurnReport::Enable(report);
    scene.Load(c.fixture);
    MainGameScene::RunUntil([] { return autoplay::ReplaySession::RanOut() || autoplay::TurnReport::FinalWritten(); },
                            3000);
    MainGameScene::RunUntil([] { return autoplay::TurnReport::FinalWritten(); }, 600);
    autoplay::TurnReport::Disable();
    autoplay::ReplaySession::Reset();
    std::vector<nlohmann::json> lines;
    std::istringstream in(report.str());
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    if (lines.size() < 2) return {};
    return {lines.front(), lines.back()};
}

TEST(ActiveSpecialsReplay, EachKindsShotClearsWhatItShould) {
    const Case cases[] = {
        // The freed rocket buddy's missile fires the two reds; the only buddy freed wins.
        {"win_rocket_buddy", 100.725790,
         R"({"burst":[{"color":"Blue","count":2,"kind":"Normal"},{"color":"Red","count":2,"kind":"Normal"},)"
         R"({"color":"Blue","count":1,"kind":"RocketBuddy"}],"dropped":[],"effect":[]})",
         "won"},
        // The bell cat left hanging is collected as it leaves: the goal's only target.
        {"win_bell_cat", 100.725790,
         R"({"burst":[{"color":"Blue","count":3,"kind":"Normal"}],"dropped":[],)"
         R"("effect":[{"color":"None","count":1,"kind":"BellCat"}]})",
         "won"},
        // The star's bees take the three other reds on screen.
        {"star_bees", 109.366020,
         R"({"burst":[{"color":"Red","count":2,"kind":"Normal"},{"color":"Red","count":1,"kind":"Star"}],)"
         R"("dropped":[],"effect":[{"color":"Red","count":3,"kind":"Normal"}]})",
         "unfinished"},
        // The arrow shoots the three reds left of it.
        {"arrow_shot", 96.058087,
         R"({"burst":[{"color":"Blue","count":2,"kind":"Normal"},{"color":"Blue","count":1,"kind":"ArrowLeft"}],)"
         R"("dropped":[],"effect":[{"color":"Red","count":3,"kind":"Normal"}]})",
         "unfinished"},
        // A shot that matches nothing: the arrows only turn.
        {"arrow_turn", 105.194878, R"({"burst":[],"dropped":[],"effect":[]})", "unfinished"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const auto [turn, final] = PlayOneShot(c);
        ASSERT_FALSE(turn.is_null()) << "no report";
        EXPECT_EQ(turn["cleared"], nlohmann::json::parse(c.cleared));
        EXPECT_EQ(final["result"], c.result);
    }
}

}  // namespace
