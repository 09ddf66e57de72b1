/*
 * Clears a row outward from one cell in timed steps, one column to each side at a time.
 * FlashBubbleHandle removes the Flash, waits out the lead-in, records the row and starts two
 * things side by side: LaunchRockets moves the pictures and RocketStep does the damage. They share
 * no state, just times worked out from the same step count. RocketStep calls itself through
 * board.After with a shared FlashRun until its steps are used up, then asks for the fall check and
 * the turn end.
 */
#include "board/kinds/FlashKind.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "board/kinds/BoardContext.h"
#include "board/kinds/SpecialKinds.h"
#include "bubble/Bubble.h"
#include "bubble/MathUtils.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace hexpop::special_kind {

using engine::Vector3;

namespace {

struct Held {
    Bubble* bubble;
    int col;
};

// One Flash's rockets on their way along the row.
struct FlashRun {
    int r = 0;
    int c = 0;
    int steps = 0;       // L: columns to the farther wall
    float step = 0.0f;   // seconds per column
    int done = 0;
    int left = 0;        // next column of the left front (-1: reached the wall)
    int right = 0;       // next column of the right front (cols: reached the wall)
    std::vector<Held> row;
};

void SetOffOrBurst(BoardContext& board, const Held& h, int r) {
    Bubble* b = h.bubble;
    // The pointer is compared before it is used, so a bubble that an earlier burst or special took
    // away is passed over.
    if (board.At(r, h.col) != b) return;  // left the board before the rocket came
    if (MathUtils::IsSpecialBubble(b->type)) {
        ActiveSpecialBubble(board, b->type, r, h.col);
    } else {
        board.BurstAndRemove(*b);
    }
}

// Board and run are held by value because the delayed call outlives this one; the shared pointer
// keeps the run alive between steps.
void RocketStep(BoardContext board, std::shared_ptr<FlashRun> run) {
    for (const Held& h : run->row) {
        if ((run->left >= 0 && h.col == run->left) || (run->right < board.Columns() && h.col == run->right)) {
            SetOffOrBurst(board, h, run->r);
        }
    }
    if (run->left >= 0) --run->left;
    if (run->right < board.Columns()) ++run->right;
    ++run->done;
    board.After(run->step, [board, run]() mutable {
        if (run->done < run->steps) {
            RocketStep(board, run);
            return;
        }
        // Reached once per run, after the last step. SpecialEffectEnded answers the
        // SpecialEffectStarted in FlashBubbleHandle, so the two must stay paired.
        board.CheckAloneBubble(Vec2(run->r, run->c));
        board.RequestTurnEnd(Vec2(run->r, run->c));
        board.ShowDarkBackground(false);
        board.SpecialEffectEnded();
    });
}

void LaunchRockets(BoardContext& board, engine::Object* leftRocket, engine::Object* rightRocket, Vector3 root,
                   float angle, int steps, float flight) {
    const float rad = angle * 3.14159265f / 180.0f;
    const Vector3 dir(std::cos(rad), std::sin(rad), 0.0f);
    // The flight covers 2 * steps units in twice the travel time, so a rocket moves one unit per
    // column step and flies on beyond the wall.
    const float reach = 2.0f * static_cast<float>(steps);
    if (rightRocket) {
        engine::Tweens::Move(rightRocket->transform(), root + dir * reach, flight)
            ->SetEase(engine::Ease::Linear)
            ->SetUpdate(true);
    }
    if (leftRocket) {
        engine::Tweens::Move(leftRocket->transform(), root - dir * reach, flight)
            ->SetEase(engine::Ease::Linear)
            ->SetUpdate(true);
    }
    board.After(flight, [leftRocket, rightRocket] {
        // The right rocket was mirrored at launch; its scale is put back so the pool does not hand
        // out a mirrored one.
        if (rightRocket) rightRocket->transform().SetLocalScale({1, 1, 1});
        ReturnFlyer(rightRocket);
        ReturnFlyer(leftRocket);
    });
}

}  // namespace

void FlashBubbleHandle(BoardContext& board, int r, int c) {
    Bubble* flash = board.At(r, c);
    // Everything needed from the Flash is read before it is removed. With an empty cell the travel
    // time comes out as 0 and the steps follow without delay.
    const float rocketTime = flash ? flash->bData.additionDelay : kFlashLeadIn;
    const Vector3 root = flash ? flash->transform().position() : board.WorldPos(r, c);
    const float angle = flash ? flash->transform().rotation() : 0.0f;
    if (flash && flash->type == BubbleType::Flash) {
        flash->EffectWithDelayReturnBall(0.0f);
        board.RemoveBubble(r, c);
    }

    engine::Object* leftRocket = TakeFlyer(board, PoolItem::RocketFly, {root.x, root.y, 0.0f});
    engine::Object* rightRocket = TakeFlyer(board, PoolItem::RocketFly, {root.x, root.y, 0.0f});
    if (leftRocket) leftRocket->transform().SetLocalRotation(angle + 360.0f);
    if (rightRocket) {
        rightRocket->transform().SetLocalRotation(angle);
        rightRocket->transform().SetLocalScale({-1, 1, 1});
    }
    board.ShowDarkBackground(true);
    board.SpecialEffectStarted();

    board.After(kFlashLeadIn, [board, r, c, rocketTime, root, angle, leftRocket, rightRocket]() mutable {
        board.PlaySound(TypeAudio::Eff_Rocket);
        auto run = std::make_shared<FlashRun>();
        run->r = r;
        run->c = c;
        const int cols = board.Columns();
        // The row is read after the lead-in, so bubbles that left during it are not listed. The
        // Flash's own column is skipped.
        for (int k = c - 1; k >= 0; --k) {
            if (Bubble* b = board.At(r, k)) run->row.push_back({b, k});
        }
        for (int k = c + 1; k < cols; ++k) {
            if (Bubble* b = board.At(r, k)) run->row.push_back({b, k});
        }
        // With 11 columns, c = 3 and 0.8 s of travel, steps is max(3, 8) = 8 and a step lasts 0.1
        // s. The fronts start at columns 2 and 4, and the run ends 0.8 s after the lead-in. The
        // floor of 1 keeps the division below valid.
        run->steps = std::max(1, std::max(c, cols - c));
        const float travel = std::max(0.0f, rocketTime - kFlashLeadIn);
        run->step = travel / static_cast<float>(run->steps);
        run->left = c - 1;
        run->right = c + 1;
        board.ShakeCamera();
        LaunchRockets(board, leftRocket, rightRocket, root, angle, run->steps, 2.0f * travel);
        RocketStep(board, run);
    });
}

}  // namespace hexpop::special_kind
