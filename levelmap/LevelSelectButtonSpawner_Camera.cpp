// Where the map opens, the avatar, and the unlock animation after a new level was won.
#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/PlayerData.h"
#include "levelmap/LevelSelectButton.h"
#include "levelmap/LevelSelectButtonSpawner.h"
#include "levelmap/LevelSelectController.h"
#include "levelmap/MapCloudEffect.h"

namespace hexpop {

// Computed from the database, so it works for levels that have no button now. An entry at y 50
// with scale 0.5 and offset 0 lands at 25; z is not scaled. An unknown level gives the bare
// offset.
engine::Vector3 LevelSelectButtonSpawner::LevelWorldPosition(int levelID) const {
    const LevelSelectData* entry = database.Find(levelID);
    if (!entry) return {buttonOffet.x, buttonOffet.y, 0};
    const engine::Vector3 scale = scrollAreaRoot ? scrollAreaRoot->localScale() : engine::Vector3{1, 1, 1};
    return {buttonOffet.x + entry->position.x * scale.x, buttonOffet.y + entry->position.y * scale.y, entry->position.z};
}

void LevelSelectButtonSpawner::PlaceAvatarOn(int level) {
    if (!avatar) return;
    // A move still running would pull the avatar away from the position set next.
    engine::TweenManager::Kill(avatar);
    avatar->SetPosition(LevelWorldPosition(level) + avatarOffset);
}

void LevelSelectButtonSpawner::MoveCameraToRecentLevel() {
    int target = 0;
    // FIRST_OPEN is false until the map has opened once. That first time goes to the next level to
    // play, later ones to the last selected level, where -1 stands for none.
    if (!GameManager::FIRST_OPEN) {
        GameManager::FIRST_OPEN = true;
        target = std::min(PlayerData::BestLevelFinish() + 1, GameDefine::MAX_LEVEL);
    } else {
        target = LastSelectedLevel;
        if (target == -1) target = std::max(1, std::min(PlayerData::BestLevelFinish(), database.LastLevel()));
    }
    // A profile ahead of the shipped levels opens where the levels end.
    target = std::clamp(target, 1, std::max(1, LastPlayableLevel()));
    MoveCameraToLevel(target, true);
}

// Places the camera, then either starts the unlock sequence or just sets the avatar on the next
// level. The sequence runs on in coroutines after this returns.
void LevelSelectButtonSpawner::MoveCameraToLevel(int levelID, bool isMoveCamera) {
    const float o = OrthoHalfHeight();
    const engine::Vector3 destination = LevelWorldPosition(levelID);
    const bool startsChapter = IsFirstLevelOfChapter(levelID);
    if (isMoveCamera && mapCamera) {
        float y = std::max(destination.y, buttonOffet.y - o);
        // Starts lower when a new chapter opens; UnlockNewLevel later moves the camera up by 5.
        if (GameManager::NEXT_LEVEL && startsChapter) y -= 6.0f;
        if (LevelSelectController::Instance) {
            LevelSelectController::Instance->SetPosition(0, y);
        } else {
            engine::Vector3 p = mapCamera->transform().position();
            mapCamera->transform().SetPosition({0, y, p.z});
        }
        if (GameManager::NEXT_LEVEL && uiCamera) {
            const engine::Vector3 cam = mapCamera->transform().position();
            uiCamera->SetPosition({cam.x, cam.y, uiCamera->position().z});
        }
    }
    const int current = PlayerData::CurrentLevel();
    if (GameManager::NEXT_LEVEL && PlayerData::BestLevelFinish() < current) {
        // Must run while NEXT_LEVEL is still set, so that new buttons for the won level and the
        // one after it are drawn with their reward and unlock pending.
        UpdateLevelButtons();
        const int wonLevel = current - 1;
        PlaceAvatarOn(wonLevel);
        // Makes IsPopupOrAnimShowing true, which blocks taps until UnlockNewLevel ends.
        avatarMoving = true;
        if (startsChapter && effectClouds) {
            effectClouds->gameObject().SetActive(true);
            engine::Vector3 p = effectClouds->transform().position();
            effectClouds->transform().SetPosition({p.x, CalculateChapterY(maxChapterCount - 1) + 9.5f, p.z});
        }
        auto unlock = [this, current, startsChapter] { StartCoroutine(UnlockNewLevel(current, startsChapter)); };
        // The won level's button may be out of view. The unlock then starts at once, since
        // otherwise avatarMoving would never be cleared.
        if (LevelSelectButton* won = GetActiveButtonByID(wonLevel)) {
            won->ShowCrownEffect(effectClouds, startsChapter, unlock);
        } else {
            unlock();
        }
    } else {
        PlaceAvatarOn(std::clamp(std::min(PlayerData::BestLevelFinish() + 1, GameDefine::MAX_LEVEL), 1,
                                 std::max(1, LastPlayableLevel())));
    }
    GameManager::NEXT_LEVEL = false;
    if (PlayerData::retryOnLose) {
        // Cleared first, so a lost level is offered again only once.
        PlayerData::retryOnLose = false;
        OpenLevel(current, true, false);
    }
}

// Opens the new level's button, walks the avatar there and asks for the level's popup. The avatar
// sets off 0.85 seconds after the start, or at 0.5 + 0.85 = 1.35 when a chapter opens, and walks
// for 0.65.
engine::Routine LevelSelectButtonSpawner::UnlockNewLevel(int newLevel, bool startsChapter) {
    // RefreshDisplay below draws the level as Next only when this is false; otherwise the button
    // would stay locked.
    GameManager::NEXT_LEVEL = false;
    float unlockAt = 0.0f;
    float avatarAt = 0.35f;
    if (startsChapter) {
        if (mapCamera) {
            engine::Transform& cam = mapCamera->transform();
            engine::Tweens::LocalMoveY(cam, cam.localPosition().y + 5.0f, 0.5f);
        }
        unlockAt = 0.5f;
        avatarAt = 0.85f;
    }
    if (unlockAt > 0) co_await engine::WaitSeconds(unlockAt);
    engine::Object* effect = nullptr;
    // If the button is out of view, only its effect and redraw are skipped; the sound, the avatar
    // and the popup still follow.
    if (LevelSelectButton* button = GetActiveButtonByID(newLevel)) {
        if (unlockLevelEffect) {
            effect = engine::Object::Instantiate(*unlockLevelEffect, button->transform().position());
        }
        button->RefreshDisplay(newLevel, GetGameMode(newLevel));
    }
    Play(TypeAudio::Eff_UIMapUnlockLevel);
    co_await engine::WaitSeconds(avatarAt - unlockAt + 0.5f);
    if (avatar) {
        engine::Tweens::Move(*avatar, LevelWorldPosition(newLevel) + avatarOffset, 0.65f)->SetEase(engine::Ease::InOutQuad);
    }
    co_await engine::WaitSeconds(0.65f);
    LastSelectedLevel = QueuedLevel;
    OpenLevel(PlayerData::CurrentLevel(), true, false);
    // Released after OpenLevel, so no tap can slip in before the level has been asked for.
    avatarMoving = false;
    if (effect) engine::Object::Destroy(effect);
}

}  // namespace hexpop
