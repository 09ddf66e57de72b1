#include "autoplay/TurnObserver.h"

#include <algorithm>

#include "autoplay/ShotPredictor.h"
#include "board/GameController.h"
#include "board/ObjectInstanceManager.h"
#include "bubble/Bubble.h"
#include "engine/core/Random.h"
#include "foundation/GameDefine.h"
#include "foundation/GameState.h"
#include "foundation/PlayerData.h"
#include "shooter/Bullet.h"

namespace autoplay {

void TurnObserver::Start() {
    TurnReport::BeginLevel();
    FindScene();
}

bool TurnObserver::FindScene() {
    if (board_ && bullet_) return true;
    auto* registry = hexpop::ObjectInstanceManager::instance;
    if (!registry) return false;
    board_ = registry->gameController;
    bullet_ = registry->bullet;
    return board_ && bullet_;
}

BoardSnapshot TurnObserver::Snapshot() const {
    BoardSnapshot snap(board_->row, board_->col);
    for (int r = 0; r < board_->row; ++r) {
        for (int c = 0; c < board_->col; ++c) {
            if (const hexpop::Bubble* b = board_->At(r, c)) snap.Set(r, c, b->type, b->bData.color);
        }
    }
    return snap;
}

void TurnObserver::Update() {
    if (finalWritten_) return;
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
    if (!inTurn_ && levelEnded && levelEnded()) WriteFinal();
}

void TurnObserver::BeginTurn() {
    inTurn_ = true;
    current_ = TurnRecord{};
    current_.turn = ++turns_;
    current_.color = bullet_->bulletData.color;
    before_ = Snapshot();
    // The flight follows the path computed at release; its end decides the cell.
    const hexpop::TrajectoryResult& path = bullet_->LastTrajectory();
    if (board_->IsHaveNearCell(path.end)) {
        hexpop::Vec2 cell = board_->GetFreeGridInRadius(path.end);
        current_.landed = true;
        current_.row = cell.R;
        current_.col = cell.C;
    }
}

void TurnObserver::EndTurn() {
    inTurn_ = false;
    const BoardSnapshot after = Snapshot();
    auto emptyNow = [&](int r, int c) { return !after.Inside(r, c) || !after.At(r, c).occupied; };
    std::vector<hexpop::Vec2> group;
    if (current_.landed) group = ShotPredictor::Group(before_, {current_.row, current_.col}, current_.color);
    int removed = 0;
    int groupRemoved = 0;
    for (int r = 0; r < before_.rows(); ++r) {
        for (int c = 0; c < before_.cols(); ++c) {
            if (!before_.At(r, c).occupied || !emptyNow(r, c)) continue;
            ++removed;
            if (std::find(group.begin(), group.end(), hexpop::Vec2{r, c}) != group.end()) ++groupRemoved;
        }
    }
    // A landed shot that is gone again burst with its group; the rest of what left fell.
    const bool shotGone = current_.landed && emptyNow(current_.row, current_.col);
    current_.burst = shotGone ? groupRemoved + 1 : 0;
    current_.dropped = shotGone ? removed - groupRemoved : removed;
    current_.movesLeft = hexpop::GameDefine::NUMBER_SHOTS;
    TurnReport::WriteTurn(current_);
}

void TurnObserver::WriteFinal() {
    finalWritten_ = true;
    FinalRecord f;
    f.level = level;
    f.won = levelWon && levelWon();
    f.movesLeft = hexpop::GameDefine::NUMBER_SHOTS;
    f.stars = f.won ? hexpop::PlayerData::StarsForRemainBubbles(f.movesLeft) : 0;
    f.turns = turns_;
    f.seed = engine::Random::Seed();
    if (levelError) f.error = levelError();
    TurnReport::WriteFinal(f);
}

}  // namespace autoplay
