/*
 * Checks the colour marks on bubbles at three levels: the mark component on each bubble, the
 * pixels of a rendered frame, and the stored setting behind them. The fixture loads a level with
 * all seven colours and draws it into an offscreen frame, where the middle of a plain bubble tells
 * whether a mark was painted. A run override wins over the stored setting, so tests set or clear
 * it before drawing and the fixture clears it at the end.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <set>

#include "board/GameController.h"
#include "bubble/Bubble.h"
#include "bubble/ColourSymbol.h"
#include "engine/backend/offscreen/OffscreenBackend.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/MemoryPrefsStore.h"
#include "engine/storage/Prefs.h"
#include "presentation/ColourBlindMode.h"
#include "ui/UIPopupController.h"
#include "ui/UIPopupSettings.h"
#include "engine/ui/Button.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

using hexpop::Bubble;
using hexpop::BubbleColor;
using hexpop::ColourBlindMode;
using scenetest::MainGameScene;

struct Pixel {
    int r, g, b;
    // The limit sits below 255 so that a mark softened by filtering or blending still counts as
    // white.
    bool White() const { return r > 225 && g > 225 && b > 225; }
};

// Reads one pixel of the frame at a camera screen point. The point must lie inside the frame, as x
// and y index the pixels directly. In a frame 1280 high, screen y 0 is the bottom row, 1279.
Pixel At(const SDL_Surface* frame, engine::Vector3 screen) {
    int x = static_cast<int>(screen.x), y = frame->h - 1 - static_cast<int>(screen.y);  // screen y grows upwards
    // The pitch is in bytes and may include padding, so the row is found by bytes before it is
    // read as 32-bit pixels.
    const auto* row = static_cast<const uint8_t*>(frame->pixels) + y * frame->pitch;
    uint32_t argb = reinterpret_cast<const uint32_t*>(row)[x];
    // Each channel is shifted down and masked to 8 bits: 0xFF204060 gives r 32, g 64, b 96.
    return {static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF), static_cast<int>(argb & 0xFF)};
}

std::vector<Bubble*> BoardBubbles() {
    std::vector<Bubble*> out;
    for (const auto& row : MainGameScene::Board()->grid) {
        for (Bubble* b : row) {
            // Empty cells are null, and bubbles switched off are not drawn, so neither can be
            // expected to show a mark.
            if (b && b->gameObject().activeInHierarchy()) out.push_back(b);
        }
    }
    return out;
}

struct ColourBlindSceneTest : ::testing::Test {
    MainGameScene scene;
    std::unique_ptr<engine::OffscreenBackend> screen = engine::OffscreenBackend::Create(720, 1280);
    // The override is static and would otherwise reach into the next test.
    ~ColourBlindSceneTest() override { ColourBlindMode::OverrideForRun(std::nullopt); }

    // The seven colours as move bubbles (top row), buddies and plain bubbles (third row, clear
    // of the notice a test profile shows at the top), drawn once the level is on.
    const SDL_Surface* Draw() {
        scene.Load("seven_colours");
        EXPECT_GE(MainGameScene::RunUntilIngame(), 0);
        engine::Runtime::RunFrames(30);
        engine::RenderSystem::RenderFrame(*screen);
        return screen->frame();
    }
};

// Every bubble drawn in a colour wears that colour's mark, and the mark is really in the
// picture: the middle of each plain bubble is white with the setting on and coloured
// without it.
TEST_F(ColourBlindSceneTest, EveryColourOnTheBoardCarriesItsOwnMark) {
    // Set before the level loads, so the bubbles come up with their marks already showing.
    ColourBlindMode::OverrideForRun(true);
    const SDL_Surface* frame = Draw();
    auto* camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    std::set<std::string> marksSeen;
    int plainChecked = 0;
    for (Bubble* b : BoardBubbles()) {
        auto* mark = b->render->gameObject().GetComponent<hexpop::ColourSymbol>();
        ASSERT_TRUE(mark);
        ASSERT_TRUE(mark->Showing()) << "bubble at " << b->row << "," << b->col;
        std::string expected = ColourBlindMode::SymbolSprite(b->bData.color);
        EXPECT_EQ(mark->symbol->sprite()->name(), expected);
        marksSeen.insert(expected);
        // Only plain bubbles have their pixels sampled; for the other kinds the component check
        // above has to do.
        if (b->type == hexpop::BubbleType::Normal) {
            EXPECT_TRUE(At(frame, camera->WorldToScreenPoint(b->render->transform().position())).White())
                << "no mark drawn on " << expected;
            ++plainChecked;
        }
    }
    // The set drops duplicates, so two colours sharing a mark would leave fewer than 7. The plain
    // count below makes sure the pixel check really ran for each colour.
    EXPECT_EQ(marksSeen.size(), 7u) << "seven colours, seven different marks";
    EXPECT_EQ(plainChecked, 7);

    // The shot and the next shot are marked too.
    auto* gun = scenetest::Finger::Gun();
    for (engine::SpriteRenderer* shot : {scenetest::Finger::Loaded()->bulletRender, gun->bulletPreload->bulletRender}) {
        auto* mark = shot->gameObject().GetComponent<hexpop::ColourSymbol>();
        ASSERT_TRUE(mark);
        EXPECT_TRUE(mark->Showing());
    }
}

TEST_F(ColourBlindSceneTest, WithTheSettingOffNoMarkIsDrawnAndSwitchingItOnShowsThemAtOnce) {
    ColourBlindMode::OverrideForRun(false);
    const SDL_Surface* frame = Draw();
    auto* camera = engine::Camera::main();
    for (Bubble* b : BoardBubbles()) {
        auto* mark = b->render->gameObject().GetComponent<hexpop::ColourSymbol>();
        EXPECT_FALSE(mark->Showing());
        if (b->type == hexpop::BubbleType::Normal) {
            EXPECT_FALSE(At(frame, camera->WorldToScreenPoint(b->render->transform().position())).White());
        }
    }
    // No reload follows: bubbles already on the board must pick up the change within a single
    // frame.
    ColourBlindMode::OverrideForRun(true);
    engine::Runtime::RunFrames(1);
    for (Bubble* b : BoardBubbles()) EXPECT_TRUE(b->render->gameObject().GetComponent<hexpop::ColourSymbol>()->Showing());
}

// The pause popup's switch turns the marks on for the board at once and keeps the choice.
TEST_F(ColourBlindSceneTest, ThePausePopupSwitchTurnsTheMarksOnAndStoresIt) {
    // An override would hide the stored choice, so it is cleared first; storing false then gives
    // the click a known state to flip.
    ColourBlindMode::OverrideForRun(std::nullopt);
    ColourBlindMode::SetEnabled(false);
    Draw();
    auto* popups = MainGameScene::Find<hexpop::UIPopupController>();
    ASSERT_TRUE(popups);
    popups->DoShowPopup(hexpop::UIPopupController::Settings);
    // Lets the popup finish opening before its button is used.
    engine::Runtime::RunFrames(60);
    auto* settings = popups->GetPopup<hexpop::UIPopupSettings>(hexpop::UIPopupController::Settings);
    ASSERT_TRUE(settings && settings->colourMarksBtn);
    // Calls the click handler directly, so the test does not depend on where the button sits on
    // screen.
    settings->colourMarksBtn->OnPointerClick();
    engine::Runtime::RunFrames(1);
    EXPECT_TRUE(ColourBlindMode::Enabled());
    EXPECT_EQ(engine::Prefs::GetInt(ColourBlindMode::kKey), 1);
    for (Bubble* b : BoardBubbles()) EXPECT_TRUE(b->render->gameObject().GetComponent<hexpop::ColourSymbol>()->Showing());
    ColourBlindMode::SetEnabled(false);
}

TEST(ColourBlindMode, TheSettingIsStoredInTheProfileAndOffByDefault) {
    // A fresh store in memory has no saved value, so the next check reads the true default and not
    // what an earlier test left.
    engine::Prefs::Use(std::make_unique<engine::MemoryPrefsStore>());
    ColourBlindMode::OverrideForRun(std::nullopt);
    EXPECT_FALSE(ColourBlindMode::Enabled());
    ColourBlindMode::SetEnabled(true);
    EXPECT_EQ(engine::Prefs::GetInt(ColourBlindMode::kKey), 1);
    EXPECT_TRUE(ColourBlindMode::Enabled());
    ColourBlindMode::OverrideForRun(false);
    EXPECT_FALSE(ColourBlindMode::Enabled()) << "the command line wins for its run";
    EXPECT_EQ(engine::Prefs::GetInt(ColourBlindMode::kKey), 1) << "and does not touch the profile";
    ColourBlindMode::OverrideForRun(std::nullopt);
    ColourBlindMode::SetEnabled(false);
}

// The colour is the text after the last underscore, with any extension dropped:
// "bubble_two_color_purple.png" gives purple. In "bubble_gold_2" the last word is "2", which names
// no colour, so the result is empty. An empty name is accepted too.
TEST(ColourBlindMode, ReadsTheColourFromTheLastWordOfASpriteName) {
    struct Case {
        const char* name;
        std::optional<BubbleColor> colour;
    };
    for (const Case& c : {Case{"Sprites/Bubbles/bubble_red", BubbleColor::Red},
                          Case{"Sprites/Bubbles/bubble_add_step5_brown", BubbleColor::Brown},
                          Case{"Sprites/Bubbles/bubble_two_color_purple.png", BubbleColor::Purple},
                          Case{"Sprites/Bubbles/bubble_bomb", std::nullopt},
                          Case{"Sprites/Bubbles/bubble_gold_2", std::nullopt},
                          Case{"Sprites/Launcher/aim_dot", std::nullopt}, Case{"", std::nullopt}}) {
        EXPECT_EQ(ColourBlindMode::ColourOfSprite(c.name), c.colour) << c.name;
    }
}

}  // namespace
