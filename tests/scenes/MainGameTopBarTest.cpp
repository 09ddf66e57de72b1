// The top bar of the shipped level scene: where the authored layout puts the goal, the
// count, the level number and the score, and what they show as a turn is played.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/SceneSettings.h"
#include "tests/scenes/SceneTestSupport.h"
#include "ui/UITopController.h"

namespace {

using scenetest::Finger;
using scenetest::MainGameScene;

engine::Object* Named(const std::string& name) { return engine::Object::Find(name); }

std::string TextOf(const std::string& name) {
    engine::Object* o = Named(name);
    auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<no " + name + ">";
}

TEST(MainGameTopBar, ShowsTheGoalTheLevelAndTheScoreWhereTheSceneAuthorsThem) {
    MainGameScene scene;
    const hexpop::SceneSettings authored = hexpop::SceneSettings::Load("Scenes/MainGame");
    ASSERT_TRUE(authored.loaded());
    scene.Load("three_match", 12);
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);

    const struct {
        const char* element;
        const char* key;
    } layout[] = {{"Goal", "ui.topBar.goalPosition"},
                  {"GoalCount", "ui.topBar.countPosition"},
                  {"LevelNumber", "ui.topBar.levelPosition"},
                  {"Score", "ui.topBar.scorePosition"}};
    for (const auto& l : layout) {
        engine::Object* o = Named(l.element);
        ASSERT_TRUE(o) << l.element;
        const engine::Vector2 at = o->GetComponent<engine::RectTransform>()->anchoredPosition();
        const engine::Vector2 want = authored.Vec2(l.key, {-999, -999});
        EXPECT_NEAR(at.x, want.x, 0.01f) << l.element;
        EXPECT_NEAR(at.y, want.y, 0.01f) << l.element;
    }

    // A clear-the-board level: the goal is the cells left, the clear icon shows.
    auto* top = hexpop::UITopController::Instance;
    ASSERT_TRUE(top);
    EXPECT_EQ(TextOf("GoalCount"), std::to_string(MainGameScene::Board()->GetRemainBubbleCount()));
    EXPECT_EQ(TextOf("LevelNumber"), "Level 12");
    EXPECT_EQ(TextOf("Score"), "0");
    auto* icon = Named("Goal")->GetComponent<engine::Image>();
    ASSERT_TRUE(icon && icon->sprite());

    // Three blues burst: 10 points each plus 2 for the streak of one successful shot, and
    // the count drops at once.
    const int before = MainGameScene::Board()->GetRemainBubbleCount();
    Finger finger;
    auto aim = Finger::AimFor({0, 2});
    ASSERT_TRUE(aim);
    finger.ShootAt(aim->touch);
    ASSERT_GE(Finger::RunUntilTurnOver(), 0);
    EXPECT_EQ(hexpop::GameDefine::NUMBER_SUCCESS, 1);
    EXPECT_EQ(TextOf("Score"), "32");
    EXPECT_EQ(MainGameScene::Board()->currentScore, 32);
    EXPECT_EQ(TextOf("GoalCount"), std::to_string(before - 2));  // two of the three were on the board
}

}  // namespace
