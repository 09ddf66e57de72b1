// Each special set off by a replayed shot in the real level scene (its authored values,
// pools and effects): the shot goes straight up beside it, and the turn's report says
// what left the board by the special's effect and what changed kind. One row per case.
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "autoplay/ReplaySession.h"
#include "autoplay/TurnReport.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

using nlohmann::json;

struct SpecialShot {
    const char* fixture;
    const char* effect;       // the "cleared.effect" of the turn
    const char* conversions;  // its "conversions" (kind and colour in each cell that changed)
};

// Straight-up shots land under column 5; each fixture puts its special above-left.
const SpecialShot kShots[] = {
    // The rockets take the nine other bubbles of the Flash's row; the shot hung from it and falls.
    {"special_flash",
     R"([{"color":"Blue","count":5,"kind":"Normal"},{"color":"Red","count":2,"kind":"Normal"},{"color":"Yellow","count":2,"kind":"Normal"},{"color":"None","count":1,"kind":"Flash"}])",
     R"([])"},
    // The six neighbours of the Bomb, the shot among them.
    {"special_bomb",
     R"([{"color":"Blue","count":1,"kind":"Normal"},{"color":"Red","count":1,"kind":"Normal"},{"color":"Green","count":2,"kind":"Normal"},{"color":"Pink","count":1,"kind":"Normal"},{"color":"None","count":1,"kind":"Bomb"}])",
     R"([])"},
    // The two rings around the Fire.
    {"special_fire",
     R"([{"color":"Blue","count":3,"kind":"Normal"},{"color":"Red","count":1,"kind":"Normal"},{"color":"Yellow","count":4,"kind":"Normal"},{"color":"Green","count":3,"kind":"Normal"},{"color":"Pink","count":1,"kind":"Normal"},{"color":"None","count":1,"kind":"Fire"}])",
     R"([])"},
    // Lava on every visible Yellow; the shot beside the Volcano bursts too.
    {"special_volcano",
     R"([{"color":"Yellow","count":7,"kind":"Normal"},{"color":"None","count":1,"kind":"Volcano"}])",
     R"([])"},
    // Three meteors, three random visible bubbles; the shot beside the Meteor bursts.
    {"special_meteor",
     R"([{"color":"Blue","count":2,"kind":"Normal"},{"color":"Green","count":1,"kind":"Normal"},{"color":"Pink","count":1,"kind":"Normal"},{"color":"None","count":1,"kind":"Meteor"}])",
     R"([])"},
    // The Artist and its plain neighbours take the shot's colour.
    {"special_artist",
     R"([])",
     R"([{"col":4,"from":{"color":"None","kind":"Artist"},"row":1,"to":{"color":"Pink","kind":"Normal"}},{"col":3,"from":{"color":"Blue","kind":"Normal"},"row":1,"to":{"color":"Pink","kind":"Normal"}},{"col":5,"from":{"color":"Red","kind":"Normal"},"row":1,"to":{"color":"Pink","kind":"Normal"}},{"col":4,"from":{"color":"Green","kind":"Normal"},"row":0,"to":{"color":"Pink","kind":"Normal"}},{"col":5,"from":{"color":"Green","kind":"Normal"},"row":0,"to":{"color":"Pink","kind":"Normal"}}])"},
    // The cloud takes the only colour in the visible rows, the shot's; two of a colour do not burst.
    {"special_cloud",
     R"([])",
     R"([{"col":4,"from":{"color":"None","kind":"Cloud"},"row":1,"to":{"color":"Pink","kind":"Normal"}}])"},
    // Bomb, then the Fire in its blast, then the Flash in the Fire's rings; what hung from the Flash's row falls.
    {"special_chain",
     R"([{"color":"Blue","count":6,"kind":"Normal"},{"color":"Red","count":5,"kind":"Normal"},{"color":"Yellow","count":5,"kind":"Normal"},{"color":"Green","count":3,"kind":"Normal"},{"color":"Pink","count":1,"kind":"Normal"},{"color":"None","count":1,"kind":"Flash"},{"color":"None","count":1,"kind":"Fire"},{"color":"None","count":1,"kind":"Bomb"}])",
     R"([])"},
};

std::vector<json> Lines(const std::string& text) {
    std::vector<json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
}

class SpecialShotsReplay : public ::testing::TestWithParam<SpecialShot> {
protected:
    scenetest::MainGameScene scene;
    std::ostringstream report;

    ~SpecialShotsReplay() override {
        autoplay::TurnReport::Disable();
        autoplay::ReplaySession::Reset();
    }

    json FirstTurn(const std::string& fixture) {
        autoplay::Replay replay;
        autoplay::ReplayAction up;
        up.aim = 90;
        replay.actions = {up};
        autoplay::ReplaySession::StartPlayback(replay);
        autoplay::TurnReport::Enable(report);
        scene.Load(fixture);
        scenetest::MainGameScene::RunUntil([] { return autoplay::ReplaySession::RanOut(); }, 3000);
        scenetest::MainGameScene::RunUntil([] { return autoplay::TurnReport::FinalWritten(); }, 10);
        const std::vector<json> lines = Lines(report.str());
        return lines.empty() ? json() : lines.front();
    }
};

TEST_P(SpecialShotsReplay, TheTurnReportsWhatTheSpecialDid) {
    const SpecialShot& shot = GetParam();
    const json turn = FirstTurn(shot.fixture);
    ASSERT_EQ(turn.value("type", ""), "turn") << report.str();
    EXPECT_EQ(turn["cleared"]["effect"], json::parse(shot.effect)) << turn.dump();
    EXPECT_EQ(turn["conversions"], json::parse(shot.conversions)) << turn.dump();
}

INSTANTIATE_TEST_SUITE_P(Table, SpecialShotsReplay, ::testing::ValuesIn(kShots),
                         [](const auto& info) { return std::string(info.param.fixture); });

}  // namespace
