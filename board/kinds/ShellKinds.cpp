#include "board/kinds/ShellKinds.h"

#include "board/kinds/BoardContext.h"
#include "bubble/Bubble.h"
#include "engine/core/Vector.h"
#include "foundation/BubbleManager.h"

namespace hexpop::shell_kind {

using engine::Vector3;

namespace {
// A breaking shell leaves its sound and its burst picture.
void BreakShell(BoardContext& board, Bubble& bubble, TypeAudio sound) {
    board.PlaySound(sound);
    board.ShowEffect(bubble.type, bubble.bData.color, bubble.Pos());
}
}  // namespace

void IceShellBreaks(BoardContext& board, Bubble& bubble) { BreakShell(board, bubble, TypeAudio::Eff_IceBreak); }
void EggShellBreaks(BoardContext& board, Bubble& bubble) { BreakShell(board, bubble, TypeAudio::Eff_EggCrack); }
void IceToxinShellBreaks(BoardContext& board, Bubble& bubble) {
    BreakShell(board, bubble, TypeAudio::Eff_IronBreak);
}

void RandomShellBreaks(BoardContext& board, Bubble& bubble) {
    board.PlaySound(TypeAudio::Eff_BoosterRainbow);
    PlayRandomBreak(bubble);
}

void DoubleShieldBreaks(BoardContext& board, Bubble&) { board.PlaySound(TypeAudio::Eff_IceBreak); }

void CloudLifts(BoardContext& board, Bubble& bubble) {
    board.ShowEffect(bubble.type, BubbleColor::None, bubble.Pos());
}

BreakResult IceToxinBreaksInto(BoardContext&, const Bubble& bubble) {
    return {BubbleType::Poison, bubble.preSwitchColor};
}

BreakResult RandomBreaksInto(BoardContext& board, const Bubble&) {
    const BubbleData drawn = board.Catalogue()->GetRandSpecialType();
    return {drawn.type, drawn.color};
}

void PlacedTwoColor(BoardContext&, Bubble& bubble, int, int) {
    // The second colour is drawn with the two-colour bubble.
    bubble.AddChildObject(PoolItem::TwoColor, Vector3(0.0f, 0.0f, 0.0f));
}

void PlacedDoubleNormal(BoardContext&, Bubble& bubble, int, int) {
    bubble.AddChildObject(PoolItem::DoubleNormalShield, Vector3(0.0f, 0.0f, -0.0025f));
}

void BurstDoubleNormal(Bubble& bubble) {
    bubble.PlayBurstSound();
    bubble.ShowBurstEffect(BubbleType::Normal, bubble.bData.color);
    bubble.ShowBurstEffect(BubbleType::DoubleNormal, bubble.bData.color);
    bubble.ReturnToPool();
}

void PlayRandomBreak(Bubble&) {
    // Filled by the Random kind: its BubbleRandom object plays "Active" at double speed.
}

}  // namespace hexpop::shell_kind
