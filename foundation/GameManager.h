#pragma once
#include "foundation/GameEnums.h"

namespace hexpop {

// Flags and counters of play, process-wide. Only the two resets below clear them
// during a run; everything else keeps its value from one level to the next.
class GameManager {
public:
    GameManager() = delete;

    static inline ModeGame eMode = ModeGame::FreeTheBuddies;  // set by every level parse
    static inline int countTarget = 0;
    static inline int winNumberCount = 0;
    static inline int loseNumberCount = 0;  // losses in this level attempt; prices more moves
    static inline bool showRetryVideo = false;
    static inline bool showReFillVideo = false;
    static inline bool showRewardBoosterInGame = false;
    static inline bool NEXT_LEVEL = false;
    static inline bool HELP_GAME = false;
    static inline bool FIRST_OPEN = false;
    static inline bool UNLOCK_NEW_LEVEL = false;
    static inline bool FIRST_GAME_PLAY = true;

    static constexpr const char* SCENE_LOADING = "Loading";
    static constexpr const char* SCENE_HOME = "Home";
    static constexpr const char* SCENE_SELECTMAP = "SelectLevel";
    static constexpr const char* SCENE_MAINSCENE = "MainGame";

    // Once per level scene: the board clears what belongs to one level attempt.
    static void ResetData();
    // First step of level-scene creation: no rewarded video is pending any more.
    static void ResetVideoFlag();

    // Process-start values, for tests.
    static void Reset();
};

}  // namespace hexpop
