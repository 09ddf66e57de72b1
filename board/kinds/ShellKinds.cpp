/*
 * Gives shelled bubbles their sounds and pictures as a shell goes, and decides what some of them
 * turn into. The functions are plugged into the kind rows: placed and switchedTo hooks add the
 * second colour or the shield, switchedFrom hooks mostly play the break, and breaksInto hooks name
 * the next kind and colour. InitTwoColor serves both entry hooks, so a two-coloured bubble is set
 * up alike whether it is placed or switched to.
 */
#include "board/kinds/ShellKinds.h"

#include "board/kinds/BoardContext.h"
#include "bubble/MathUtils.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/Tweens.h"
#include "presentation/PoolObj.h"
#include "engine/render/SpriteRenderer.h"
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

// Kind and colour come from one draw, so they belong together; the bubble's own colour plays no
// part.
BreakResult RandomBreaksInto(BoardContext& board, const Bubble&) {
    const BubbleData drawn = board.Catalogue()->GetRandSpecialType();
    return {drawn.type, drawn.color};
}

void InitTwoColor(BoardContext& board, Bubble& bubble) {
    // The second colour is one of the level's others; a level of one colour borrows
    // one of the standard colours so the bubble still shows two.
    std::vector<BubbleColor> others;
    // With level colours Blue and Red, a Red bubble leaves only Blue to choose.
    for (int value : MathUtils::globalListColors) {
        const auto colour = static_cast<BubbleColor>(value);
        if (colour != bubble.bData.color && colour != BubbleColor::None) others.push_back(colour);
    }
    // Dropping the bubble's own colour from these four leaves at least three, so the draw below
    // has something to pick.
    if (others.empty()) {
        for (BubbleColor colour : {BubbleColor::Blue, BubbleColor::Red, BubbleColor::Yellow, BubbleColor::Green}) {
            if (colour != bubble.bData.color) others.push_back(colour);
        }
    }
    // Set before the pictures are dealt with, so the second colour holds even when the child
    // object or the catalogue is absent and the function returns early.
    bubble.twoColor = others[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(others.size())))];
    bubble.AddChildObject(PoolItem::TwoColor, Vector3(0.0f, 0.0f, -0.001f));
    if (!bubble.childObject || !board.Catalogue()) return;
    if (auto* half = bubble.childObject->GetComponentInChildren<engine::SpriteRenderer>(true)) {
        half->SetSprite(engine::SpriteLibrary::Load(board.Catalogue()->GetTwoColorSprite(bubble.twoColor)));
        // Sorted with the ball (same layer and order, just in front of it).
        if (bubble.render) {
            half->SetSortingLayerName(bubble.render->sortingLayerName());
            half->SetSortingOrder(bubble.render->sortingOrder());
        }
        bubble.childMeshRender = half;
    }
}

void PlacedTwoColor(BoardContext& board, Bubble& bubble, int, int) { InitTwoColor(board, bubble); }

void TwoColorSplits(BoardContext&, Bubble& bubble) { bubble.twoColor = BubbleColor::None; }

void PlacedDoubleNormal(BoardContext&, Bubble& bubble, int, int) {
    bubble.AddChildObject(PoolItem::DoubleNormalShield, Vector3(0.0f, 0.0f, -0.0025f));
}

// Both layers go at once, so the ball's burst and the shield's are shown together in the same
// colour.
void BurstDoubleNormal(Bubble& bubble) {
    bubble.PlayBurstSound();
    bubble.ShowBurstEffect(BubbleType::Normal, bubble.bData.color);
    bubble.ShowBurstEffect(BubbleType::DoubleNormal, bubble.bData.color);
    bubble.ReturnToPool();
}

void PlayRandomBreak(Bubble& bubble) {
    // The question-mark shell spins away over the bubble it has become.
    PoolObj* pool = PoolObj::instance;
    if (!pool || !pool->HasPool(PoolItem::BubbleRandom)) return;
    engine::Object* shell = pool->GetObj(PoolItem::BubbleRandom);
    if (!shell) return;
    engine::Transform& t = shell->transform();
    t.SetParent(bubble.ball ? bubble.ball : &bubble.transform(), false);
    // A pooled shell may come back at the 1.6 scale its last tween left it with, so place, angle
    // and size are reset before it is shown.
    t.SetLocalPosition({0.0f, 0.0f, -0.05f});
    t.SetLocalRotation(0.0f);
    t.SetLocalScale({1, 1, 1});
    shell->SetActive(true);
    engine::Tweens::Scale(t, 1.6f, kRandomBreakSeconds)->SetUpdate(true);
    engine::Tweens::RotateBy(t, 360.0f, kRandomBreakSeconds)->SetUpdate(true);
    // Handed back after the same time as the two tweens take, so the shell is not pooled in
    // mid-spin.
    pool->SetObj(shell, kRandomBreakSeconds);
}

}  // namespace hexpop::shell_kind
