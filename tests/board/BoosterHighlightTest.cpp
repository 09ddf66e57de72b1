// The in-board boosters: what each highlights while aimed is exactly what it clears
// when fired, on a small board of colours, shells, a flash and a time poison.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/boosters/BoosterPrefab.h"
#include "board/boosters/BoosterSelection.h"
#include "bubble/SpecialPrefabs.h"
#include "engine/core/SceneManager.h"
#include "foundation/GameDefine.h"
#include "tests/board/BoardTestSupport.h"

namespace {

using boardtest::BoardScene;
using hexpop::Bubble;
using hexpop::BubbleColor;
using hexpop::BubbleType;
using hexpop::GameController;
using hexpop::Vec2;
using hexpop::BulletType;

// Row 0:  R R B B R G B R G B R
// Row 1:   B R I G R B I G F B      (I ice, F flash)
// Row 2:  G R B B R G R . T         (T time poison, two rows tall)
// Row 3:   . . B . . . . T T
struct BoosterBoard : BoardScene {
    BoosterBoard() {
        Build("board_boosters", [this](GameController&) {
            auto& templates = engine::SceneManager::TemplateScene();
            pool->listInputObj = hexpop::BoosterPrefab::PoolSetUps(templates);
            for (const auto& setUp : hexpop::SpecialPrefabs::PoolSetUps(templates)) pool->listInputObj.push_back(setUp);
        });
    }

    // Every bubble now carrying a spinning border.
    std::set<Bubble*> Bordered() const {
        std::set<Bubble*> out;
        for (int r = 0; r < board->row; ++r) {
            for (int c = 0; c < board->col; ++c) {
                if (Bubble* b = At(r, c); b && !b->borderRotate.empty()) out.insert(b);
            }
        }
        return out;
    }

    std::set<std::pair<int, int>> Cells(const std::vector<Bubble*>& list) const {
        std::set<std::pair<int, int>> out;
        for (Bubble* b : list) out.insert({b->row, b->col});
        return out;
    }

    // Fires the loaded booster as the launcher does and waits for the turn to end.
    // Returns the main cells of the bubbles the booster itself cleared (what falls
    // afterwards is the turn's business).
    std::set<std::pair<int, int>> Fire(BulletType type, Vec2 cell) {
        std::set<std::pair<int, int>> cleared;
        board->onBoosterCleared = [&](BulletType fired, const std::vector<Vec2>& cells) {
            EXPECT_EQ(fired, type);
            for (Vec2 c : cells) cleared.insert({c.R, c.C});
        };
        board->ResetSelectedBubbles();
        hexpop::GameState::SetState(hexpop::StateIngame::Wait);
        board->InsertBullet(type, cell, Normal(BubbleColor::Red), {0, 1}, {});
        EXPECT_GT(RunUntilFree(), 0) << "the booster's turn never ended";
        board->onBoosterCleared = nullptr;
        return cleared;
    }

    std::set<std::pair<int, int>> Occupied() const {
        std::set<std::pair<int, int>> out;
        for (int r = 0; r < board->row; ++r) {
            for (int c = 0; c < board->col; ++c) {
                if (At(r, c)) out.insert({r, c});
            }
        }
        return out;
    }
};

struct HighlightCase {
    const char* name;
    BulletType booster;
    Vec2 target;  // the bubble the predicted path hits
    std::set<std::pair<int, int>> expected;
};

// Where cleared cells of multi-cell bubbles show up, the main cell stands for them.
const HighlightCase kCases[] = {
    {"RainbowOnRedTakesEveryRed", BulletType::Rainbow, {0, 0},
     {{0, 0}, {0, 1}, {0, 4}, {0, 7}, {0, 10}, {1, 1}, {1, 4}, {2, 1}, {2, 4}, {2, 6}}},
    {"RainbowOnIceTakesEveryIce", BulletType::Rainbow, {1, 2}, {{1, 2}, {1, 6}}},
    {"RainbowOnFlashTakesItAlone", BulletType::Rainbow, {1, 8}, {{1, 8}}},
    {"LightningTakesTheWholeRow", BulletType::Lightning, {1, 3},
     {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9}}},
};

class BoosterHighlight : public ::testing::TestWithParam<HighlightCase> {};

TEST_P(BoosterHighlight, ClearsExactlyWhatItHighlighted) {
    const HighlightCase& c = GetParam();
    BoosterBoard scene;
    GameController& board = *scene.board;
    Bubble* target = scene.At(c.target.R, c.target.C);
    ASSERT_NE(target, nullptr) << scene.Picture();
    const Vec2 landing{3, 0};
    if (c.booster == BulletType::Rainbow) board.SetSelectedRainBow(landing, {}, target);
    if (c.booster == BulletType::Lightning) board.SetSelectedLightning(landing, {}, target);
    const std::vector<Bubble*>& list =
        c.booster == BulletType::Rainbow ? board.listBubblesRainbow : board.listBubblesLightning;

    EXPECT_EQ(scene.Cells(list), c.expected) << scene.Picture();
    std::set<Bubble*> listed(list.begin(), list.end());
    EXPECT_EQ(scene.Bordered(), listed);
    EXPECT_EQ(scene.Fire(c.booster, landing), c.expected) << scene.Picture();
    EXPECT_TRUE(scene.Bordered().empty());
}

