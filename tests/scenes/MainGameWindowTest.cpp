#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "autoplay/ReplayFormat.h"
#include "autoplay/TurnReport.h"
#include "engine/resources/Resources.h"
#include "foundation/GameDefine.h"
#include "foundation/MapLoader.h"
#include "scenes/SceneSettings.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/helpers/ChildProcess.h"
#include "tests/helpers/TempDir.h"

namespace {

using engine::Vector2;

// The level of the window run: with this seed its first bubble is yellow and a shot just
// left of straight up settles under the bottom row, touching only blue bubbles.
constexpr int kLevel = 1;
constexpr const char* kSeed = "7";
// Window points: the screen (720 x 1280) sits 1:1 between bars left and right, so the
// window picture compares pixel for pixel with one rendered in memory.
constexpr const char* kWindowSize = "900x1280";

int R(uint32_t c) { return (c >> 16) & 0xff; }
int G(uint32_t c) { return (c >> 8) & 0xff; }
int B(uint32_t c) { return c & 0xff; }
bool White(uint32_t c) { return R(c) > 230 && G(c) > 230 && B(c) > 230; }

// Whether a pixel has the hue of a bubble colour (the glossy shading keeps it).
bool HasColour(uint32_t c, hexpop::BubbleColor colour) {
    switch (colour) {
        case hexpop::BubbleColor::Red: return R(c) > G(c) + 60 && R(c) > B(c) + 60;
        case hexpop::BubbleColor::Blue: return B(c) > R(c) + 60 && B(c) > G(c) + 20;
        case hexpop::BubbleColor::Yellow: return R(c) > 180 && G(c) > 120 && B(c) < 100;
        case hexpop::BubbleColor::Green: return G(c) > R(c) + 40 && G(c) > B(c) + 40;
        default: return false;
    }
}

// A picture of the level's screen of any size with its shape, read in screen pixels
// (rows from the top), and the board's cells placed as the game places them.
class LevelPicture {
public:
    explicit LevelPicture(const std::filesystem::path& file) : shot_(IMG_Load(file.string().c_str())) {
        if (shot_) k_ = shot_->w / 720.0f;
        auto s = hexpop::SceneSettings::Load("Scenes/MainGame");
        camera_ = s.Vec3("camera.position", {}).xy();
        pixelsPerUnit_ = 1280.0f / (2.0f * s.Float("camera.orthographicSize", 1.0f));
    }
    ~LevelPicture() {
        if (shot_) SDL_FreeSurface(shot_);
    }
    LevelPicture(const LevelPicture&) = delete;
    LevelPicture& operator=(const LevelPicture&) = delete;

    bool ok() const { return shot_ != nullptr; }
    SDL_Surface* surface() const { return shot_; }

