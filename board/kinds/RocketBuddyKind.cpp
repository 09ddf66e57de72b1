/*
 * Sends a freed buddy's missile to a colour bubble and fires that bubble's group when it arrives.
 * CollectRocketBuddy picks the target, records its cell, data and group in an Aim, and starts the
 * flight, either through the effects service or through Fly. ShowMarker, the flight and GiveUp run
 * side by side and share that Aim by shared_ptr. The flight and GiveUp both end in Finish, where
 * the first one sets over and a later one returns at once, so MissileLanded answers
 * MissileLaunched a single time.
 */
#include "board/kinds/RocketBuddyKind.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "board/GameController.h"
#include "board/ObjectInstanceManager.h"
#include "board/kinds/BoardContext.h"
#include "bubble/Bubble.h"
#include "bubble/MathUtils.h"
#include "bubble/MissileController.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameDefine.h"
#include "presentation/EffectController.h"
#include "presentation/PoolObj.h"

namespace hexpop::rocket_buddy_kind {

using engine::Vector2;
using engine::Vector3;

namespace {

// What one missile aims at, shared by its marker, its arrival and its give-up.
struct Aim {
    bool hasTarget = false;
    // Copied at launch, because the target bubble may change or leave the board during the flight.
    Vec2 cell;
    BubbleData record;
    std::vector<Bubble*> group;
    engine::Object* marker = nullptr;
    engine::Object* missile = nullptr;
    bool over = false;
};

// A pointer kept across a wait may belong to a bubble that has left its cell, so the board's own
// entry is compared with it.
bool StillThere(BoardContext& board, const Bubble* b) { return b && board.At(b->row, b->col) == b; }

void Explode(engine::Object* missile) {
    if (!missile) return;
    if (auto* controller = missile->GetComponent<MissileController>()) {
        controller->DelayDestoyMissile();
    } else if (PoolObj::instance) {
        PoolObj::instance->SetObj(missile);
    }
}

// The marker and the borders go, the missile explodes; on arrival at a target still on
// the board its group is fired. Runs once, whether the missile arrived or was given up.
// A missile given up on has flown out: the flight took the missile and the marker back.
void Finish(BoardContext& board, Aim& aim, bool arrived) {
    if (aim.over) return;
    aim.over = true;
    board.MissileLanded();
    if (arrived) {
        Explode(aim.missile);
        if (aim.marker) EffectController::SetObj(aim.marker);
    }
    aim.marker = nullptr;
    for (Bubble* b : aim.group) {
        if (StillThere(board, b)) b->RemoveRotateBorders();
    }
    // A missile without a target, one given up, or one whose cell has emptied ends here without a
    // match.
    if (!arrived || !aim.hasTarget || !board.At(aim.cell.R, aim.cell.C)) return;
    board.ForcedMatch(aim.cell, aim.record);
    // Survivors of the match become eligible as targets again, since GetRandomFlyTargetBubble
    // passes over bubbles with visitedRocket set.
    for (Bubble* b : aim.group) {
        if (StillThere(board, b)) b->visitedRocket = false;
    }
    if (!board.MiceTurning()) board.CheckAloneBubble(aim.cell);
    board.SettleOutsideTurn();
}

// The board and the Aim are taken by value so the suspended routine keeps its own copies; a
// reference could dangle once CollectRocketBuddy returns.
engine::Routine ShowMarker(BoardContext board, std::shared_ptr<Aim> aim, Bubble* target) {
    co_await engine::WaitRealSeconds(kMarkerDelay);
    // If Finish ran during the wait, it has already removed the borders, and borders added now
    // would stay on the bubbles.
    if (aim->over || !StillThere(board, target)) co_return;
    if (aim->marker) {
        aim->marker->transform().SetParent(target->ball ? target->ball : &target->transform(), false);
        aim->marker->transform().SetLocalPosition({0, 0, -0.1f});
        aim->marker->SetActive(true);
    }
    PoolObj* pool = board.Pool();
    if (!pool) co_return;
    for (Bubble* b : aim->group) {
        if (b == target || !StillThere(board, b)) continue;
        if (engine::Object* border = pool->GetObj(PoolItem::RotateBorder)) {
            border->transform().SetParent(b->ball ? b->ball : &b->transform(), false);
            border->transform().SetLocalPosition({0, 0, 0});
            b->borderRotate.push_back(border);
        }
    }
}

// Without the effects service (a board on its own): the missile's arc, in the board's
// local space; a target that empties on the way is still flown to, and it only explodes there.
engine::Routine Fly(BoardContext board, std::shared_ptr<Aim> aim, Vector3 start, Vector3 end) {
    float delay = 0.0f;
    if (aim->missile) {
        if (auto* controller = aim->missile->GetComponent<MissileController>()) delay = controller->StartFlyAnim();
    }
    board.PlaySound(TypeAudio::Eff_BirdRocketStart);
    const float height = std::max(3.5f, std::fabs(end.y - start.y));
    std::vector<Vector3> points;
    float length = 0.0f;
    Vector3 last = start;
    for (int i = 0; i <= 20; ++i) {
        const Vector3 p = SampleParabola(start, end, height, static_cast<float>(i) / 20.0f);
        length += Vector3::Distance(last, p);
        last = p;
        points.push_back(p);
    }
    co_await engine::WaitRealSeconds(std::max(0.0f, delay - 0.35f));
    // An arc of 18 units takes 18 / 9 = 2 seconds; the wait below uses the same time as the tween,
    // so Finish runs as the missile reaches the end.
    const float flight = std::max(0.2f, length / kMissileSpeed);
    if (aim->missile) {
        engine::Tweens::LocalPath(aim->missile->transform(), points, flight)->SetEase(engine::Ease::InSine)->SetUpdate(true);
    }
    co_await engine::WaitRealSeconds(flight);
    Finish(board, *aim, true);
}

// Started for each launch as a backstop: if the flight has not ended within kLongestFlight, the
// landing is still reported; otherwise Finish returns at once.
engine::Routine GiveUp(BoardContext board, std::shared_ptr<Aim> aim) {
    co_await engine::WaitRealSeconds(kLongestFlight);
    Finish(board, *aim, false);
}

}  // namespace

// The sine is 0 at both ends, so the arc meets start and end; from (0, 0) to (6, 0) with height
// 3.5, t = 0.5 gives (3, 3.5).
Vector3 SampleParabola(Vector3 start, Vector3 end, float height, float t) {
    Vector3 p = start + (end - start) * t;
    p.y += std::sin(engine::math::kPi * t) * height;
    return p;
}

Bubble* GetRandomFlyTargetBubble(BoardContext& board, Vector2 from, int idHandle) {
    std::vector<BubbleColor> buddyColours;
    std::vector<Bubble*> colourBubbles;
    // Both ends of the scan are inclusive, so the last row is capped at Rows() - 1; a MinRow of 12
    // on a 10-row board stops at row 9.
    const int last = std::min(board.MinRow(), board.Rows() - 1);
    for (int r = board.VisibleTopRow(); r <= last; ++r) {
        for (int c = 0; c < board.Columns(); ++c) {
            Bubble* b = board.At(r, c);
            if (!b || !b->IsMain(r, c) || b->visited || b->visitedRocket) continue;
            if (b->type == BubbleType::Buddy || b->type == BubbleType::RocketBuddy) {
                if (std::find(buddyColours.begin(), buddyColours.end(), b->bData.color) == buddyColours.end()) {
                    buddyColours.push_back(b->bData.color);
                }
            } else if (MathUtils::IsColorBubble(b->type)) {
                colourBubbles.push_back(b);
            }
        }
    }
    if (colourBubbles.empty()) return nullptr;
    auto take = [idHandle](Bubble* b) {
        if (idHandle != -1) {
            b->idHandle = idHandle;
            b->visited = true;
        }
        return b;
    };
    // Drawn before the loop empties the list, so a bubble is ready even if none shares a buddy's
    // colour.
    Bubble* fallback = colourBubbles[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(colourBubbles.size())))];
    // Each candidate is drawn once and removed, so the loop ends. With from.x = 4, a match at x =
    // 7.5 is 3.5 away and returned; one at x = 6 is only kept as the fallback.
    while (!colourBubbles.empty()) {
        const auto k = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(colourBubbles.size())));
        Bubble* drawn = colourBubbles[k];
        colourBubbles.erase(colourBubbles.begin() + static_cast<std::ptrdiff_t>(k));
        if (std::find(buddyColours.begin(), buddyColours.end(), drawn->bData.color) == buddyColours.end()) continue;
        take(drawn);
        if (std::fabs(drawn->LocalPos().x - from.x) >= 3.0f) return drawn;
        fallback = drawn;
    }
    return take(fallback);
}

