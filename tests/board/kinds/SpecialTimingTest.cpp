// When the specials' effects reach the board: each row names a kind fixture, a cell and
// the window (seconds after the shot arrived) in which that cell must empty. The waves
// of a chain are 0.1 s apart plus the extra delay of the specials before them; a Flash
// leads in for 0.25 s; lava and meteors take their flight times. The turn must not end
// before the last of them.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "foundation/EnumNames.h"
#include "foundation/GameState.h"
#include "tests/board/BoardTestSupport.h"

namespace {

namespace fs = std::filesystem;

struct Timing {
    const char* fixture;
    int row;
    int col;
    double earliest;
    double latest;
};

// Bomb beside the shot: at once after the landing resolution (0.1 s). The Fire it
// reaches is wave 1: the Bomb's 0.15 s, then 0.1 s; it burns (1, 4) in its second ring.
// The Flash in that ring is wave 3 after 0.3 s of delays: 0.1 + 0.3 + 0.3 = 0.7 s, its
// rockets 0.25 s later, one column per (0.5 - 0.25) / 6 s. A meteor leads in 0.35 s and
// flies two legs of at most 0.35 s and 0.75 s.
constexpr Timing kTimings[] = {
    {"bomb_blows_its_six_neighbours", 1, 3, 0.10, 0.15},
    {"chain_of_three_specials", 3, 4, 0.34, 0.40},
    {"chain_of_three_specials", 1, 4, 0.34, 0.40},
    {"chain_of_three_specials", 1, 2, 1.00, 1.07},
    {"chain_of_three_specials", 1, 0, 1.10, 1.17},
    {"flash_rockets_clear_its_row", 1, 2, 0.34, 0.40},
    {"flash_rockets_clear_its_row", 1, 9, 0.47, 0.55},
    {"fire_burns_two_rings", 1, 3, 0.10, 0.15},
    {"volcano_rains_on_the_shot_colour", 1, 0, 0.44, 0.90},
    {"volcano_rains_on_the_shot_colour", 2, 10, 0.70, 1.50},
    {"meteors_hit_three_bubbles", 0, 10, 0.80, 1.60},
    {"artist_paints_with_the_shot", 1, 4, 0.10, 0.15},
};

nlohmann::json Fixture(const std::string& name) {
    std::ifstream in(fs::path(HEXPOP_FIXTURES) / "kinds" / (name + ".json"));
    return nlohmann::json::parse(in);
}

struct Played {
    double clearedAt = -1.0;  // when the cell first stood empty (or changed kind)
    double freeAt = -1.0;     // when the turn had ended
};

void BuildFixture(boardtest::BoardScene& scene, const nlohmann::json& fixture, const std::string& name) {
    const std::string levelText = fixture["level"].dump();
    scene.Build(name, [&](hexpop::GameController& board) {
        board.levelSource = [levelText](int, std::string* why) {
            return hexpop::MapLoader::ParseMap(levelText, "timing fixture", why);
        };
    });
}

void FirstShot(boardtest::BoardScene& scene, const nlohmann::json& fixture) {
    const nlohmann::json& shot = fixture["shots"][0];
    scene.Shoot({shot["row"].get<int>(), shot["col"].get<int>()},
                *hexpop::ParseBubbleColor(shot["color"].get<std::string>()));
}

Played Play(const Timing& t) {
    const nlohmann::json fixture = Fixture(t.fixture);
    boardtest::BoardScene scene;
    BuildFixture(scene, fixture, t.fixture);
    const hexpop::Bubble* watched = scene.At(t.row, t.col);
    const hexpop::BubbleType kindBefore = watched ? watched->type : hexpop::BubbleType::None;
    const double start = engine::Time::unscaledTime();
    FirstShot(scene, fixture);
    Played played;
    for (int frame = 0; frame < 600 && (played.clearedAt < 0 || played.freeAt < 0); ++frame) {
        engine::Runtime::RunFrames(1);
        const double now = engine::Time::unscaledTime() - start;
        const hexpop::Bubble* b = scene.At(t.row, t.col);
        if (played.clearedAt < 0 && (b != watched || !b || b->type != kindBefore)) played.clearedAt = now;
        if (played.freeAt < 0 && hexpop::GameState::GetStateIngame() == hexpop::StateIngame::Free) played.freeAt = now;
    }
    return played;
}

class SpecialTiming : public ::testing::TestWithParam<Timing> {};

TEST_P(SpecialTiming, TheCellEmptiesInItsWaveAndTheTurnWaitsForIt) {
    const Timing& t = GetParam();
    const Played played = Play(t);
    ASSERT_GE(played.clearedAt, 0.0) << "the cell never emptied";
    EXPECT_GE(played.clearedAt, t.earliest);
    EXPECT_LE(played.clearedAt, t.latest);
    ASSERT_GE(played.freeAt, 0.0) << "the turn never ended";
    EXPECT_GE(played.freeAt, played.clearedAt) << "the turn ended before the effect reached the cell";
}

INSTANTIATE_TEST_SUITE_P(Table, SpecialTiming, ::testing::ValuesIn(kTimings), [](const auto& info) {
    return std::string(info.param.fixture) + "_" + std::to_string(info.param.row) + "_" +
           std::to_string(info.param.col);
});

// The level is left while the chain is still under way: the rockets, drops and meteors
// still in the air must die with the board, not call back into it (run under ASan).
class SpecialLeftMidway : public ::testing::TestWithParam<const char*> {};

TEST_P(SpecialLeftMidway, NothingCallsBackIntoTheGoneBoard) {
    const nlohmann::json fixture = Fixture(GetParam());
    boardtest::BoardScene scene;
    BuildFixture(scene, fixture, GetParam());
    FirstShot(scene, fixture);
    engine::Runtime::RunFrames(20);  // landed, the chain scheduled, the first effects flying
    engine::Object::Destroy(scene.boardObject);
    scene.board = nullptr;
    engine::Runtime::RunFrames(120);
    SUCCEED();
}

INSTANTIATE_TEST_SUITE_P(Chains, SpecialLeftMidway,
                         ::testing::Values("chain_of_three_specials", "volcano_rains_on_the_shot_colour",
                                           "meteors_hit_three_bubbles", "flash_rockets_clear_its_row",
                                           "cloud_beside_the_shot_takes_a_visible_colour"));

}  // namespace