    uint32_t Pixel(float x, float yFromTop) const {
        int px = std::clamp(static_cast<int>(x * k_), 0, shot_->w - 1);
        int py = std::clamp(static_cast<int>(yFromTop * k_), 0, shot_->h - 1);
        return rendertest::PixelAt(shot_, px, py);
    }
    // Cell centre on the screen (rows from the top) for a board whose top row is at `mapTop`.
    Vector2 Cell(int row, int col, float mapTop) const {
        float x = col + 0.5f + (row % 2 == 1 ? 0.5f : 0.0f);
        float y = mapTop - hexpop::GameDefine::BUBBLE_RADIUS * 1.7320509f * row;
        return {360 + (x - camera_.x) * pixelsPerUnit_, 640 - (y - camera_.y) * pixelsPerUnit_};
    }
    // Share of the pixels in a box (screen pixels, rows from the top) that pass a test.
    template <class F>
    float Share(Vector2 centre, float half, F&& test) const {
        int hits = 0, all = 0;
        for (float y = centre.y - half; y <= centre.y + half; y += 2)
            for (float x = centre.x - half; x <= centre.x + half; x += 2, ++all) hits += test(Pixel(x, y));
        return all ? static_cast<float>(hits) / all : 0.0f;
    }
    float bubbleRadius() const { return hexpop::GameDefine::BUBBLE_RADIUS * pixelsPerUnit_; }

private:
    SDL_Surface* shot_ = nullptr;
    float k_ = 1.0f;
    Vector2 camera_;
    float pixelsPerUnit_ = 1.0f;
};

// The real game in a window on a virtual display, drawn by each of the window's renderers
// (software, and OpenGL, which runs on the CPU here): a shot played with the mouse through
// xdotool lands on the board, and the counter shows one move less.
class MainGameWindowTest : public ::testing::TestWithParam<const char*> {};

TEST_P(MainGameWindowTest, AShotDraggedWithTheMouseLandsAndTakesOneMove) {
    std::string xvfb = test::FindOnPath("xvfb-run");
    if (xvfb.empty()) GTEST_SKIP() << "xvfb-run is not installed";
    if (test::FindOnPath("xdotool").empty()) GTEST_SKIP() << "xdotool is not installed";
    test::TempDir dir;

    std::string error;
    auto text = engine::Resources::LoadText(hexpop::MapLoader::LevelResourceName(kLevel));
    ASSERT_TRUE(text);
    auto level = hexpop::MapLoader::ParseMap(*text, "level_1", &error);
    ASSERT_TRUE(level) << error;
    ASSERT_EQ(hexpop::MapData::ModeFromLevelMode(level->levelMode), hexpop::ModeGame::FreeTheBuddies);
    // Buddy levels start the board at the screen's top line.
    const float mapTop = hexpop::GameDefine::SCREEN_TOP_BASE;

    // The board before any shot, rendered in memory from the same start.
    auto before = dir / "before.png";
    auto still = test::RunProgram("hexpop", {"--level", std::to_string(kLevel), "--seed", kSeed, "--offscreen",
                                             "--frames", "240", "--screenshot", before.string(), "--data-dir",
                                             (dir / "still").string()});
    ASSERT_EQ(still.exitCode, 0) << still.err;

    // The window run: pressed above the launcher, dragged to aim a little left of straight up
    // (screen pixels, y up), released. The game runs until the shooter closes it.
    auto after = dir / "after.png";
    auto run = test::RunExecutable(
        xvfb,
        {"-a", "-s", "-screen 0 1024x1600x24", std::string(HEXPOP_BIN_DIR) + "/window_shooter_main", "--press",
         "360,600", "--aim", "327,888", "--timeout", "90", "--", std::string(HEXPOP_BIN_DIR) + "/hexpop", "--level",
         std::to_string(kLevel), "--seed", kSeed, "--window", kWindowSize, "--report", "json",
         "--screenshot", after.string(), "--data-dir", (dir / "played").string()},
        // The X11 video driver leaves libdbus allocations behind at exit; not ours to free.
        {"ASAN_OPTIONS=detect_leaks=0", std::string("HEXPOP_RENDERER=") + GetParam()});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    std::optional<autoplay::TurnRecord> turn;
    std::stringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        if (auto t = autoplay::TurnReport::ParseTurn(line)) {
            EXPECT_FALSE(turn) << "more than one shot was played: " << line;
            turn = t;
        }
    }
    ASSERT_TRUE(turn) << "no turn reported\n" << run.out << run.err;
    ASSERT_TRUE(turn->landed);
    ASSERT_EQ(turn->burst, 0) << "the shot burst; the seed no longer gives the expected bubble";
    EXPECT_EQ(turn->movesLeft, level->stepsNum - 1);

    LevelPicture was(before), is(after);
    ASSERT_TRUE(was.ok());
    ASSERT_TRUE(is.ok()) << run.err;
    // The window's picture is the screen without the bars.
    ASSERT_EQ(is.surface()->w, 720);
    ASSERT_EQ(is.surface()->h, 1280);

    // The landing cell was sky and now shows the shot's colour.
    Vector2 cell = is.Cell(turn->row, turn->col, mapTop);
    const float half = is.bubbleRadius() * 0.5f;
    auto colour = [&](uint32_t c) { return HasColour(c, turn->color); };
    EXPECT_LT(was.Share(cell, half, colour), 0.1f) << "cell " << turn->row << "," << turn->col;
    EXPECT_GT(is.Share(cell, half, colour), 0.6f) << "cell " << turn->row << "," << turn->col;
    // A bubble that did not move (top-left) looks the same in both pictures, so the two
    // renders compare.
    Vector2 still00 = is.Cell(0, 0, mapTop);
    for (auto c : {hexpop::BubbleColor::Red, hexpop::BubbleColor::Blue, hexpop::BubbleColor::Yellow}) {
        auto test = [c](uint32_t p) { return HasColour(p, c); };
        EXPECT_NEAR(was.Share(still00, half, test), is.Share(still00, half, test), 0.15f);
    }

    // The counter beside the launcher: "12" before, "11" now. Its tens digit looks the same in
    // both pictures, its units digit does not.
    auto changed = [&](float x0, float x1) {
        int differ = 0, all = 0;
        for (float y = 1190; y <= 1226; y += 1)
            for (float x = x0; x <= x1; x += 1, ++all) differ += White(was.Pixel(x, y)) != White(is.Pixel(x, y));
        return static_cast<float>(differ) / all;
    };
    const float tens = changed(212, 236), units = changed(238, 264);
    EXPECT_LT(tens, 0.06f) << "units " << units;
    EXPECT_GT(units, 0.1f) << "tens " << tens;
}

