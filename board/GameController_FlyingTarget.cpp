// The flying target of HelpGhostBuddied levels: it waits under the field, searches for
// the highest free cell it can reach after each turn (on a worker thread, over a copy
// of the board), flies there while the view follows, and its row is the level's count.
#include <algorithm>
#include <cmath>
#include <memory>

#include "board/FlyingTarget.h"
#include "board/GameController.h"
#include "bubble/Bubble.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/GameState.h"
#include "presentation/PoolObj.h"

namespace hexpop {

namespace {

constexpr float kRestAngle = 90.0f;  // the figure stands upright at this z angle
constexpr float kTurnTime = 0.125f;
// How far below a climbing target the view keeps the field's lowest row.
constexpr int kRowsKeptBelowTarget = 6;

bool IsTargetMode() { return GameManager::eMode == ModeGame::HelpGhostBuddied; }
bool LevelOver() { return GameState::state == State::GameWin || GameState::state == State::GameOver; }

Vec2 StartCellUnderField(int rows, int cols) { return {rows - 1, cols / 2}; }

}  // namespace

// ---- creation and the goal count ----------------------------------------------------------------

void GameController::CreateFlyingTarget() {
    const BoardScreenInfo screen = links.screenInfo ? links.screenInfo() : BoardScreenInfo{};
    if (screen.veryThin) flyTargetPosition.y -= std::max(0.0f, screen.thinOffset - 1.0f);
    currentGrid = StartCellUnderField(row, col);
    engine::Object* target = PoolObj::instance ? PoolObj::instance->GetObj(PoolItem::TargetGhost) : nullptr;
    if (!target) {
        // The goal still counts and plays; only the figure is missing.
        engine::Log::Error("GameController: no flying target object in the pool");
        return;
    }
    flyTarget = &target->transform();
    flyTarget->SetPosition(flyTargetPosition);
    flyTarget->SetLocalRotation(kRestAngle);
    flyingTarget = target->GetComponent<FlyingTarget>();
    if (flyingTarget && !flyingTarget->playSound) flyingTarget->playSound = links.playSound;
    target->SetActive(true);
}

engine::Object* GameController::GetFlyTargetObj() const { return flyTarget ? &flyTarget->gameObject() : nullptr; }

int GameController::FlyingTargetRowCount() const {
    path_search::HighestPathRequest request = FlyingPathRequest(true);
    request.start = StartCellUnderField(row, col);
    request.lastShotInRow = false;
    const path_search::HighestPath found = path_search::FindHighestPath(request);
    return found.path.empty() ? request.start.R : found.path.back().R;
}

// ---- the search ----------------------------------------------------------------------------------

path_search::HighestPathRequest GameController::FlyingPathRequest(bool firstMove) const {
    path_search::HighestPathRequest request;
    request.map = path_search::SearchMap(row, col);
    for (int r = 0; r < row; ++r) {
        for (int c = 0; c < col; ++c) {
            request.map.SetWalkable({r, c}, gridPath[Index(r)][Index(c)]);
            request.map.SetOccupied({r, c}, grid[Index(r)][Index(c)] != nullptr);
        }
    }
    request.start = currentGrid;
    request.lastShotInRow = hasCacheCell && cacheCell.R == currentGrid.R;
    request.firstMove = firstMove;
    return request;
}

std::vector<engine::Vector2> GameController::ConvertPathToPos(const std::vector<Vec2>& path) const {
    std::vector<engine::Vector2> positions;
    positions.reserve(path.size());
    for (Vec2 cell : path) positions.push_back(GetLocalPos(BubbleType::Normal, cell.R, cell.C));
    return positions;
}

void GameController::CancelFlyingPathSearch() {
    if (!findingPathComputationThread.Pending()) return;
    findingPathComputationThread.Cancel();
    isFindingPath = false;
    flyingPath.clear();
}

// ---- the flights ------------------------------------------------------------------------------------

void GameController::TargetFlyFirstMove() {
    if (!IsTargetMode() || isTargetMoving || !flyTarget) return;
    currentGrid = StartCellUnderField(row, col);
    // The target now belongs to the board: it scrolls with the field.
    flyTarget->SetParent(&BoardRoot(), true);
    const path_search::HighestPath found = path_search::FindHighestPath(FlyingPathRequest(true));
    pathNode = found.path;
    currentGrid = found.cell;
    flyingPath = ConvertPathToPos(pathNode);
    if (!flyingPath.empty()) StartFlightAlong(flyingPath);
}

void GameController::MoveFlyingTarget() { CheckForMoveTarget(); }

void GameController::CheckForMoveTarget() {
    if (!IsTargetMode() || isTargetMoving || isFindingPath || !InGrid(currentGrid.R, currentGrid.C)) return;
    StartCoroutine(CheckingMoveTarget());
}

engine::Routine GameController::CheckingMoveTarget() {
    isFindingPath = true;
    flyingPath.clear();
    const Vec2 searchedFrom = currentGrid;
    auto delivered = std::make_shared<bool>(false);
    findingPathComputationThread.Start(
        FlyingPathRequest(false), [this, searchedFrom, delivered, life = Watch()](path_search::HighestPath found) {
            *delivered = true;
            if (life.expired()) return;
            // A mouse may have carried the target while the worker ran: that search is stale.
            if (LevelOver() || !(currentGrid == searchedFrom)) return;
            pathNode = std::move(found.path);
            currentGrid = found.cell;
            flyingPath = ConvertPathToPos(pathNode);
        });
    // The worker has a frame; whatever it has not delivered by then is collected (joined).
    co_await engine::WaitFrame();
    if (!*delivered) findingPathComputationThread.Collect();
    // Cancelled meanwhile: nothing comes, the target stays.
    // (A raw flag in the lambda: a non-trivial capture inside a co_await expression is
    // destroyed twice by this compiler.)
    const bool* arrived = delivered.get();
    co_await engine::WaitWhile([this, arrived] { return !*arrived && findingPathComputationThread.Pending(); });
    // The turn end waits on isFindingPath, then on isTargetMoving: the flight starts
    // before the search counts as over, so the turn never slips between the two.
    if (!flyingPath.empty()) {
        isTurnTargetFlying = true;
        StartFlightAlong(flyingPath);
    }
    isFindingPath = false;
}

void GameController::StartFlightAlong(const std::vector<engine::Vector2>& path) {
    std::vector<engine::Vector3> points;
    points.reserve(path.size());
    for (engine::Vector2 p : path) points.push_back({p.x, p.y, 0.0f});
    StartMoveTween(std::move(points), timePerGridMove * static_cast<float>(path.size()));
}

void GameController::StartMoveTween(std::vector<engine::Vector3> movePath, float moveTime) {
    isTargetMoving = true;
    currentFlyRow = pathNode.empty() ? currentGrid.R : pathNode.front().R;
    float takeOff = 0.0f;
    if (flyingTarget) {
        flyingTarget->state = FlyingTarget::TargetState::Flying;
        takeOff = flyingTarget->PlayFlyStartAnim();
    }
    if (!flyTarget) {
        OnFlightEnd();
        return;
    }
    auto flight = engine::Tweens::LocalPath(*flyTarget, std::move(movePath), moveTime, engine::PathType::Linear,
                                            engine::PathMode::Full3D, 1);
    flight->SetEase(engine::Ease::Linear)->SetDelay(takeOff);
    flight->OnStart([this, life = Watch()] {
        if (!life.expired() && links.targetFlySound) links.targetFlySound(true);
    });
    flight->OnWaypointChange([this, life = Watch()](int i) {
        if (!life.expired()) OnWaypointChange(i);
    });
    flight->OnComplete([this, life = Watch()] {
        if (!life.expired()) OnFlightEnd();
    });
}

void GameController::OnWaypointChange(int waypointIndex) {
    const auto i = static_cast<std::size_t>(waypointIndex);
    if (waypointIndex >= 0 && i < flyingPath.size() && flyTarget) {
        const engine::Vector3 at = flyTarget->localPosition();
        const engine::Vector2 next = flyingPath[i];
        // The figure leans into the way it flies (90 degrees: straight up, upright).
        const float dx = next.x - at.x;
        const float dy = next.y - at.y;
        if (std::fabs(dx) > 1e-4f || std::fabs(dy) > 1e-4f) {
            engine::Tweens::LocalRotate(*flyTarget, std::atan2(dy, dx) * 180.0f / 3.14159265f, kTurnTime);
        }
    }
    if (waypointIndex >= 0 && i < pathNode.size()) {
        const int a = pathNode[i].R;
        camMoveRow = std::max(0, minRow - (a + kRowsKeptBelowTarget));
        const bool climbing = waypointIndex > 0 && a < currentFlyRow;
        if (climbing && minRow - pathNode[i - 1].R > kRowsKeptBelowTarget - 1 && camMoveRow > 0) {
            if (links.addSpaceMove) links.addSpaceMove(camMoveRow);
            minRow -= camMoveRow;
            camMoveRow = 0;
            if (links.moveMapFollowingTarget) links.moveMapFollowingTarget();
            currentFlyRow = a;
        }
    }
    if (hasCacheCell) CheckAloneBubble(cacheCell);
}

void GameController::OnFlightEnd() {
    if (flyTarget) engine::Tweens::LocalRotate(*flyTarget, kRestAngle, kTurnTime);
    if (flyingTarget) {
        flyingTarget->state = FlyingTarget::TargetState::Idle;
        flyingTarget->PlayFlyStopAnim();
    }
    isTargetMoving = false;
    hasCacheCell = false;
    GameManager::countTarget = currentGrid.R;
    if (links.updateTargetCount) links.updateTargetCount(currentGrid.R);
    StartCoroutine(CheckMoveOnStopFlying());
    if (links.targetFlySound) links.targetFlySound(false);
}

engine::Routine GameController::CheckMoveOnStopFlying() {
    co_await engine::WaitWhile([this] { return links.isMapMoving && links.isMapMoving(); });
    CheckSpace();
    if (links.moveMapAfterTargetFlight) links.moveMapAfterTargetFlight();
    co_await engine::WaitSeconds(0.35f);
    if (InGrid(currentGrid.R, currentGrid.C)) CheckAloneBubble(currentGrid);
}

// ---- hiding under the aim ----------------------------------------------------------------------------

void GameController::CheckForHideTarget(bool check, Vec2 gridCheck) {
    if (!IsTargetMode() || !flyingTarget) return;
    if (check && gridCheck == currentGrid) {
        flyingTarget->Hide();
    } else {
        flyingTarget->Show();
    }
}

}  // namespace hexpop
