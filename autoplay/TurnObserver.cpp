/*
 * Watches the launcher and the board from frame to frame and turns what happens into report lines.
 * Update works as a small state machine: a bullet in Move opens a turn, a settled board closes it,
 * and between turns the end of the level writes the final line, after which Update returns at
 * once. The record current_ is filled in three steps: colour and landing cell at release, the
 * booster through a board callback, and the totals from the board's tally at the close.
 */
#include "autoplay/TurnObserver.h"

#include "board/GameController.h"
#include "board/Item.h"
#include "board/ObjectInstanceManager.h"
#include "bubble/Bubble.h"
#include "engine/core/Random.h"
#include "foundation/GameDefine.h"
#include "foundation/GameState.h"
#include "foundation/PlayerData.h"
#include "shooter/Bullet.h"
#include "ui/UITopController.h"

namespace autoplay {
namespace {

const char* BoosterName(hexpop::BulletType type) {
    switch (type) {
        case hexpop::BulletType::Rainbow: return "Rainbow";
        case hexpop::BulletType::WaterBall: return "WaterBall";
        case hexpop::BulletType::Lightning: return "Lightning";
        default: return "None";
    }
}

}  // namespace

void TurnObserver::Start() {
    TurnReport::BeginLevel();
    FindScene();
}

bool TurnObserver::FindScene() {
    // Once both pointers are found the registry is no longer asked; if one is still null, the next
    // Update tries again.
    if (board_ && bullet_) return true;
    auto* registry = hexpop::ObjectInstanceManager::instance;
    if (!registry) return false;
    board_ = registry->gameController;
    bullet_ = registry->bullet;
    if (board_) {
        // The lambda writes into current_, so a booster has to report after BeginTurn has replaced
        // that record, or its entry is wiped. It holds `this`, so it must not be called once the
        // observer is gone.
        board_->onBoosterCleared = [this](hexpop::BulletType type, const std::vector<hexpop::Vec2>& cells) {
            current_.booster = BoosterUse{BoosterName(type), static_cast<int>(cells.size())};
        };
    }
    return board_ && bullet_;
}

void TurnObserver::Update() {
    if (finalWritten_) return;
    // Checked ahead of FindScene so that an error still gets its final line when no board or
    // bullet can be found.
    if (levelError && !levelError().empty()) {
        WriteFinal();
        return;
    }
    if (!FindScene()) return;
    if (!inTurn_ && bullet_->state == hexpop::BulletState::Move) BeginTurn();
    if (inTurn_) {
        // Resolved: the board is quiet and the next bubble is loaded (or the level is over).
        const bool quiet = hexpop::GameState::stateIngame == hexpop::StateIngame::Free &&
                           bullet_->state != hexpop::BulletState::Move;
        const bool over = hexpop::GameState::state != hexpop::State::Ingame;
        if (quiet && (bullet_->state == hexpop::BulletState::Stop || over)) EndTurn();
    }
    // Waits for the open turn to close, which puts the last turn's line ahead of the final one.
    if (!inTurn_ && ((levelEnded && levelEnded()) || (levelUnfinished && levelUnfinished()))) WriteFinal();
}

void TurnObserver::BeginTurn() {
    inTurn_ = true;
    current_ = TurnRecord{};
    current_.turn = ++turns_;
    current_.color = bullet_->bulletData.color;
    // EndTurn reads totals from this tally, so it has to start empty for them to cover this turn
    // alone.
    board_->turnTally.Clear();
    // The flight follows the path computed at release; its end decides the cell.
    const hexpop::TrajectoryResult& path = bullet_->LastTrajectory();
    // With no cell near the end of the path, landed stays false and row and col keep their -1.
    if (board_->IsHaveNearCell(path.end)) {
        hexpop::Vec2 cell = board_->GetFreeGridInRadius(path.end);
        current_.landed = true;
        current_.row = cell.R;
        current_.col = cell.C;
    }
}

void TurnObserver::EndTurn() {
    inTurn_ = false;
    const hexpop::TurnTally& tally = board_->turnTally;
    current_.burst = tally.Total(hexpop::RemovalReason::Burst);
    current_.dropped = tally.Total(hexpop::RemovalReason::Dropped);
    current_.cleared = tally.removed();
    current_.conversions = tally.conversions();
    current_.movesLeft = hexpop::GameDefine::NUMBER_SHOTS;
    current_.goalLeft = hexpop::UITopController::Instance ? hexpop::UITopController::Instance->targetRemain : 0;
    if (TurnReport::WithBoard()) current_.board = BoardCells();
    TurnReport::WriteTurn(current_);
}

std::vector<BoardCellRecord> TurnObserver::BoardCells() const {
    std::vector<BoardCellRecord> cells;
    for (int r = 0; r < board_->row; ++r) {
        for (int c = 0; c < board_->col; ++c) {
            const hexpop::Bubble* b = board_->At(r, c);
            if (!b || !b->IsMain(r, c)) continue;
            BoardCellRecord cell{r, c, b->bData.ID, b->type, b->bData.color, {}};
            if (b->staticItem) cell.items.push_back(b->staticItem->type);
            if (b->movingItem) cell.items.push_back(b->movingItem->type);
            cells.push_back(std::move(cell));
        }
    }
    return cells;
}

void TurnObserver::WriteFinal() {
    finalWritten_ = true;
    FinalRecord f;
    f.level = level;
    f.won = levelWon && levelWon();
    // A win or an ended level outranks a replay that ran out: if the replay's last shot also loses
    // the level, both callbacks are true and the result is a loss, not unfinished.
    f.unfinished = !f.won && levelUnfinished && levelUnfinished() && !(levelEnded && levelEnded());
    f.movesLeft = hexpop::GameDefine::NUMBER_SHOTS;
    f.stars = f.won ? hexpop::PlayerData::StarsForRemainBubbles(f.movesLeft) : 0;
    f.turns = turns_;
    f.seed = engine::Random::Seed();
    if (levelError) f.error = levelError();
    TurnReport::WriteFinal(f);
}

}  // namespace autoplay