INSTANTIATE_TEST_SUITE_P(Renderers, MainGameWindowTest, ::testing::Values("software", "gpu"),
                         [](const auto& info) { return std::string(info.param); });

// Plays a replay in a window on a virtual display, with the report, a screenshot of the last frame.
test::ProcessResult PlayInWindow(const std::string& xvfb, const std::filesystem::path& replay,
                                 const std::filesystem::path& screenshot) {
    return test::RunExecutable(xvfb,
                               {"-a", "-s", "-screen 0 1024x1600x24", std::string(HEXPOP_BIN_DIR) + "/hexpop",
                                "--replay", replay.string(), "--window", kWindowSize, "--report", "json",
                                "--screenshot", screenshot.string()},
                               {"ASAN_OPTIONS=detect_leaks=0", "SDL_AUDIODRIVER=dummy"});
}

// A hand-written replay played in the window: the scripted finger aims through the real
// input path, the shot shows where the report says, and the run stops when the replay
// runs out, with the same report as the same replay played headless.
TEST(MainGameWindowReplay, AReplayPlaysVisiblyInTheWindow) {
    std::string xvfb = test::FindOnPath("xvfb-run");
    if (xvfb.empty()) GTEST_SKIP() << "xvfb-run is not installed";
    test::TempDir dir;
    const auto replay = dir / "replay.json";
    std::ofstream(replay) << R"({"version": 1, "level": 1, "seed": 7, "actions": [{"type": "shot", "aim": 95}]})";

    auto headless = test::RunProgram("hexpop", {"--headless", "--replay", replay.string(), "--report", "json"});
    ASSERT_EQ(headless.exitCode, 0) << headless.err;
    auto after = dir / "after.png";
    auto run = PlayInWindow(xvfb, replay, after);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, headless.out);
    EXPECT_NE(run.out.find("\"result\":\"unfinished\""), std::string::npos) << run.out;

    std::optional<autoplay::TurnRecord> turn;
    std::stringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        if (auto t = autoplay::TurnReport::ParseTurn(line)) turn = t;
    }
    ASSERT_TRUE(turn && turn->landed) << run.out;
    ASSERT_EQ(turn->burst, 0) << "the shot burst; the seed no longer gives the expected bubble";
    LevelPicture is(after);
    ASSERT_TRUE(is.ok()) << run.err;
    const Vector2 cell = is.Cell(turn->row, turn->col, hexpop::GameDefine::SCREEN_TOP_BASE);
    auto colour = [&](uint32_t c) { return HasColour(c, turn->color); };
    EXPECT_GT(is.Share(cell, is.bubbleRadius() * 0.5f, colour), 0.6f) << "cell " << turn->row << "," << turn->col;
}

// A recorded game in the window keeps its frames: every action is taken at the frame it
// was recorded at, and the report is the headless one, line for line.
TEST(MainGameWindowReplay, ARecordedGamePlaysBackInTheWindowFrameForFrame) {
    std::string xvfb = test::FindOnPath("xvfb-run");
    if (xvfb.empty()) GTEST_SKIP() << "xvfb-run is not installed";
    test::TempDir dir;
    const auto recorded = dir / "recorded.json";
    auto bot = test::RunProgram("hexpop", {"--headless", "--level", "4", "--autoplay", "--seed", "9", "--record",
                                           recorded.string(), "--data-dir", (dir / "store").string()});
    ASSERT_EQ(bot.exitCode, 0) << bot.err;
    std::ifstream in(recorded);
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = autoplay::ReplayFormat::Parse(text.str());
    ASSERT_TRUE(parsed.replay) << parsed.error;
    ASSERT_GT(parsed.replay->actions.size(), 3u);
    parsed.replay->actions.resize(3);  // the replay runs out, so the window closes by itself
    const auto replay = dir / "replay.json";
    std::ofstream(replay) << autoplay::ReplayFormat::Format(*parsed.replay);

    auto headless = test::RunProgram("hexpop", {"--headless", "--replay", replay.string(), "--report", "json"});
    ASSERT_EQ(headless.exitCode, 0) << headless.err;
    auto run = PlayInWindow(xvfb, replay, dir / "after.png");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, headless.out);
    EXPECT_EQ(run.err.find("not taken"), std::string::npos) << run.err;
}

}  // namespace
