#pragma once
#include <array>
#include <vector>

#include "engine/core/Vector.h"

// What the victory sequence of UIInGameController refers to, and its authored values.
namespace engine {
class CanvasGroup;
class Image;
class Object;
class SkeletonAnimation;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace hexpop {

class CameraController;
class ChestFigure;
class GameController;
class GunController;
class TargetAnimController;
class ThemeManager;
class VictoryPipe;

// Times (seconds), distances (world units unless said otherwise) and positions of the
// victory sequence. The defaults are the shipped values; the scene settings ("victory")
// tune them.
struct VictoryTuning {
    // The pipe comes in.
    float panelFadeTime = 0.35f;
    float panelAlpha = 0.5f;
    float pipeFadeTime = 0.25f;
    float pipeScaleTime = 0.35f;
    float starsScaleTime = 0.35f;
    float stepWait = 0.25f;
    // The shots left fly into it.
    float fireInterval = 0.075f;
    float bubbleScale = 1.5f;
    float bubbleScaleTime = 0.3f;
    float bubbleFlyTime = 0.25f;
    float fillStep = 0.015f;  // of the whole pipe, per frame
    // ... and it leaves.
    float fullPipeWait = 0.5f;
    float pipeLeaveDelay = 0.35f;
    float pipeLeaveTime = 0.5f;
    float pipeLeaveX = 1500;  // interface units
    float afterPipeWait = 1.0f;
    float interstitialWait = 0.25f;
    // Levels past the one where interstitials begin before the celebration may be skipped.
    int skipFromLevelsAfterAds = 5;

    // The goal figures' win moment.
    engine::Vector2 targetRestPos{5.25f, 7.0f};  // where the flying target stops, board space
    float targetTurnTime = 0.35f;
    float targetMoveTime = 0.5f;
    float afterRescueWait = 0.5f;
    float chestOpenWait = 3.0f;
    float queenStageRise = 4.65f;
    float queenStageScale = 0.7f;
    float queenStageMoveTime = 0.5f;
    float queenStageWait = 1.5f;

    // The camera's travel and the celebration.
    float topBGFadeTime = 0.75f;
    float cameraRiseTime = 1.0f;
    float cameraRiseDelay = 0.5f;
    float sceneRevealDelay = 1.25f;
    float cameraDropTime = 1.5f;
    float cameraDropDelay = 0.5f;
    float cameraDropBelow = 2.25f;
    float birdsFlyTime = 3.0f;
    float birdsFlyDelay = 0.5f;
    float birdsTargetX = 9.0f;
    float winMusicFadeTime = 5.0f;
    engine::Vector3 ribbonTopPos{0, 29.75f, -0.05f};  // in the celebration's space
    engine::Vector3 ribbonBottomPos{0, 0.75f, -0.05f};
    engine::Vector3 clearModeAnimPos{-0.45f, 17.25f, 0};
    // How much higher the ribbon and the chest's scene stand per unit of a very thin
    // screen's offset (the bottom ribbon: on screens taller than twice their width, and on the rest).
    float ribbonTopThinRaise = 1.0f;
    float clearModeAnimThinRaise = 0.8f;
    float ribbonBottomThinRaiseTall = 1.0f;
    float ribbonBottomThinRaise = 0.5f;
};

}  // namespace hexpop
