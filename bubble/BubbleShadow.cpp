/*
 * Scales a shadow from 0.65 to full size while fading it from clear to 0.35 alpha, both over half
 * a second, each time StartEffect is called.
 */
#include "bubble/BubbleShadow.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace hexpop {

void BubbleShadow::Awake() {
    if (!thisT) thisT = &transform();
    if (!render) render = GetComponent<engine::SpriteRenderer>();
}

void BubbleShadow::StartEffect() {
    if (!thisT) thisT = &transform();
    // Tweens of an earlier run are killed first; otherwise they would keep writing to the same
    // scale.
    engine::TweenManager::Kill(thisT);
    thisT->SetLocalScale({kStartScale, kStartScale, 1.0f});
    engine::Tweens::Scale(*thisT, {1.0f, 1.0f, 1.0f}, kDuration);
    if (render) {
        engine::TweenManager::Kill(render);
        render->SetAlpha(0.0f);
        engine::Tweens::Fade(*render, kAlpha, kDuration);
    }
}

void BubbleShadow::RemapReferences(const engine::CloneMap& map) {
    thisT = map.Map(thisT);
    render = map.Map(render);
}

}  // namespace hexpop
