/*
 * Turns a star's burst into a timed flight of bees over the bubbles that share its colour.
 * BurstStar hands the star to the game controller and shows its burst; StarBubbleHandle collects
 * and marks the targets at once, then starts a board routine that sends the bees one by one. Each
 * flight has two halves: a pooled picture, which may be missing, and a routine that bursts
 * whatever sits in the cell when the flight time is over. The flights carry cells and positions,
 * not bubble pointers, because bubbles can leave the board in the meantime.
 */
#include "board/kinds/StarKind.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "board/GameController.h"
#include "board/kinds/BoardContext.h"
#include "bubble/Bubble.h"
#include "bubble/BubbleStar.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/BubbleManager.h"
#include "presentation/PoolObj.h"

namespace hexpop::star_kind {

using engine::Vector2;
using engine::Vector3;

namespace {

// One bee's target: the cell, and the distance the bee flies.
struct BeeTarget {
    Vec2 cell;
    // World position taken when the star bursts; the flight's length is measured from the star to
    // here.
    Vector2 to;
};

// The bubble at the end of a bee's flight bursts (whatever now sits in that cell).
void BeeArrives(BoardContext& board, Vec2 cell) {
    Bubble* b = board.At(cell.R, cell.C);
    if (!b) return;
    // Read before Effect runs, so the removal uses the place the bubble had before its burst.
    const int r = b->row;
    const int c = b->col;
    b->Effect(false, 0);
    board.RemoveBubble(r, c);
}

// A bee from the pool flies from `from` to `to`; it goes back to the pool as it arrives.
// Without a bee in the pool the flight still takes its time, unseen.
void LaunchBee(BoardContext& board, Vector2 from, Vector2 to, float flight) {
    PoolObj* pool = board.Pool();
    engine::Object* bee = pool ? pool->GetObj(PoolItem::BeeFly) : nullptr;
    if (!bee) return;
    engine::Transform& t = bee->transform();
    t.SetParent(&board.BoardRoot(), true);
    t.SetPosition({from.x, from.y, 0.0f});
    t.SetRotation(BeeAngle(to - from));
    engine::Tweens::Move(t, {to.x, to.y, 0.0f}, flight)->SetUpdate(true);
    pool->SetObj(bee, flight);
}

// The bee's arrival belongs to the board, so a bee never outlives the level.
engine::Routine BeeFlight(BoardContext board, Vec2 cell, float flight) {
    co_await engine::WaitRealSeconds(flight);
    BeeArrives(board, cell);
}

// The parameters are taken by value because the routine outlives the call that started it.
engine::Routine StartHandleStarBubbleV2(BoardContext board, Vec2 starCell, Vector2 start,
                                        std::vector<BeeTarget> targets) {
    board.StarRoutineStarted();
    co_await engine::WaitRealSeconds(kLeadIn);
    board.PlaySound(TypeAudio::Eff_StarBubbleBee);
    float lastDistance = 0.0f;
    float lastFlight = 0.0f;
    for (const BeeTarget& target : targets) {
            if (!board.At(target.cell.R, target.cell.C)) continue;
        const float d = Vector2::Distance(start, target.to);
        lastFlight = BeeFlightTime(d);
        LaunchBee(board, start, target.to, lastFlight);
        // The burst runs as its own routine, so the next bee can leave while this one is still in
        // the air.
        board.StartRoutine(BeeFlight(board, target.cell, lastFlight));
        float gap = kSameDistanceGap;
        // Distances are compared with the last one that caused a long gap. With 3.0, 3.6 and 4.5,
        // the first bee is followed by a random gap, the second by 0.015 s (0.6 apart) and the
        // third by a random gap again (1.5 apart).
        if (std::fabs(d - lastDistance) > 1.0f) {
            gap = engine::Random::Range(kMinGap, kMaxGap);
            lastDistance = d;
        }
        co_await engine::WaitRealSeconds(gap);
    }
    co_await engine::WaitRealSeconds(lastFlight);
    board.StarRoutineEnded();
    // During a turn the turn end settles the board itself.
    if (!board.TurnRunning()) {
        board.CheckAloneBubble(starCell);
        board.SettleOutsideTurn();
    }
}

bool HasColour(const Bubble& b, BubbleColor colour) { return b.bData.color == colour || b.twoColor == colour; }

}  // namespace

// Between 4.8 and 12 units the time grows evenly from 0.5 s to 1.25 s; 6 units take 0.625 s.
// Shorter and longer flights are held at those bounds.
float BeeFlightTime(float distance) { return std::clamp(distance / 12.0f * 1.25f, 0.5f, 1.25f); }

// Worked values: up gives 0, left 90, right -90 and straight down 180.
float BeeAngle(Vector2 direction) {
    const Vector2 u = direction.Normalized();
    // Angle between straight down and the flight direction.
    const float a = std::acos(std::clamp(-u.y, -1.0f, 1.0f)) * engine::math::kRad2Deg;
    return u.x <= 0.0f ? 180.0f - a : a - 180.0f;
}

std::vector<Bubble*> GetListStarBubbles(BoardContext& board, BubbleColor colour, const Bubble* star) {
    // None has to be replaced before the scan: a bubble without a second colour has twoColor None
    // and would match it.
    if (colour == BubbleColor::None) {
        colour = board.Catalogue() ? board.Catalogue()->GetRandomColor() : BubbleColor::Blue;
    }
    std::vector<Bubble*> found;
    const int last = std::min(board.MinRow(), board.Rows() - 1);
    for (int r = board.VisibleTopRow(); r <= last; ++r) {
        for (int c = 0; c < board.Columns(); ++c) {
            Bubble* b = board.At(r, c);
            // A bubble that fills several cells counts only at its own row and column, so it gets
            // one bee.
            if (!b || b == star || !b->IsMain(r, c) || b->visited || !HasColour(*b, colour)) continue;
            b->visited = true;
            found.push_back(b);
        }
    }
    return found;
}

void StarBubbleHandle(BoardContext& board, Bubble& star) {
    const std::vector<Bubble*> found = GetListStarBubbles(board, star.bData.color, &star);
    board.AddExclamation(static_cast<int>(found.size()));
    std::vector<BeeTarget> targets;
    targets.reserve(found.size());
    for (const Bubble* b : found) targets.push_back({Vec2(b->row, b->col), b->Pos()});
    board.StartRoutine(StartHandleStarBubbleV2(board, Vec2(star.row, star.col), star.Pos(), std::move(targets)));
}

void PlacedStar(BoardContext&, Bubble& bubble, int, int) {
    BubbleStar* picture = bubble.animObject ? bubble.animObject->GetComponent<BubbleStar>() : nullptr;
    // Stored even when null; BurstStar then takes its branch without a picture.
    bubble.kindPart = picture;
    if (picture) picture->InitSkinData(bubble.bData.color);
}

void SwitchedToStar(BoardContext& board, Bubble& bubble) { PlacedStar(board, bubble, bubble.row, bubble.col); }

void BurstStar(Bubble& bubble) {
    if (bubble.gameCtr) bubble.gameCtr->StarBubbleHandle(&bubble);
    bubble.PlayBurstSound();
    if (BubbleStar* picture = bubble.KindPart<BubbleStar>()) {
        picture->PlayActiveAnimation();
        // The bubble stays out of the pool for this delay so that the animation can be seen;
        // without a picture it goes back at once.
        bubble.EffectWithDelayReturnBall(kStarShownAfterBurst);
        return;
    }
    bubble.ShowBurstEffect(bubble.type, bubble.bData.color);
    bubble.ReturnToPool();
}

}  // namespace hexpop::star_kind
