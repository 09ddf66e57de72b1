/*
 * Creates the component on a new object for four levels in turn and reads its effects back from
 * the game state, the target frame rate, the captured log and the play counter. These are global,
 * so each round first resets them and then sets a state and a frame rate that the component has to
 * change. The round ends by destroying the object, after which the static instance must be null.
 */
#include <gtest/gtest.h>

#include "board/ObjectInstanceManager.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "foundation/GameState.h"
#include "foundation/PlayerData.h"
#include "services/Analytics.h"
#include "tests/engine/core/CoreTestSupport.h"
#include "tests/foundation/FoundationTestSupport.h"

using namespace hexpop;

namespace {

TEST(ObjectInstanceManager, MarksTheLevelAsWaitingAsksForSixtyFramesAndRecordsTheStart) {
    struct Case {
        int level;
        bool perLevelEvent;
        const char* name;
    };
    // The cases sit on both sides of a limit: 255 still logs an event of its own, 256 does not.
    for (Case c : {Case{7, true, "level_007"}, Case{255, true, "level_255"}, Case{256, false, "level_256"},
                   Case{1234, false, "level_1234"}}) {
        coretest::RuntimeReset reset;
        foundationtest::FreshGame fresh;
        Analytics::Reset();
        PlayerData::SetCurrentLevel(c.level);
        GameState::SetState(State::Home);
        engine::Time::SetTargetFrameRate(30);
        foundationtest::LogCapture log;
        auto* registry = engine::Object::Create("Registry")->AddComponent<ObjectInstanceManager>();
        EXPECT_EQ(ObjectInstanceManager::instance, registry);
        EXPECT_EQ(GameState::GetState(), State::Waiting);
        EXPECT_EQ(engine::Time::targetFrameRate(), 60);
        EXPECT_EQ(log.Contains("Analytics: game_scene_play_" + Analytics::ThreeDigits(c.level)), c.perLevelEvent)
            << c.level;
        EXPECT_TRUE(log.Contains("Analytics: game_scene_play level=" + std::to_string(c.level)));
        EXPECT_TRUE(log.Contains(std::string("Analytics: game_scene_level level_name=") + c.name));
        EXPECT_EQ(Analytics::countPlay, 1);
        engine::Object::Destroy(&registry->gameObject());
        engine::Runtime::RunFrames(1);
        EXPECT_EQ(ObjectInstanceManager::instance, nullptr);
    }
}

}  // namespace
