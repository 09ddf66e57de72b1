#include "board/kinds/BogKinds.h"

#include <algorithm>
#include <vector>

#include "board/kinds/BoardContext.h"
#include "bubble/Bubble.h"
#include "bubble/BubbleSkeleton.h"
#include "bubble/MathUtils.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "presentation/PoolObj.h"

namespace hexpop::bog_kind {

using engine::Vector3;

namespace {

constexpr float kTakeDelay = 0.25f;      // the no-match mark shows before the shot is taken
constexpr float kSwallowTime = 0.65f;    // the shot travels into the bog
constexpr float kPolluteDelay = 0.3f;    // the spread plays before the shot turns
constexpr float kBottomY = -10.0f;       // where a leaving bog jumps to

Bubble* FirstOfKind(const std::vector<Bubble*>& near, BubbleType kind) {
    for (Bubble* b : near) {
        if (b && b->type == kind) return b;
    }
    return nullptr;
}

Bubble* FirstHungryBog(const std::vector<Bubble*>& near) {
    for (Bubble* b : near) {
        if (b && b->type == BubbleType::Bog && b->bData.valueBad != 0.0f) return b;
    }
    return nullptr;
}

engine::Transform& Body(Bubble& b) { return b.ball ? *b.ball : b.transform(); }

// The shot's picture shrinks into the bubble that takes it, then goes back to the pool.
void PullInto(Bubble& shot, const Bubble& taker, float seconds, float turns) {
    engine::Transform& t = shot.transform();
    const engine::Vector2 to = taker.Pos();
    engine::Tweens::Move(t, Vector3(to, t.position().z), seconds)->SetEase(engine::Ease::InQuad);
    engine::Tweens::Scale(t, 0.0f, seconds)->SetEase(engine::Ease::InQuad);
    if (turns != 0.0f) engine::Tweens::RotateBy(Body(shot), turns, seconds)->SetEase(engine::Ease::InQuad);
    engine::Tweens::DelayedCall(shot, seconds, [&shot] { shot.ReturnToPool(); });
}

// Which of the six directions the target lies in, seen from the bog: 0 up-right, 1 right,
// 2 down-right, 3 down-left, 4 left, 5 up-left (0 when not adjacent).
int DirectionIndex(const Bubble& bog, const Bubble& target) {
    const int dr = target.row - bog.row;
    const int dc = target.col - bog.col;
    const bool odd = bog.row % 2 != 0;
    if (dr == 0) return dc > 0 ? 1 : 4;
    const int leftCol = odd ? 0 : -1;  // the column offset of the left one of the two cells above or below
    if (dr < 0) return dc == leftCol ? 5 : 0;
    return dc == leftCol ? 3 : 2;
}

engine::Routine BogEats(BoardContext board, Bubble* bog, Bubble* shot, Vec2 cell) {
    ++board.ShotTransforms();
    co_await engine::WaitSeconds(kTakeDelay);
    --board.ShotTransforms();
    const bool bogStands = board.At(bog->row, bog->col) == bog;
    if (bogStands) {
        bog->bData.valueBad -= 1.0f;
        board.PlaySound(TypeAudio::Eff_BogBubbleEat1);
        if (auto* skeleton = bog->KindPart<BubbleSkeleton>()) {
            skeleton->PlayOnce(BogClips::kActive[DirectionIndex(*bog, *shot)], BogClips::kChew);
        }
    }
    if (board.At(cell.R, cell.C) == shot) {
        board.RemoveBubble(cell.R, cell.C);
        PullInto(*shot, *bog, kSwallowTime, 0.0f);
    }
    if (bogStands) board.LastBog() = bog;
    board.FinishTurn(cell);
}

engine::Routine PolluteTakes(BoardContext board, Bubble* shot, Vec2 cell) {
    ++board.ShotTransforms();
    co_await engine::WaitSeconds(kTakeDelay);
    if (board.At(cell.R, cell.C) == shot) {
        // The spread plays on the shot before it turns into a pollute.
        if (PoolObj* pool = board.Pool()) {
            if (engine::Object* spread = pool->GetObj(PoolItem::PolluteSpread)) {
                spread->transform().SetParent(&Body(*shot), false);
                spread->transform().SetLocalPosition({0, 0, 0});
                pool->SetObj(spread, 0.5f);
            }
        }
        board.PlaySound(TypeAudio::Eff_PolluteSpread);
        co_await engine::WaitSeconds(kPolluteDelay);
        if (board.At(cell.R, cell.C) == shot) {
            board.SwitchItem(cell.R, cell.C, BubbleType::Pollute, BubbleColor::None, ItemType::None, true);
        }
    }
    --board.ShotTransforms();
    board.FinishTurn(cell);
}

engine::Routine Bog2Settles(BoardContext board, Vec2 cell) {
    ++board.ShotTransforms();
    co_await engine::WaitSeconds(kTakeDelay);
    --board.ShotTransforms();
    board.FinishTurn(cell);
}

}  // namespace

bool EatsShot(BoardContext& board, Vec2 cell) {
    Bubble* shot = board.At(cell.R, cell.C);
    if (!shot) return false;
    const std::vector<Bubble*> near = board.Near(cell);
    const bool specialBeside = std::any_of(near.begin(), near.end(), [](const Bubble* b) {
        return b && MathUtils::IsSpecialBubble(b->type) && !MathUtils::IsColorBubble(b->type);
    });
    if (specialBeside) return false;

    bool bellCatBeside = false;
    for (Bubble* b : near) {
        if (b->type == BubbleType::BellCat) bellCatBeside = true;
        if (b->type != BubbleType::Air || board.At(b->row, b->col) != b) continue;
        const int r = b->row;
        const int c = b->col;
        b->Effect(false, 0);
        board.RemoveBubble(r, c);
    }
    if (bellCatBeside) return false;

    Bubble* bog = FirstHungryBog(near);
    // The bog that ate the last shot is hungry again, but only from the next shot on.
    Bubble*& last = board.LastBog();
    if (last && board.At(last->row, last->col) == last && last->bData.valueBad == 0.0f) {
        last->bData.valueBad = 1.0f;
        board.PlaySound(TypeAudio::Eff_BogBubbleEat2);
        if (auto* skeleton = last->KindPart<BubbleSkeleton>()) skeleton->PlayOnce(BogClips::kSwallow, BogClips::kIdle);
    }
    if (!bog) return false;

    board.ShowNoMatch(cell);
    board.StartRoutine(BogEats(board, bog, shot, cell));
    return true;
}

bool TakesUnmatchedShot(BoardContext& board, Vec2 cell) {
    Bubble* shot = board.At(cell.R, cell.C);
    if (!shot) return false;
    const std::vector<Bubble*> near = board.Near(cell);
    const bool pollute = FirstOfKind(near, BubbleType::Pollute) != nullptr;
    if (pollute) {
        board.ShowNoMatch(cell);
        board.StartRoutine(PolluteTakes(board, shot, cell));
    }
    // A bog2 has no hunger: it swallows every unsuccessful shot beside it, at once.
    Bubble* bog2 = FirstOfKind(near, BubbleType::Bog2);
    if (!bog2) return pollute;
    board.ShowNoMatch(cell);
    if (auto* skeleton = bog2->KindPart<BubbleSkeleton>()) skeleton->PlayOnce(BogClips::kActive[0], BogClips::kIdle);
    board.PlaySound(TypeAudio::Eff_Bog2BubbleSpiral);
    board.RemoveBubble(cell.R, cell.C);
    PullInto(*shot, *bog2, kSwallowTime, 500.0f);
    board.StartRoutine(Bog2Settles(board, cell));
    return true;
}

void PlacedBog(BoardContext&, Bubble& bog, int, int) {
    if (BubbleSkeleton* skeleton = BubbleSkeleton::Bind(bog, BogClips::kIdle)) {
        skeleton->SetSkin(bog.type == BubbleType::Bog2 ? "bog2" : "");
    }
}

void SwitchedToBog(BoardContext& board, Bubble& bog) { PlacedBog(board, bog, bog.row, bog.col); }

void BurstBog(Bubble& bog) {
    // A bog does not burst: it jumps off the board.
    bog.PlaySound("Eff_BogBubbleDie");
    if (auto* skeleton = bog.KindPart<BubbleSkeleton>()) skeleton->PlayOnce(BogClips::kDie, nullptr);
    bog.SetLayer(11);
    engine::Transform& t = bog.transform();
    const engine::Vector2 from = bog.Pos();
    const float distance = std::abs(from.y - kBottomY);
    const float seconds = std::clamp(distance / 10.0f * 0.75f, 0.75f, 1.25f);
    engine::Tweens::MoveY(t, kBottomY, seconds)->SetEase(engine::Ease::InBack, 1.025f);
    engine::Tweens::DelayedCall(bog, seconds, [&bog] { bog.ReturnToPool(); });
}

void BurstBogAs(Bubble& bog, BubbleType, BubbleColor) { BurstBog(bog); }

}  // namespace hexpop::bog_kind