void CollectRocketBuddy(BoardContext& board, Bubble& buddy) {
    board.RocketBuddyCollected();
    board.MissileLaunched();
    auto aim = std::make_shared<Aim>();
    const Vector3 start{buddy.LocalPos(), 0.0f};
    PoolObj* pool = board.Pool();
    aim->missile = pool ? pool->GetObj(PoolItem::Missile) : nullptr;
    if (aim->missile) {
        engine::Transform& t = aim->missile->transform();
        t.SetParent(&board.BoardRoot(), false);
        t.SetLocalPosition(start);
        t.SetLocalRotation(0.0f);
    }
    // The exit lies past the far side: a start at (2, 3) ends at (14.5, 11), while a start at x =
    // 8 heads for x = -3.5.
    Vector3 end{start.x < 5.5f ? 14.5f : -3.5f, start.y + 8.0f, 0.0f};  // no target: it flies out
    Bubble* aimedAt = GetRandomFlyTargetBubble(board, buddy.LocalPos(), 1);
    if (Bubble* target = aimedAt) {
        aim->hasTarget = true;
        aim->cell = Vec2(target->row, target->col);
        aim->record = target->bData;
        aim->group = board.RocketGroup(aim->cell, aim->record);
        aim->marker = pool ? pool->GetObj(PoolItem::TargetRocket) : nullptr;
        if (aim->marker) aim->marker->SetActive(false);
        end = {target->LocalPos(), 0.0f};
        board.StartRoutine(ShowMarker(board, aim, target));
    }
    ObjectInstanceManager* registry = ObjectInstanceManager::Get();
    EffectController* effects = registry ? registry->effectController : nullptr;
    if (effects && aim->missile) {
        // The callback can outlive the board, so it holds the board's life watch and does nothing
        // once that has gone.
        const engine::LifeWatch boardLife = board.Life();
        effects->FlyPlaneToTarget(aim->missile, &buddy.transform(), aimedAt, [board, aim, boardLife]() mutable {
            if (boardLife.lock()) Finish(board, *aim, true);
        }, aim->marker);
    } else {
        board.StartRoutine(Fly(board, aim, start, end));
    }
    board.StartRoutine(GiveUp(board, aim));

    // The buddy itself is freed like any buddy.
    if (buddy.gameCtr) buddy.gameCtr->CollectBuddy(&buddy);
}

void PlacedRocketBuddy(BoardContext&, Bubble& bubble, int, int) { bubble.InitBuddyColor(); }
void SwitchedToRocketBuddy(BoardContext&, Bubble& bubble) { bubble.InitBuddyColor(); }

void BurstRocketBuddy(Bubble& bubble) {
    if (bubble.gameCtr) bubble.gameCtr->CollectRocketBuddy(&bubble);
}

}  // namespace hexpop::rocket_buddy_kind
