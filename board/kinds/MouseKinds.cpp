// The rotating mice: at every turn end each mouse in the band turns the ring of bubbles
// around it one step clockwise. Adjacent mice form a group that turns together, unless
// one of them is under a cobweb. A bubble turned off the board falls.
#include "board/kinds/MouseKinds.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "board/Item.h"
#include "board/kinds/BoardContext.h"
#include "bubble/Bubble.h"
#include "bubble/MathUtils.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace hexpop::mouse_kind {

namespace {

// The swing lasts 0.125 + 0.375 = 0.5 s, the same as kTurnSettled. A bubble that falls is let go
// at 0.25 s, a third of the way through the turn, at about -20 degrees.
constexpr float kTurnDelay = 0.125f;
constexpr float kTurnTime = 0.375f;
constexpr float kFallDelay = 0.25f;
constexpr float kTurnSettled = 0.5f;
constexpr float kStepDegrees = -60.0f;  // clockwise

bool IsMouse(const Bubble* b) { return b && b->type == BubbleType::RotMouse; }

// The cells around (r, c) in the board's neighbour order, inside the grid.
std::vector<Vec2> CellsAround(const BoardContext& board, Vec2 cell) {
    std::vector<Vec2> cells;
    // The columns of the neighbours above and below depend on whether the row is even or odd,
    // hence the two offset tables.
    const auto& lc = cell.R % 2 == 0 ? MathUtils::lC1 : MathUtils::lC2;
    for (std::size_t i = 0; i < 6; ++i) {
        const Vec2 near{cell.R + MathUtils::lR[i], cell.C + lc[i]};
        if (board.InGrid(near.R, near.C)) cells.push_back(near);
    }
    return cells;
}

std::vector<Bubble*> MiceAround(const BoardContext& board, const Bubble& mouse) {
    std::vector<Bubble*> mice;
    for (const Vec2& cell : CellsAround(board, {mouse.row, mouse.col})) {
        Bubble* b = board.At(cell.R, cell.C);
        if (IsMouse(b)) mice.push_back(b);
    }
    return mice;
}

// The mice that turn this turn: every group of adjacent mice reaching into the band,
// unless a mouse of the group is under a cobweb. `topRow` becomes the highest row of
// the turning mice.
std::vector<Bubble*> TurningMice(const BoardContext& board, int& topRow) {
    // Starts at the top of the band and moves up if a turning group reaches above it, so the later
    // Hang7 refresh covers those rows too.
    topRow = board.VisibleTopRow();
    std::vector<Bubble*> turning;
    std::vector<const Bubble*> seen;
    auto wasSeen = [&](const Bubble* b) { return std::find(seen.begin(), seen.end(), b) != seen.end(); };
    for (Bubble* mouse : board.Kinds().Snapshot(KindList::RotMouse)) {
        // Just the mouse that starts a group has to be in the band; its neighbours join from
        // outside it as well.
        if (board.At(mouse->row, mouse->col) != mouse || wasSeen(mouse) || !board.InBand(*mouse)) continue;
        std::vector<Bubble*> group{mouse};
        seen.push_back(mouse);
        // Spreads through adjacent mice until no new one turns up. The loop goes by index because
        // push_back may move the vector's storage while it is being walked.
        for (std::size_t i = 0; i < group.size(); ++i) {
            for (Bubble* near : MiceAround(board, *group[i])) {
                if (wasSeen(near)) continue;
                seen.push_back(near);
                group.push_back(near);
            }
        }
        const bool webbed = std::any_of(group.begin(), group.end(), [](const Bubble* m) {
            return Item::IsIce(m->staticItem);
        });
        // Its mice stay in `seen`, so none of them can start the same group again later.
        if (webbed) continue;
        for (Bubble* m : group) {
            turning.push_back(m);
            topRow = std::min(topRow, m->row);
        }
    }
    return turning;
}

// Of two mice beside one bubble (or the flying target's cell), the one that turns it.
bool TakesOver(const Bubble& mouse, const Bubble& owner, Vec2 cell) {
    const bool oddRow = mouse.row % 2 != 0;
    const bool sameColumnAbove = owner.col == mouse.col && owner.row == mouse.row - 1;
    if (cell.R < mouse.row) return owner.col < mouse.col || (oddRow && sameColumnAbove);
    return mouse.col < owner.col || (!oddRow && sameColumnAbove);
}

engine::SkeletonAnimation* SkeletonOf(const Bubble& mouse) {
    return mouse.animObject ? mouse.animObject->GetComponentInChildren<engine::SkeletonAnimation>(true) : nullptr;
}

// A mouse alone is drawn big; one of a group small.
void InitRotMouse(const BoardContext& board, Bubble& mouse) {
    engine::SkeletonAnimation* skeleton = SkeletonOf(mouse);
    if (!skeleton) return;
    skeleton->SetSkin(MiceAround(board, mouse).empty() ? "big" : "default");
    skeleton->SetAnimation(0, "idle", true);
}

void PlayTurn(Bubble& mouse) {
    engine::SkeletonAnimation* skeleton = SkeletonOf(mouse);
    if (!skeleton || !skeleton->FindAnimation("active")) return;
    skeleton->SetAnimation(0, "active", false);
    skeleton->AddAnimation(0, "idle", true, 0.0f);
}

struct Ring {
    Bubble* mouse = nullptr;
    std::vector<Bubble*> bubbles;
};

// Called when another mouse wins the bubble, so that it is never in two rings and is lifted and
// placed once.
void RemoveFrom(std::vector<Ring>& rings, Bubble* owner, Bubble* bubble) {
    for (Ring& ring : rings) {
        if (ring.mouse != owner) continue;
        ring.bubbles.erase(std::remove(ring.bubbles.begin(), ring.bubbles.end(), bubble), ring.bubbles.end());
    }
}

// Each turning mouse's ring; a bubble between two mice goes to one of them. A bubble
// over several cells does not turn.
std::vector<Ring> CollectRings(BoardContext& board, const std::vector<Bubble*>& mice, Bubble*& targetCarrier) {
    std::vector<Ring> rings;
    targetCarrier = nullptr;
    const bool withTarget = board.Mode() == ModeGame::HelpGhostBuddied && board.FlyingTargetGrid().R >= 0;
    for (Bubble* mouse : mice) {
        rings.push_back({mouse, {}});
        for (const Vec2& cell : CellsAround(board, {mouse->row, mouse->col})) {
            if (withTarget && cell == board.FlyingTargetGrid()) {
                // The target is no bubble on the grid, so its owner is kept in `targetCarrier`,
                // chosen by the same rule as for bubbles.
                if (!targetCarrier || TakesOver(*mouse, *targetCarrier, cell)) targetCarrier = mouse;
            }
            Bubble* b = board.At(cell.R, cell.C);
            if (!b || IsMouse(b) || MathUtils::IsMultiGridBubble(b->type)) continue;
            std::vector<Bubble*>& mine = rings.back().bubbles;
            if (std::find(mine.begin(), mine.end(), b) != mine.end()) continue;
            // `rotBubble` marks the current owner while the rings are built. SwingRing clears it
            // at the end of the swing or at the fall; a mark left over from an earlier turn would
            // be taken for a rival mouse here.
            if (b->rotBubble && b->rotBubble != mouse) {
                if (!TakesOver(*mouse, *b->rotBubble, cell)) continue;
                RemoveFrom(rings, b->rotBubble, b);
            }
            b->rotBubble = mouse;
            mine.push_back(b);
        }
    }
    return rings;
}

// Negative degrees turn clockwise with y pointing up: (1, 0) turned by -60 gives about (0.5,
// -0.87).
engine::Vector2 Rotated(engine::Vector2 v, float degrees) {
    const float a = degrees * 3.14159265f / 180.0f;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

// One bubble's way round its mouse, seen: it swings about the mouse's centre.
struct Swing {
    Bubble* bubble;
    engine::Vector2 centre;
    engine::Vector2 from;
    engine::Vector2 to;
    bool falls;
};

// Board and swings are taken by value because the routine goes on over many frames, long after the
// caller's loop variables are gone.
engine::Routine SwingRing(BoardContext board, std::vector<Swing> swings) {
    float elapsed = 0.0f;
    bool dropped = false;
    while (elapsed < kTurnDelay + kTurnTime) {
        co_await engine::WaitFrame();
        elapsed += engine::Time::deltaTime();
        // Stays at 0 through the delay, then runs to 1 over kTurnTime; the clamp keeps a long
        // frame from overshooting.
        const float k = std::clamp((elapsed - kTurnDelay) / kTurnTime, 0.0f, 1.0f);
        // A single long frame can pass both this point and the end of the loop, and the bubbles
        // are still dropped since the test comes after the time is added.
        if (!dropped && elapsed >= kFallDelay) {
            dropped = true;
            for (Swing& s : swings) {
                if (!s.falls) continue;
                s.bubble->rotBubble = nullptr;
                board.DropLifted(*s.bubble);
            }
        }
        for (const Swing& s : swings) {
            // Once dropped, the bubble is moved by its fall, and setting its position here would
            // pull it back to the ring.
            if (s.falls && dropped) continue;
            s.bubble->SetLocalPos(s.centre + Rotated(s.from - s.centre, kStepDegrees * k));
        }
    }
    // Puts each remaining bubble exactly on its cell, whatever small error the rotation or its
    // starting position left.
    for (const Swing& s : swings) {
        if (s.falls) continue;
        s.bubble->rotBubble = nullptr;
        s.bubble->SetLocalPos(s.to);
        s.bubble->SetRotation(0.0f);
    }
}

// The flying target rides the ring with its bubbles, keeping its own rotation.
engine::Routine SwingTarget(engine::Transform& body, engine::Vector2 centre, engine::Vector2 to) {
    const engine::Vector3 start = body.localPosition();
    float elapsed = 0.0f;
    while (elapsed < kTurnDelay + kTurnTime) {
        co_await engine::WaitFrame();
        elapsed += engine::Time::deltaTime();
        const float k = std::clamp((elapsed - kTurnDelay) / kTurnTime, 0.0f, 1.0f);
        const engine::Vector2 at = centre + Rotated(start.xy() - centre, kStepDegrees * k);
        body.SetLocalPosition({at.x, at.y, start.z});
    }
    body.SetLocalPosition({to.x, to.y, start.z});
}

// With `topRow` 0 every mouse counts; otherwise just those in rows below it, the row itself
// excluded.
bool AnyMouseShaking(const BoardContext& board, int topRow) {
    const auto& mice = board.Kinds().Of(KindList::RotMouse);
    return std::any_of(mice.begin(), mice.end(), [&](const Bubble* m) {
        return (topRow == 0 || m->row > topRow) && m->running;
    });
}

// One whole turn: wait for the mice to be still, pick those that turn, move all bubbles on the
// grid at once, then show the swing. The grid is thus already in its new state while the pictures
// are still moving. The bat list is copied in, since the routine outlives the call that starts it.
engine::Routine WaitForUpdateListRotMouse(BoardContext board, std::vector<Bubble*> dropBatList) {
    const int band = board.VisibleTopRow();
    co_await engine::WaitWhile([board, band] { return AnyMouseShaking(board, band); });

    int topRow = band;
    const std::vector<Bubble*> mice = TurningMice(board, topRow);
    Bubble* targetCarrier = nullptr;
    std::vector<Ring> rings = CollectRings(board, mice, targetCarrier);
    // All rings are lifted before any bubble is placed, because each bubble moves to a cell that
    // the next one in its ring may still hold. LiftFromCell has to leave `row` and `col` alone:
    // they are read below to find the new cell.
    for (const Ring& ring : rings) {
        for (Bubble* b : ring.bubbles) board.LiftFromCell(*b);
    }
    for (const Ring& ring : rings) {
        const Vec2 centre{ring.mouse->row, ring.mouse->col};
        const engine::Vector2 centrePos = ring.mouse->LocalPos();
        if (ring.mouse == targetCarrier) {
            const Vec2 target = board.FlyingTargetGrid();
            // The target moves by the same step as the bubbles, measured from its cell's position
            // and not from where its body is drawn.
            const Vec2 to =
                FindNewGridRotate(target, board.CellLocalPos(BubbleType::Normal, target.R, target.C), centre, centrePos);
            board.SetFlyingTargetCell(to);
            if (engine::Transform* body = board.FlyingTargetBody()) {
                board.StartRoutine(SwingTarget(*body, centrePos, board.CellLocalPos(BubbleType::Normal, to.R, to.C)));
            }
        }
        std::vector<Swing> swings;
        for (Bubble* b : ring.bubbles) {
            const Vec2 to = FindNewGridRotate({b->row, b->col}, b->LocalPos(), centre, centrePos);
            if (b->type != BubbleType::Hang7) board.LoseHang7Leaf(*b);
            // Read before PutInCell, so the swing starts from where the bubble was before the
            // move.
            const engine::Vector2 from = b->LocalPos();
            // A bubble that PutInCell refuses still joins the swing, marked to fall part of the
            // way round.
            const bool placed = board.PutInCell(*b, to);
            swings.push_back({b, centrePos, from, board.CellLocalPos(b->type, to.R, to.C), !placed});
        }
        board.StartRoutine(SwingRing(board, std::move(swings)));
        PlayTurn(*ring.mouse);
    }

    board.LowestRowInTurn() = 999;
    // The bats wait until every ring is in its new cells, so their new places are chosen on the
    // turned board. This is also reached when no mouse turned.
    board.SendBatsToNewCells(dropBatList);
    if (!mice.empty()) board.PlaySound(TypeAudio::Eff_RotMouseRotate);
    co_await engine::WaitSeconds(kTurnSettled);
    // After the pause, the flag raised by UpdateRotMouse is lowered before CheckAloneBubble runs
    // on the new layout.
    board.RefreshHang7Bubbles(topRow);
    board.SetMiceTurning(false);
    board.CheckAloneBubble(board.LandingCell());
}

}  // namespace

// One clockwise step around `center`. Above and below it, `localPos.x` tells the left neighbour
// from the right one; in its own row the column does. Around (4,3) the ring runs (4,2), (3,2),
// (3,3), (4,4), (5,3), (5,2) and back to (4,2). The column shifts by one on some row changes
// because odd rows sit half a cell to the right. The result is not held inside the grid: around
// (0,0) a bubble at (1,0) gets (1,-1), and the caller must deal with that.
Vec2 FindNewGridRotate(Vec2 current, engine::Vector2 localPos, Vec2 center, engine::Vector2 centerPos) {
    const bool oddRow = current.R % 2 != 0;
    if (current.R > center.R) {
        if (localPos.x < centerPos.x) {
            const int r = current.R - 1;
            return {r, r % 2 != 0 ? current.C - 1 : current.C};
        }
        return {current.R, current.C - 1};
    }
    if (current.R < center.R) {
        if (localPos.x >= centerPos.x) return {current.R + 1, oddRow ? current.C + 1 : current.C};
        return {current.R, current.C + 1};
    }
    if (current.C < center.C) return {current.R - 1, oddRow ? current.C + 1 : current.C};
    const int r = current.R + 1;
    return {r, r % 2 != 0 ? current.C - 1 : current.C};
}

// Each mouse picks its size from the mice beside it, so they all have to be on the grid before
// this is called.
void InitRotMouseGroups(BoardContext& board) {
    for (Bubble* mouse : board.Kinds().Snapshot(KindList::RotMouse)) InitRotMouse(board, *mouse);
}

// Without mice the reset and the bats are handled at once. Otherwise the routine does both after
// the turn, and the turning flag is up before it starts.
void UpdateRotMouse(BoardContext& board, const std::vector<Bubble*>& dropBatList) {
    if (board.Kinds().Of(KindList::RotMouse).empty()) {
        board.LowestRowInTurn() = 999;
        board.SendBatsToNewCells(dropBatList);
        return;
    }
    board.SetMiceTurning(true);
    board.StartRoutine(WaitForUpdateListRotMouse(board, dropBatList));
}

}  // namespace hexpop::mouse_kind
