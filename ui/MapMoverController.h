#pragma once
#include <deque>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "ui/StepMove.h"

namespace engine {
class Object;
}

namespace hexpop {

class CameraController;

// Keeps the lowest bubbles at a playable height by moving the board (this object) up or
// down in whole rows, one animated step at a time, queueing steps that arrive while one
// runs. At level start it plays the opening pan from the top of the field down.
class MapMoverController : public engine::Component {
public:
    CameraController* cameraController = nullptr;
    engine::Object* bottomCollider = nullptr;  // shown once the opening pan is over
    float mapY = 0;      // the board's target y
    int spaceMove = 0;   // rows still to move: negative moves the board up, positive down
    int moveCount = 0;   // net rows moved up so far
    float minDuration = 0.25f;
    float maxDuration = 0.5f;
    float durationFlyingCam = 0.75f;
    float maxMoveTime = 1;
    float minMoveTime = 0.5f;
    float maxSpeedMove = 30;
    bool movingMap = false;
    bool isFlyingCam = false;
    bool isWaitingCheck = false;
    std::deque<StepMove> stepMoves;
    float a = 1;

    // What the rest of the level does when the opening pan is over, in this order:
    // the shot's collider and the gun's interface, then the board's set-up of the kinds
    // that wait for the pan (hang-7, mirror and grass bubbles).
    std::function<void()> onFirstMoveFinished;
    // The start of the level (banner, boosters), 0.25 s after the pan.
    std::function<void()> showStartGame;
    // Asks the ads layer to load, 2 s after the start (not on the first level of a run).
    std::function<void()> loadAds;

    bool MovingMap() const { return movingMap; }

    void CheckFirstMove();
    void CheckMoveMap(bool usePreDuration, float duration, bool flyingCam);
    void ProcessCheckMoveMap(bool usePreDuration, float duration, bool flyingCam);
    void CheckMoveMapTargetFlying();

    // The duration of a move nobody gave one for.
    float PickDuration(bool flyingCam) const;
    // Camera glide time of the opening pan for a board raised by `distance`.
    static float OpeningPanDuration(float distance);

private:
    void MoveUp(float duration);
    void MoveDown(float duration);
    void ProcessMove(float distance, float duration);
    // One row step of MoveUp without animation; returns its distance.
    float StepUpAtOnce();
    void SetBoardY(float y);
    engine::Routine RunSteps();
    engine::Routine WaitThenCheck(bool usePreDuration, float duration, bool flyingCam);
    engine::Routine OpeningPan(float distance);
    void FinishFirstMove();
    engine::Routine StartGameLater(bool loadAdsToo);
};

}  // namespace hexpop
