#include "board/kinds/SpitKinds.h"

#include <optional>
#include <string>
#include <vector>

#include "board/kinds/BoardContext.h"
#include "bubble/Bubble.h"
#include "bubble/BubbleSkeleton.h"
#include "bubble/MathUtils.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/EnumNames.h"

namespace hexpop::spit_kind {

namespace {

constexpr float kSlideTime = 0.25f;
constexpr float kPushingTime = 0.5f;  // the turn end waits this long after a push

int Direction(const Bubble& spit) { return spit.type == BubbleType::SpitLeft ? -1 : 1; }

BubbleType Opposite(const Bubble& spit) {
    return spit.type == BubbleType::SpitLeft ? BubbleType::SpitRight : BubbleType::SpitLeft;
}

// Bubbles a spit cannot push: they span or turn cells, or push back.
bool Blocks(const Bubble& spit, const Bubble& b) {
    return b.type == BubbleType::TimePoison || b.type == BubbleType::Hang7 || b.type == BubbleType::RotMouse ||
           b.type == Opposite(spit);
}

// The last column a bubble can sit in on row r (odd rows are one cell shorter).
int LastUsableColumn(const BoardContext& board, int r) { return board.Columns() - (r % 2 != 0 ? 2 : 1); }

// The unbroken run of bubbles from the spit's neighbour towards the wall. Empty optional
// when the spit cannot push: a blocking bubble in the run, the run reaches the wall, or
// the cell after it holds the flying target.
std::optional<std::vector<Bubble*>> RunToPush(const BoardContext& board, const Bubble& spit) {
    const int dir = Direction(spit);
    const int last = LastUsableColumn(board, spit.row);
    std::vector<Bubble*> run;
    for (int c = spit.col + dir; c >= 0 && c <= last; c += dir) {
        Bubble* b = board.At(spit.row, c);
        // The run may not be pushed onto the flying target.
        if (!b) return board.FlyingTargetCell() == Vec2(spit.row, c) ? std::nullopt : std::optional(run);
        if (Blocks(spit, *b)) return std::nullopt;
        run.push_back(b);
    }
    return std::nullopt;
}

void Animate(Bubble& spit, bool pushing) {
    auto* skeleton = spit.KindPart<BubbleSkeleton>();
    if (!skeleton) return;
    if (pushing) {
        skeleton->PlayTwoThenIdle(SpitClips::kActive, SpitClips::kActiveEnd, 0.55f);
    } else {
        skeleton->PlayIdle(false);
    }
}

// The spat bubble comes out of the spit's mouth and takes a colour still on the board.
void SpitOut(BoardContext& board, Bubble& spit, Vec2 cell) {
    const int ID = MathUtils::GetNormalBubbleID(spit.type, spit.bData.ID);
    if (!board.Insert(cell.R, cell.C, ID)) return;
    Bubble* spat = board.At(cell.R, cell.C);
    if (!spat) return;
    const engine::Vector2 target = board.CellLocalPos(spat->type, cell.R, cell.C);
    spat->SetLocalPos(spit.LocalPos());
    engine::Transform& t = spat->thisT ? *spat->thisT : spat->transform();
    engine::Tweens::LocalMove(t, engine::Vector3(target, t.localPosition().z), kSlideTime);
    engine::Tweens::DelayedCall(board.Owner(), kSlideTime, [board, spat, cell, target]() mutable {
        if (board.At(cell.R, cell.C) != spat) return;
        spat->SetLocalPos(target);
        spat->ChangeToRandomColor(board.ColoursOnBoard());
    });
}

bool Push(BoardContext& board, Bubble& spit) {
    const std::optional<std::vector<Bubble*>> run = RunToPush(board, spit);
    if (!run) return false;
    const int dir = Direction(spit);
    for (auto it = run->rbegin(); it != run->rend(); ++it) {
        Bubble* b = *it;
        board.MoveBubble(*b, Vec2(b->row, b->col + dir), kSlideTime);
    }
    spit.PlaySound("Eff_SpitBubble");
    SpitOut(board, spit, Vec2(spit.row, spit.col + dir));
    return true;
}

void Sleep(Bubble& spit) {
    if (auto* skeleton = spit.KindPart<BubbleSkeleton>()) skeleton->PlaySleep(SpitClips::kSleep);
}

}  // namespace

void PlacedSpit(BoardContext&, Bubble& spit, int, int) {
    if (BubbleSkeleton* skeleton = BubbleSkeleton::Bind(spit, SpitClips::kIdle)) {
        skeleton->SetSkin(std::string(ToString(spit.bData.color)));
    }
}

void SwitchedToSpit(BoardContext& board, Bubble& spit) { PlacedSpit(board, spit, spit.row, spit.col); }

void BurstSpit(Bubble& spit) {
    if (auto* skeleton = spit.KindPart<BubbleSkeleton>()) skeleton->PlayOnce(SpitClips::kDie, nullptr);
    plain_kind::Burst(spit);
}

void InitSpitBubbles(BoardContext& board) {
    if (board.VisibleTopRow() == 0) return;
    for (Bubble* spit : board.Kinds().Snapshot(KindList::Spit)) {
        if (spit->row <= board.VisibleTopRow()) Sleep(*spit);
    }
}

void UpdateSpitBubbles(BoardContext& board) {
    const std::vector<Bubble*> spits = board.Kinds().Snapshot(KindList::Spit);
    if (spits.empty()) return;
    board.SpitsPushing() = true;
    bool pushed = false;
    for (Bubble* spit : spits) {
        if (!board.Kinds().Contains(KindList::Spit, spit) || spit->onBatFlying) continue;
        if (!board.InVisibleBand(spit->row)) {
            Sleep(*spit);
            continue;
        }
        const bool pushedNow = Push(board, *spit);
        Animate(*spit, pushedNow);
        pushed = pushed || pushedNow;
    }
    if (!pushed) {
        board.SpitsPushing() = false;
        return;
    }
    engine::Tweens::DelayedCall(board.Owner(), kPushingTime, [board]() mutable { board.SpitsPushing() = false; });
}

}  // namespace hexpop::spit_kind
