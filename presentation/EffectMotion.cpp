/*
 * Runs the tweens for one effect, chosen by `kind`, while the component is enabled. Enabling first
 * returns `part` to unit scale, no rotation and its local origin, so a reused object starts from a
 * known pose. Disabling kills the tweens of both targets, which matters for the looping kinds
 * because they have no end of their own.
 */
#include "presentation/EffectMotion.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace hexpop {

void EffectMotion::OnEnable() {
    if (!part) return;
    part->SetLocalScale({1, 1, 1});
    part->SetLocalRotation(0.0f);
    part->SetLocalPosition({0, 0, 0});
    switch (kind) {
        case Kind::Flutter:
            engine::Tweens::ScaleX(*part, 0.75f, period)->SetLoops(-1, engine::LoopType::Yoyo)->SetUpdate(true);
            break;
        case Kind::Spin:
            // Linear easing keeps the speed even where one turn of -360 degrees meets the next.
            engine::Tweens::RotateBy(*part, -360.0f, period)->SetLoops(-1, engine::LoopType::Incremental)
                ->SetEase(engine::Ease::Linear);
            break;
        case Kind::Pop:
            part->SetLocalScale({0.4f, 0.4f, 1.0f});
            engine::Tweens::Scale(*part, 1.3f, period)->SetEase(engine::Ease::OutQuad)->SetUpdate(true);
            if (render) {
                // The previous pop left alpha at 0, so it must be restored before fading again.
                render->SetAlpha(1.0f);
                engine::Tweens::Fade(*render, 0.0f, period, *this)->SetUpdate(true);
            }
            break;
        case Kind::Bob:
            engine::Tweens::LocalMoveY(*part, 0.12f, period)->SetLoops(-1, engine::LoopType::Yoyo)
                ->SetEase(engine::Ease::InOutSine)->SetUpdate(true);
            break;
        case Kind::Breathe:
            engine::Tweens::Scale(*part, 1.0f + amount, period)->SetLoops(-1, engine::LoopType::Yoyo)
                ->SetEase(engine::Ease::InOutSine);
            break;
        case Kind::Rock:
            // The loop runs back and forth between start and target, so starting at -amount
            // centres the swing: an amount of 5 rocks from -5 to 5.
            part->SetLocalRotation(-amount);
            engine::Tweens::LocalRotate(*part, amount, period)->SetLoops(-1, engine::LoopType::Yoyo)
                ->SetEase(engine::Ease::InOutSine);
            break;
    }
}

void EffectMotion::OnDisable() {
    if (part) engine::TweenManager::Kill(part);
    if (render) engine::TweenManager::Kill(render);
}

void EffectMotion::RemapReferences(const engine::CloneMap& map) {
    // A clone must drive its own parts, not those of its source.
    part = map.Map(part);
    render = map.Map(render);
}

}  // namespace hexpop
