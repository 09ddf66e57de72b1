/*
 * Handles an Artist that is set off. The sound and a growing, turning splash play at once and the
 * Artist itself switches immediately, while its neighbours are only collected through IsPaintable
 * and repainted in a delayed callback. Each collected bubble is therefore held with its cell and
 * checked against the grid again before the switch and its Pulse. The special-effect count is
 * raised before the delay and lowered after the repaint, so it covers the wait as well.
 */
#include "board/kinds/ArtistKind.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "board/GameController.h"
#include "board/kinds/BoardContext.h"
#include "board/kinds/SpecialKinds.h"
#include "bubble/Bubble.h"
#include "bubble/MathUtils.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameDefine.h"
#include "presentation/PoolObj.h"

namespace hexpop::special_kind {

namespace {

struct Held {
    Bubble* bubble;
    Vec2 cell;
};

void Pulse(Bubble& b) {
    // A pulse already running is left alone: a second tween would start from a swollen scale and
    // yoyo back to that instead of the resting size.
    if (b.isScaling) return;
    b.isScaling = true;
    engine::Transform& t = b.ball ? *b.ball : b.transform();
    Bubble* bubble = &b;
    engine::Tweens::Scale(t, kArtistPulseScale, kArtistPulseSeconds)
        ->SetLoops(2, engine::LoopType::Yoyo)
        ->SetUpdate(true)
        ->OnComplete([bubble] { bubble->isScaling = false; });
}

}  // namespace

bool IsPaintable(BubbleType type) {
    return type == BubbleType::Normal || type == BubbleType::Iron || type == BubbleType::Air ||
           type == BubbleType::Pollute || MathUtils::IsBubbleBreakToBubble(type);
}

void ArtistBubbleHandle(BoardContext& board, int r, int c) {
    const BubbleType paintKind = board.ShotData().type;
    const BubbleColor paint = board.ShotData().color;
    Bubble* artist = board.At(r, c);
    const engine::Vector3 at = artist ? artist->transform().position() : board.WorldPos(r, c);

    board.PlaySound(TypeAudio::Eff_ArtistActive);
    if (engine::Object* splash = TakeFlyer(board, PoolItem::ArtistActive, {at.x, at.y, -0.1f})) {
        splash->transform().SetLocalScale({0.4f, 0.4f, 1});
        engine::Tweens::Scale(splash->transform(), 1.6f, kArtistSplashSeconds)->SetUpdate(true);
        engine::Tweens::RotateBy(splash->transform(), 180.0f, kArtistSplashSeconds)->SetUpdate(true);
        board.After(kArtistSplashSeconds, [splash] { ReturnFlyer(splash); });
    }
    if (artist && artist->type == BubbleType::Artist) {
        // The effect comes first because it reads the Artist's own type and colour, which the
        // switch replaces.
        board.ShowEffect(artist->type, artist->bData.color, artist->Pos());
        board.SwitchItem(r, c, paintKind, paint, ItemType::None, true);
    }

    // Ring by ring (all six neighbours are ring 1, so they are repainted together).
    std::map<int, std::vector<Held>> rings;
    board.Board().ForEachNeighbour(r, c, [&](int nr, int nc, int) {
        Bubble* b = board.At(nr, nc);
        if (!b || !IsPaintable(b->type)) return;
        rings[std::max(std::abs(nr - r), std::abs(nc - c))].push_back({b, Vec2(nr, nc)});
    });
    float delay = 2.0f * GameDefine::DELAY_EFFECT_BUBBLE;
    for (auto& [ring, members] : rings) {
        board.SpecialEffectStarted();
        // The context is captured by value because the caller's object may be gone when this runs;
        // the copy still refers to the same board.
        board.After(delay, [board, members = std::move(members), paintKind, paint]() mutable {
            for (const Held& h : members) {
                // Only addresses are compared, so a bubble that left its cell during the delay is
                // skipped without being touched.
                if (board.At(h.cell.R, h.cell.C) != h.bubble) continue;
                board.SwitchItem(h.cell.R, h.cell.C, paintKind, paint, ItemType::None, true);
                Pulse(*h.bubble);
            }
            board.SpecialEffectEnded();
        });
        delay += GameDefine::DELAY_EFFECT_BUBBLE;
    }
}

}  // namespace hexpop::special_kind
