/*
 * Slides the board vertically in row steps and plays the camera pan that opens a level. spaceMove
 * holds the rows owed: a check takes one off and queues a step, RunSteps animates it and then
 * checks again, so several rows are paid as a chain. mapY and GameDefine::MAP_TOP take their new
 * values when a step is queued, while the transform catches up over the next frames.
 * CheckFirstMove pays the whole debt without animation and hands over to the pan.
 */
#include "ui/MapMoverController.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "presentation/CameraController.h"

namespace hexpop {

// With the default limits a gap of one row gives t = 0.75 and 0.4375 s, two rows 0.375 s, and four
// or more rows the minimum of 0.25 s.
float MapMoverController::PickDuration(bool flyingCam) const {
    if (flyingCam) return durationFlyingCam;
    // The bigger the gap, the shorter each row's move.
    float t = 1.0f - engine::math::Clamp01(static_cast<float>(std::abs(spaceMove)) * 0.25f);
    return engine::math::Lerp(minDuration, maxDuration, t);
}

// The glide covers 30 units a second within limits: 24 units take 0.8 s, 6 units 0.5 s and 45
// units 1 s.
float MapMoverController::OpeningPanDuration(float distance) {
    return engine::math::Clamp(std::abs(distance) / 30.0f, 0.5f, 1.0f);
}

// Starts at most one step per call; further rows follow when RunSteps calls back here. The
// duration passed in counts only with usePreDuration.
void MapMoverController::CheckMoveMap(bool usePreDuration, float duration, bool flyingCam) {
    isFlyingCam = flyingCam;
    if (!usePreDuration) duration = PickDuration(flyingCam);
    if (spaceMove < 0 && GameManager::eMode != ModeGame::HelpGhostBuddied) {
        MoveUp(duration);
    } else if (spaceMove > 0 && moveCount > 0) {
        MoveDown(duration);
    } else if (!movingMap && std::abs(transform().position().y - mapY) > 1e-6f) {
        // Nothing to add: bring the board to where it should stand.
        stepMoves.push_back({transform().position().xy(), {0, mapY}, minDuration});
        movingMap = true;
        StartCoroutine(RunSteps());
    }
}

void MapMoverController::ProcessCheckMoveMap(bool usePreDuration, float duration, bool flyingCam) {
    if (!movingMap) {
        CheckMoveMap(usePreDuration, duration, flyingCam);
        return;
    }
    // The waiting check keeps the arguments of the request that created it. Later requests lose
    // theirs, but their rows still count, because spaceMove is read when the check runs.
    if (isWaitingCheck) return;  // one deferred check at a time
    isWaitingCheck = true;
    StartCoroutine(WaitThenCheck(usePreDuration, duration, flyingCam));
}

engine::Routine MapMoverController::WaitThenCheck(bool usePreDuration, float duration, bool flyingCam) {
    // While rows are owed, RunSteps clears movingMap and sets it again without suspending, so this
    // wait outlasts the whole chain.
    co_await engine::WaitWhile([this] { return movingMap; });
    // Cleared before the check, so that a request made during the move it starts can be deferred
    // in turn.
    isWaitingCheck = false;
    CheckMoveMap(usePreDuration, duration, flyingCam);
}

void MapMoverController::CheckMoveMapTargetFlying() {
    if (spaceMove > 0 && moveCount > 0) MoveDown(durationFlyingCam);
}

void MapMoverController::MoveUp(float duration) {
    if (movingMap) return;
    float distance = moveCount == 0 ? GameDefine::ROW_HEIGHT * 1.5f : GameDefine::ROW_HEIGHT;
    spaceMove += 1;
    moveCount += 1;
    ProcessMove(distance, duration);
}

void MapMoverController::MoveDown(float duration) {
    if (movingMap || moveCount <= 0) return;
    // The first step up was longer; undoing it brings the board exactly back.
    float distance = moveCount == 1 ? -1.5f * GameDefine::ROW_HEIGHT : -GameDefine::ROW_HEIGHT;
    spaceMove -= 1;
    moveCount -= 1;
    ProcessMove(distance, duration);
}

void MapMoverController::ProcessMove(float distance, float duration) {
    float fromY = mapY;
    mapY += distance;
    GameDefine::MAP_TOP += distance;
    stepMoves.push_back({{0, fromY}, {0, mapY}, duration});
    if (!movingMap) {
        movingMap = true;
        StartCoroutine(RunSteps());
    }
}

void MapMoverController::SetBoardY(float y) {
    engine::Vector3 p = transform().position();
    transform().SetPosition({0, y, p.z});
}

engine::Routine MapMoverController::RunSteps() {
    float lastDuration = minDuration;
    while (!stepMoves.empty()) {
        StepMove step = stepMoves.front();
        stepMoves.pop_front();
        lastDuration = step.duration;
        engine::Vector2 from = transform().position().xy();
        // A board that is not where the step expects it sets off from its real position instead of
        // jumping to the planned start.
        if (std::abs(from.y - step.startPos.y) <= 1e-6f) from = step.startPos;
        float timer = 0;
        while (timer < step.duration) {
            timer += engine::Time::deltaTime();
            float t = step.duration > 0 ? engine::math::Clamp01(timer / step.duration) : 1.0f;
            SetBoardY(engine::math::Lerp(from.y, step.targetPos.y, t));
            if (cameraController) cameraController->CameraOrMapMove();
            if (t >= 1.0f) break;
            co_await engine::WaitFrame();
        }
        // Also places the board for a step of zero duration, which never enters the loop above.
        SetBoardY(step.targetPos.y);
        if (cameraController) cameraController->CameraOrMapMove();
    }
    // Has to come before the check below, because MoveUp and MoveDown return at once while the
    // flag is set.
    movingMap = false;
    // Rows still owed are moved one after the other with the same duration.
    CheckMoveMap(true, lastDuration, false);
}

float MapMoverController::StepUpAtOnce() {
    float distance = moveCount == 0 ? GameDefine::ROW_HEIGHT * 1.5f : GameDefine::ROW_HEIGHT;
    spaceMove += 1;
    moveCount += 1;
    mapY += distance;
    GameDefine::MAP_TOP += distance;
    return distance;
}

void MapMoverController::CheckFirstMove() {
    if (spaceMove >= 0) {
        FinishFirstMove();
        return;
    }
    // From moveCount 0, three owed rows give 1.5 + 1 + 1 = 3.5 row heights. The board is placed at
    // that sum, which matches mapY when mapY started at 0.
    float distance = 0;
    while (spaceMove < 0) distance += StepUpAtOnce();
    SetBoardY(distance);
    StartCoroutine(OpeningPan(distance));
}

engine::Routine MapMoverController::OpeningPan(float distance) {
    engine::Camera* cam = cameraController ? cameraController->GameCam() : nullptr;
    if (!cam) {
        FinishFirstMove();
        co_return;
    }
    engine::Transform& camT = cam->transform();
    const engine::Vector3 p = camT.position();
    float y = p.y + distance;
    if (distance > 1 && GameManager::eMode != ModeGame::FreeTheBuddies && cameraController->IsVeryThinScreen()) {
        // On a very thin screen the view's top edge stays close to the board's top line.
        y = std::min(y, GameDefine::MAP_TOP + 2.75f - cam->orthographicSize());
    }
    camT.SetPosition({p.x, y, p.z});
    cameraController->CameraOrMapMove();
    co_await engine::WaitSeconds(1.0f);
    CameraController* camCtrl = cameraController;
    auto glide = engine::Tweens::MoveY(camT, p.y, OpeningPanDuration(distance))
                     ->SetEase(engine::Ease::InOutQuad)
                     ->OnUpdate([camCtrl, alive = camCtrl->Watch()] {
                         // The tween can still update after the camera controller is gone, hence
                         // the check before the call.
                         if (!alive.expired()) camCtrl->CameraOrMapMove();
                     });
    // The frame keeps the tween alive; the wait only looks at it (a plain pointer keeps the
    // awaited expression free of owning temporaries).
    const engine::Tween* gliding = glide.get();
    co_await engine::WaitWhile([gliding] { return gliding->IsActive(); });
    FinishFirstMove();
}

void MapMoverController::FinishFirstMove() {
    if (bottomCollider) bottomCollider->SetActive(true);
    if (onFirstMoveFinished) onFirstMoveFinished();
    // Read before the flag is cleared, or the first level would ask for ads too.
    bool loadAdsToo = !GameManager::FIRST_GAME_PLAY;
    GameManager::FIRST_GAME_PLAY = false;
    StartCoroutine(StartGameLater(loadAdsToo));
}

engine::Routine MapMoverController::StartGameLater(bool loadAdsToo) {
    co_await engine::WaitSeconds(0.25f);
    if (showStartGame) showStartGame();
    if (!loadAdsToo) co_return;
    co_await engine::WaitSeconds(2.0f);
    if (loadAds) loadAds();
}

}  // namespace hexpop