INSTANTIATE_TEST_SUITE_P(Boosters, BoosterHighlight, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoosterHighlightRules, AimingFromOneRedToAnotherKeepsTheHighlight) {
    BoosterBoard scene;
    GameController& board = *scene.board;
    board.SetSelectedRainBow({3, 0}, {}, scene.At(0, 0));
    ASSERT_FALSE(scene.At(0, 0)->borderRotate.empty());
    engine::Object* border = scene.At(0, 0)->borderRotate.front();
    board.SetSelectedRainBow({3, 0}, {}, scene.At(0, 4));
    EXPECT_EQ(board.currSelectedBubble, scene.At(0, 0));
    ASSERT_EQ(scene.At(0, 0)->borderRotate.size(), 1u);
    EXPECT_EQ(scene.At(0, 0)->borderRotate.front(), border) << "the highlight was rebuilt";
    // A blue target is another set.
    board.SetSelectedRainBow({3, 0}, {}, scene.At(0, 2));
    EXPECT_EQ(board.currSelectedBubble, scene.At(0, 2));
    EXPECT_TRUE(scene.At(0, 0)->borderRotate.empty());
}

TEST(BoosterHighlightRules, LightningOnATimePoisonTakesTheRowBeneathIt) {
    BoosterBoard scene;
    Bubble* poison = scene.At(2, 8);
    ASSERT_NE(poison, nullptr);
    ASSERT_EQ(poison->type, BubbleType::TimePoison) << scene.Picture();
    scene.board->SetSelectedLightning({4, 0}, {}, poison);
    const std::vector<Bubble*>& row = scene.board->listBubblesLightning;
    EXPECT_EQ(row, (std::vector<Bubble*>{scene.At(3, 2), poison})) << scene.Picture();
    // Its own lower cells are in that row; a bubble drawn on several cells has no border.
    EXPECT_TRUE(poison->borderRotate.empty());
    EXPECT_EQ(scene.Fire(BulletType::Lightning, {4, 0}), (std::set<std::pair<int, int>>{{3, 2}, {2, 8}}));
}

TEST(BoosterHighlightRules, TheNearestBubbleAroundTheLandingCellIsTheTarget) {
    BoosterBoard scene;
    // The path ended in the free cell (2, 7) without touching: the end point lies nearest
    // the red at (2, 6).
    const engine::Vector2 end = scene.board->GetWorldPos(2, 7) + engine::Vector2{-0.3f, 0.0f};
    EXPECT_EQ(hexpop::booster_selection::NearestAround(*scene.board, {2, 7}, end), scene.At(2, 6));
    EXPECT_EQ(hexpop::booster_selection::NearestAround(*scene.board, {8, 5}, end), nullptr);
}

TEST(BoosterHighlightRules, AWaterBallClearsTheBubblesItsSweepCollected) {
    BoosterBoard scene;
    std::vector<Bubble*> swept{scene.At(2, 4), scene.At(1, 4), scene.At(0, 4)};
    scene.board->SetSelectedWaterBall({3, 4}, {}, swept, {0, 1});
    EXPECT_EQ(scene.Bordered(), std::set<Bubble*>(swept.begin(), swept.end()));
    EXPECT_EQ(scene.Fire(BulletType::WaterBall, {3, 4}), (std::set<std::pair<int, int>>{{2, 4}, {1, 4}, {0, 4}}));
}

// A booster aimed at nothing (an empty row, no bubble of its colour) still ends the turn.
TEST(BoosterHighlightRules, ABoosterFiredAtNothingEndsTheTurnNormally) {
    for (BulletType type : {BulletType::Rainbow, BulletType::WaterBall, BulletType::Lightning}) {
        BoosterBoard scene;
        const auto before = scene.Occupied();
        EXPECT_TRUE(scene.Fire(type, {6, 5}).empty());
        EXPECT_EQ(scene.Occupied(), before);
        EXPECT_EQ(std::count(scene.calls.begin(), scene.calls.end(), std::string("TurnDone")), 1);
    }
}

TEST(BoosterHighlightRules, OnlyTheRainbowCountsAsASuccessfulShot) {
    BoosterBoard scene;
    hexpop::GameDefine::NUMBER_SUCCESS = 4;
    scene.board->SetSelectedRainBow({3, 0}, {}, scene.At(0, 0));
    scene.Fire(BulletType::Rainbow, {3, 0});
    EXPECT_TRUE(scene.board->fireSpecial);
    EXPECT_EQ(hexpop::GameDefine::NUMBER_SUCCESS, 0);
}

}  // namespace
