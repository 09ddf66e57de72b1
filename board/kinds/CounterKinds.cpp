#include "board/kinds/CounterKinds.h"

#include "bubble/Bubble.h"
#include "engine/core/Vector.h"
#include "foundation/GameDefine.h"
#include "shooter/GunController.h"

namespace hexpop::counter_kind {

using engine::Vector3;

namespace {
int Value(const Bubble& bubble) { return static_cast<int>(bubble.bData.valueBad); }
}  // namespace

void PlacedAddStep5(BoardContext&, Bubble& bubble, int, int) {
    bubble.bData.valueBad = static_cast<float>(GameDefine::BUBBLE_ADDSTEP_5_VALUE);
    bubble.AddChildObject(PoolItem::NumberAddStep, Vector3(-0.025f, 0.0f, -0.05f));
}

void SwitchedToAddStep5(BoardContext&, Bubble& bubble) {
    bubble.AddChildObject(PoolItem::NumberAddStep, Vector3(-0.025f, 0.0f, -0.05f));
}

void PlacedPoison(BoardContext&, Bubble& bubble, int, int) {
    bubble.AddChildObject(PoolItem::NumberNegative3, Vector3(-0.025f, -0.025f, -0.005f));
}

void SwitchedToPoison(BoardContext&, Bubble& bubble) {
    bubble.AddChildObject(PoolItem::NumberNegative3, Vector3(-0.025f, -0.025f, -0.05f));
}

void PlacedPlusThree(BoardContext&, Bubble& bubble, int, int) {
    bubble.AddChildObject(PoolItem::NumberPositive3, Vector3(-0.025f, -0.025f, -0.005f));
}

void SwitchedToAddStep(BoardContext&, Bubble& bubble) {
    bubble.AddChildObject(PoolItem::NumberPositive3, Vector3(-0.025f, -0.025f, -0.05f));
}

void PlacedPlusFive(BoardContext&, Bubble& bubble, int, int) {
    bubble.AddChildObject(PoolItem::NumberPositive5, Vector3(-0.025f, -0.025f, -0.005f));
}

void SwitchedToPlusFive(BoardContext&, Bubble& bubble) {
    bubble.AddChildObject(PoolItem::NumberPositive5, Vector3(-0.025f, -0.025f, -0.005f));
}

void PlacedPlaster(BoardContext&, Bubble& bubble, int, int) {
    bubble.bData.valueBad = static_cast<float>(GameDefine::BUBBLE_PLASTER_VALUE);
    bubble.AddChildObject(PoolItem::NumberPlaster, Vector3(0.005f, -0.05f, -0.0025f));
}

void SwitchedToPlaster(BoardContext&, Bubble& bubble) {
    // Its "Appear" animation and delayed number are played with the plaster bubble.
    bubble.RemoveChildObject();
    bubble.bData.valueBad = static_cast<float>(GameDefine::BUBBLE_PLASTER_VALUE);
    bubble.AddChildObject(PoolItem::NumberPlaster, Vector3(0.005f, -0.05f, -0.0025f));
}

void PlacedBombPoison(BoardContext&, Bubble& bubble, int, int) {
    // Its counter text and component are linked with the bomb-poison bubbles.
    bubble.bData.valueBad = static_cast<float>(GameDefine::BUBBLE_BOMB_POISON_VALUE);
}

void BurstAddStep5(Bubble& bubble) {
    const int value = Value(bubble);
    bubble.ShowBurstEffect(bubble.type, bubble.bData.color);
    bubble.ReturnToPool();
    if (bubble.gunCtr) bubble.gunCtr->UpdateMoveWithEffect(value);
    bubble.PlayBurstSound();
}

void BurstMoveCounter(Bubble& bubble) {
    const int value = Value(bubble);
    bubble.PlayBurstSound();
    bubble.ShowBurstEffect(bubble.type, bubble.bData.color);
    bubble.ReturnToPool();
    if (bubble.gunCtr) bubble.gunCtr->UpdateMoveWithEffect3(&bubble, value);
}

// Under another kind's picture a move counter still shows and counts its own number.
void BurstMoveCounterAs(Bubble& bubble, BubbleType, BubbleColor) { BurstMoveCounter(bubble); }

void UpdateAddStep5Bubbles(BoardContext&) {
    // Filled by AddStep5: the counters lose value.
}

void UpdatePlasterBubbles(BoardContext&) {
    // Filled by Plaster: at every landing the counters drop and spent plasters spread.
}

void UpdateBombPoisonBubbles(BoardContext&) {
    // Filled by BombPoison: the counters drop and spent ones cost five moves.
}

}  // namespace hexpop::counter_kind
