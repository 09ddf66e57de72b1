#pragma once
#include <functional>

#include "engine/core/Vector.h"
#include "foundation/GameEnums.h"
#include "foundation/Vec2.h"
#include "presentation/TypeAudio.h"

namespace engine {
class Object;
}

namespace hexpop {

// What a very thin or notched screen asks of the board's layout (filled in by the
// camera fit of the level scene).
struct BoardScreenInfo {
    bool veryThin = false;
    float thinOffset = 0.0f;  // how far the camera fit lowered the view
    bool notch = false;
    float notchHeight = 0.0f;
};

// Everything the board asks of the rest of the level scene: the board scroller, the
// loaded shot, the launcher, the top bar, the popups, sound and the camera fit. The
// scene builder connects them; a link left empty does nothing (a board built on its
// own, as in tests, has no launcher or top bar), and the two queries fall back to
// "no scroll" and "a Normal shot is loaded". Connect them before the board's object
// becomes active: the board reads its level and fits the camera as it wakes.
struct BoardLinks {
    // ---- board scroller -------------------------------------------------------------
    std::function<float()> mapY;                     // current vertical scroll of the board
    std::function<void(int)> setSpaceMove;           // rows the scroller still has to move
    std::function<void(int)> addSpaceMove;           // ... changed by a number of rows
    std::function<void()> startFirstMove;            // the opening pan
    std::function<void()> moveMap;                   // scroll after a resolved turn
    std::function<bool()> isMapMoving;               // a scroll is animating
    std::function<void()> moveMapFollowingTarget;    // scroll after the climbing flying target
    std::function<void()> moveMapAfterTargetFlight;  // once it has landed: back down only

    // ---- loaded shot and launcher -----------------------------------------------------
    std::function<void(BubbleColor)> loadFirstShot;             // colour of the level's first shot (None: free)
    std::function<void(Vec2, engine::Vector2)> pushAroundCell;  // landing shake from a cell, along a direction
    std::function<void()> resetLoadedShotType;                  // the loaded shot becomes a Normal shot
    std::function<bool()> isLoadedShotNormal;                   // no booster is loaded
    std::function<void()> prepareNextShot;                      // the next bubble comes into the launcher
    std::function<void()> resetGunForEndGame;                   // the launcher stops taking aim
    std::function<void(int)> refillBoosterBar;
    std::function<engine::Vector2()> launchPoint;               // where the loaded bubble sits                  // booster bar charge after a booster shot

    // ---- top bar, popups, characters --------------------------------------------------
    std::function<void(int)> updateTargetCount;  // remaining cells (ClearAllBubbles), the target's row (HelpGhostBuddied)
    std::function<void(int, bool)> updateScore;                          // points of a turn, streak bonus or not
    std::function<void(engine::Object*, engine::Vector3)> collectTarget;  // a freed buddy flies to the goal
    std::function<void(engine::Object*, engine::Vector3)> collectBellCat;  // ... a bell cat, its own way
    std::function<void(bool)> gameOver;                                  // the level is lost (forced or not)
    std::function<void()> playLoseAnimations;                            // main and helper characters
    std::function<void()> showLosePopup;

    // ---- presentation -----------------------------------------------------------------
    std::function<void(TypeAudio)> playSound;
    std::function<void(bool)> targetFlySound;  // the flying target's looping sound on / off
    std::function<void()> stopMusic;
    std::function<void()> startLevelMusic;
    std::function<void()> showBGEffect;  // the board darkens while a booster acts
    std::function<void()> hideBGEffect;
    std::function<void(Vec2)> showNoMatchEffect;  // the mark on a shot that matched nothing
    std::function<void(BubbleType, BubbleColor, engine::Vector2)> showEffect;  // burst effect of a kind
    std::function<BoardScreenInfo()> screenInfo;
    std::function<void()> fitCamera;
    std::function<void(ModeGame, int)> setUpTheme;
    std::function<bool(int)> levelHasTutorial;
    std::function<void()> ensureSoundPlayer;
    std::function<void()> levelSceneReady;  // tells the scene loader the level is built
};

}  // namespace hexpop
