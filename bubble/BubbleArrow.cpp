/*
 * Draws the idle bob and the shot of an arrow bubble's crossbow with looping tweens on one child
 * transform. InitBubbleArrow and PlayShootAnimation both pass through StopMotion first, so each
 * motion starts from the same rest pose. A shot leaves the sprite faded out on the effect layer,
 * and InitBubbleArrow brings back its layer and alpha.
 */
#include "bubble/BubbleArrow.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameDefine.h"

namespace hexpop {

namespace {
constexpr float kBobHeight = 0.04f;
constexpr float kBob = 0.6f;
constexpr float kKick = 0.08f;
constexpr int kShootOrder = 20;
constexpr float kBowScale = 0.8f;  // the crossbow fits inside its bubble
}  // namespace

void BubbleArrow::InitBubbleArrow() {
    StopMotion();
    if (render) {
        render->SetSortingLayerName(GameDefine::SL_DEFAULT);
        render->SetAlpha(1.0f);
    }
    if (bow) {
        engine::Tweens::LocalMoveY(*bow, kBobHeight, kBob)->SetLoops(-1, engine::LoopType::Yoyo)
            ->SetEase(engine::Ease::InOutSine);
    }
}

void BubbleArrow::PlayShootAnimation() {
    StopMotion();
    if (render) {
        // Over the bubbles while it shoots.
        render->SetSortingLayerName(GameDefine::SL_EFFECT);
        render->SetSortingOrder(kShootOrder);
        // The kick takes two legs of 0.08 s, so it is over by 0.16 s, well before this fade runs
        // from 0.5 s to 0.8 s.
        engine::Tweens::Fade(*render, 0.0f, 0.3f, *this)->SetDelay(0.5f);
    }
    if (!bow) return;
    engine::Tweens::LocalMoveY(*bow, -0.15f, kKick)->SetLoops(2, engine::LoopType::Yoyo)->SetEase(engine::Ease::OutQuad);
    engine::Tweens::Scale(*bow, kBowScale * 1.2f, kKick)->SetLoops(2, engine::LoopType::Yoyo);
}

void BubbleArrow::StopMotion() {
    if (!bow) return;
    // Kill comes before the pose is written, or a running tween would overwrite it.
    engine::TweenManager::Kill(bow);
    bow->SetLocalPosition({0, 0, 0});
    bow->SetLocalScale({kBowScale, kBowScale, 1.0f});
}

void BubbleArrow::OnDisable() {
    StopMotion();
    // StopMotion ends only the tweens on the bow, so the fade on the renderer is ended here.
    if (render) engine::TweenManager::Kill(render);
}

void BubbleArrow::RemapReferences(const engine::CloneMap& map) {
    render = map.Map(render);
    bow = map.Map(bow);
}

engine::Object* BubbleArrow::CreateTemplate(engine::Scene* scene) {
    engine::Object* root = engine::Object::Create("Crossbow", scene);
    engine::Object* bowObject = engine::Object::Create("bow", &root->transform());
    bowObject->transform().SetLocalScale({kBowScale, kBowScale, 1.0f});
    auto* arrow = root->AddComponent<BubbleArrow>();
    arrow->bow = &bowObject->transform();
    arrow->render = bowObject->AddComponent<engine::SpriteRenderer>();
    arrow->render->SetSprite(engine::SpriteLibrary::Load("Sprites/Effects/crossbow"));
    return root;
}

}  // namespace hexpop
