// Every file of tests/fixtures/kinds/ is one case: a tiny level, the shots fired at it,
// the board expected afterwards and, when given, the turn steps the board reported and
// the sizes of kind lists. A new kind rule gets a new file here, not a new test.
//
// To write a new case, give it "about", "level" and "shots", run
//   HEXPOP_UPDATE_KIND_FIXTURES=1 build/release/bin/hexpop_tests --gtest_filter='KindFixtures*'
// and check what it wrote into "board" (and "steps", "counters" and "moves", when the file
// has those keys) by hand. "counters" maps cells ("row,col") to the counter on the bubble
// there (bData.valueBad); "moves" is the move counter at the end.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "board/kinds/KindTable.h"
#include "engine/core/Runtime.h"
#include "foundation/EnumNames.h"
#include "foundation/GameDefine.h"
#include "tests/board/BoardTestSupport.h"
#include "tests/board/kinds/KindBoardText.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

fs::path FixtureFolder() { return fs::path(HEXPOP_FIXTURES) / "kinds"; }

std::vector<std::string> FixtureNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(FixtureFolder())) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The list a kind or item name stands for ("Gold", "Frog").
std::optional<hexpop::KindList> ListNamed(const std::string& name) {
    if (auto type = hexpop::ParseBubbleType(name)) return hexpop::KindOf(*type).list;
    if (auto item = hexpop::ParseItemType(name)) return hexpop::ItemKindOf(*item).list;
    return std::nullopt;
}

// The counters the fixture asks about, cell by cell ("row,col" -> bData.valueBad; -1 for an empty cell).
json CountersOf(const hexpop::GameController& board, const json& asked) {
    json counters = json::object();
    for (const auto& [cell, value] : asked.items()) {
        int r = -1;
        int c = -1;
        if (std::sscanf(cell.c_str(), "%d,%d", &r, &c) != 2) continue;
        const hexpop::Bubble* b = board.At(r, c);
        counters[cell] = b ? static_cast<int>(b->bData.valueBad) : -1;
    }
    return counters;
}

class KindFixtures : public ::testing::TestWithParam<std::string> {};

TEST_P(KindFixtures, PlayTheirShotsToTheBoardTheyExpect) {
    const fs::path file = FixtureFolder() / (GetParam() + ".json");
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    json fixture = json::parse(in, nullptr, false);
    ASSERT_FALSE(fixture.is_discarded()) << file << " is not JSON";
    ASSERT_TRUE(fixture.contains("level") && fixture.contains("shots")) << file;
    SCOPED_TRACE(fixture.value("about", GetParam()));

    boardtest::BoardScene scene;
    const std::string levelText = fixture["level"].dump();
    std::string error;
    scene.Build(GetParam(), [&](hexpop::GameController& board) {
        board.levelSource = [levelText](int, std::string* why) {
            return hexpop::MapLoader::ParseMap(levelText, "kind fixture", why);
        };
    });
    ASSERT_TRUE(scene.board->levelLoaded()) << scene.board->loadError();
    scene.calls.clear();

    for (const json& shot : fixture["shots"]) {
        const auto colour = hexpop::ParseBubbleColor(shot.value("color", ""));
        ASSERT_TRUE(colour) << shot.dump();
        scene.Shoot({shot.value("row", 0), shot.value("col", 0)}, *colour);
        ASSERT_GT(scene.RunUntilFree(), 0) << "the turn of " << shot.dump() << " never ended";
        engine::Runtime::RunFrames(60);  // late bursts, falls and the end of the board settle
    }

    const std::vector<std::string> board = Lines(kindtest::KindBoardText(*scene.board));
    if (std::getenv("HEXPOP_UPDATE_KIND_FIXTURES")) {
        fixture["board"] = board;
        if (fixture.contains("steps")) fixture["steps"] = scene.calls;
        if (fixture.contains("counters")) fixture["counters"] = CountersOf(*scene.board, fixture["counters"]);
        if (fixture.contains("moves")) fixture["moves"] = hexpop::GameDefine::NUMBER_SHOTS;
        std::ofstream(file) << fixture.dump(2) << "\n";
        GTEST_SKIP() << "rewrote " << file;
    }

    ASSERT_TRUE(fixture.contains("board")) << file << " has no expected board";
    EXPECT_EQ(board, fixture["board"].get<std::vector<std::string>>()) << kindtest::KindBoardText(*scene.board);
    if (fixture.contains("steps")) {
        EXPECT_EQ(scene.calls, fixture["steps"].get<std::vector<std::string>>());
    }
    if (fixture.contains("counters")) {
        EXPECT_EQ(CountersOf(*scene.board, fixture["counters"]), fixture["counters"]);
    }
    if (fixture.contains("moves")) {
        EXPECT_EQ(hexpop::GameDefine::NUMBER_SHOTS, fixture["moves"].get<int>());
    }
    if (!fixture.contains("lists")) return;
    for (const auto& [name, size] : fixture["lists"].items()) {
        const auto list = ListNamed(name);
        ASSERT_TRUE(list) << "no kind or item named " << name;
        EXPECT_EQ(scene.board->BubblesOf(*list).size(), size.get<std::size_t>()) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Folder, KindFixtures, ::testing::ValuesIn(FixtureNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
