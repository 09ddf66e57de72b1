/*
 * Publishes the level scene's registry and, on Awake, puts the game state back to its starting
 * values before reporting the level start. Get searches for a registry when none is published, and
 * its result can still be null, so callers check it.
 */
#include "board/ObjectInstanceManager.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "foundation/GameState.h"
#include "foundation/PlayerData.h"
#include "services/Analytics.h"

namespace hexpop {

void ObjectInstanceManager::Awake() {
    instance = this;
    engine::Time::SetTargetFrameRate(60);
    GameState::SetState(State::Waiting);
    // A level left in the middle of a turn must not hand its wait on to the next one.
    GameState::SetState(StateIngame::Free);
    SendLevelStartEvents(PlayerData::CurrentLevel());
}

void ObjectInstanceManager::OnDestroy() {
    // Another registry may have taken over already; its pointer must survive this one's
    // destruction.
    if (instance == this) instance = nullptr;
}

ObjectInstanceManager* ObjectInstanceManager::Get() {
    if (!instance) instance = engine::Object::FindObjectOfType<ObjectInstanceManager>(true);
    return instance;
}

void ObjectInstanceManager::SendLevelStartEvents(int level) {
    // Low levels get an event name of their own in addition to the two general events.
    if (level < Analytics::game_play_level_logevent_name_value) {
        Analytics::LogEvent("game_scene_play_" + Analytics::ThreeDigits(level));
    }
    Analytics::LogEvent("game_scene_play", "level", level);
    Analytics::LogEvent("game_scene_level", "level_name", Analytics::LevelName(level));
    ++Analytics::countPlay;
}

}  // namespace hexpop
