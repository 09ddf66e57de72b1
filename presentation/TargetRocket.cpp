/*
 * Animates the two rings of a target marker. CreateTemplate builds the object with both renderers,
 * RemapReferences points a clone at its own rings, and OnEnable restarts the motion each time the
 * marker is shown. OnDisable ends the tweens, so a marker that is hidden early can be shown again
 * from the start.
 */
#include "presentation/TargetRocket.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameDefine.h"

namespace hexpop {

void TargetRocket::OnEnable() {
    if (effectTarget) {
        engine::Transform& t = effectTarget->transform();
        // Start values are set anew on each enable, because the last run left the ring scaled,
        // turned and visible.
        t.SetLocalScale({0.68f, 0.68f, 1.0f});
        t.SetLocalRotation(0.0f);
        effectTarget->SetAlpha(0.0f);
        // Growth and fade end together at 0.35 s, while the turn goes on to 1.55 s.
        engine::Tweens::Scale(t, 0.75f, 0.35f);
        engine::Tweens::Fade(*effectTarget, 1.0f, 0.35f, *this);
        engine::Tweens::LocalRotate(t, 90.0f, 1.55f);
    }
    if (effectTargetBig) {
        engine::Transform& t = effectTargetBig->transform();
        t.SetLocalScale({2.0f, 2.0f, 1.0f});
        t.SetLocalRotation(0.0f);
        effectTargetBig->SetAlpha(0.0f);
        engine::Tweens::Scale(t, 0.75f, 1.55f);
        engine::Tweens::LocalRotate(t, -90.0f, 1.55f);
        // The large ring stops at a quarter of full opacity after 0.75 s and keeps closing in
        // until 1.55 s.
        engine::Tweens::Fade(*effectTargetBig, 0.25f, 0.75f, *this);
    }
}

void TargetRocket::OnDisable() {
    for (engine::SpriteRenderer* ring : {effectTarget, effectTargetBig}) {
        if (!ring) continue;
        // Scale and rotation were started on the transform and the fade on the renderer, so both
        // have to be killed.
        engine::TweenManager::Kill(&ring->transform());
        engine::TweenManager::Kill(ring);
    }
}

void TargetRocket::RemapReferences(const engine::CloneMap& map) {
    // Without this a clone would go on animating the template's rings.
    effectTarget = map.Map(effectTarget);
    effectTargetBig = map.Map(effectTargetBig);
}

engine::Object* TargetRocket::CreateTemplate(engine::Scene* scene) {
    engine::Object* root = engine::Object::Create("TargetRocket", scene);
    auto* marker = root->AddComponent<TargetRocket>();
    engine::Object* small = engine::Object::Create("effectTarget", &root->transform());
    engine::Object* big = engine::Object::Create("effectTargetBig", &root->transform());
    marker->effectTarget = small->AddComponent<engine::SpriteRenderer>();
    marker->effectTarget->SetSprite(engine::SpriteLibrary::Load("Sprites/Effects/target_ring_small"));
    marker->effectTargetBig = big->AddComponent<engine::SpriteRenderer>();
    marker->effectTargetBig->SetSprite(engine::SpriteLibrary::Load("Sprites/Effects/target_ring_big"));
    for (engine::SpriteRenderer* r : {marker->effectTarget, marker->effectTargetBig}) {
        r->SetSortingLayerName(GameDefine::SL_EFFECT);
        r->SetSortingOrder(30);
    }
    return root;
}

}  // namespace hexpop
