/*
 * Both handlers run one shared sequence: burst the centre, let the area function strike around it,
 * then shake the camera and play the sound. They differ only in area function and sound.
 */
#include "board/kinds/BlastKinds.h"

#include "board/GameController.h"
#include "board/kinds/BoardContext.h"
#include "bubble/Bubble.h"
#include "bubble/BubbleEffect.h"

namespace hexpop::special_kind {

namespace {

void Blast(BoardContext& board, int r, int c, TypeAudio sound, void (*area)(GameController&, int, int)) {
    // An empty centre cell does not stop the blast.
    if (Bubble* self = board.At(r, c)) board.BurstAndRemove(*self);
    area(board.Board(), r, c);
    board.ShakeCamera();
    board.PlaySound(sound);
}

}  // namespace

void FireBubbleHandle(BoardContext& board, int r, int c) {
    Blast(board, r, c, TypeAudio::Eff_FireBreak, BubbleEffect::EffectFireBubble);
}

void BombBubbleHandle(BoardContext& board, int r, int c) {
    Blast(board, r, c, TypeAudio::Eff_BombBreak, BubbleEffect::EffectBombBubble);
}

}  // namespace hexpop::special_kind
