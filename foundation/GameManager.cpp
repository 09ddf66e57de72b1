/*
 * Clears the shared play flags in three scopes: one level attempt, the video flags alone, or
 * everything.
 */
#include "foundation/GameManager.h"

namespace hexpop {

// The mode, winNumberCount, the video flags and both FIRST_ flags are left alone, so they carry
// over into the next attempt.
void GameManager::ResetData() {
    countTarget = 0;
    loseNumberCount = 0;
    NEXT_LEVEL = false;
    HELP_GAME = false;
    UNLOCK_NEW_LEVEL = false;
}

void GameManager::ResetVideoFlag() {
    showRetryVideo = false;
    showReFillVideo = false;
    showRewardBoosterInGame = false;
}

void GameManager::Reset() {
    eMode = ModeGame::FreeTheBuddies;
    countTarget = 0;
    winNumberCount = 0;
    loseNumberCount = 0;
    showRetryVideo = false;
    showReFillVideo = false;
    showRewardBoosterInGame = false;
    NEXT_LEVEL = false;
    HELP_GAME = false;
    FIRST_OPEN = false;
    UNLOCK_NEW_LEVEL = false;
    FIRST_GAME_PLAY = true;
}

}  // namespace hexpop
