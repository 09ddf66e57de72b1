/*
 * Shows a cat swaying inside a glass bubble, and hopping without the glass once collected. Idle
 * and collect motions drive the same transform, so each begins with StopMotion, which ends the
 * other and returns the cat to its rest pose. InitBellCat decides whether the glass shows, so it
 * has to run again when a collected cat is reused.
 */
#include "bubble/BubbleBellCat.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace hexpop {

namespace {
constexpr float kSway = 8.0f;  // degrees either side
constexpr float kSwayTime = 0.9f;
constexpr float kCollectSpeed = 1.5f;  // the collect plays faster than the idle
}  // namespace

void BubbleBellCat::InitBellCat(int cellID) {
    if (airBubble) airBubble->SetActive(cellID != kWithoutAirID);
    StartIdle();
}

void BubbleBellCat::StartIdle() {
    // OnEnable and InitBellCat can both start the idle; stopping first keeps two sways from
    // running on one cat.
    StopMotion();
    if (!cat) return;
    // Starting at one extreme makes the yoyo swing evenly, from -8 to 8 degrees and back in 1.8 s.
    cat->SetLocalRotation(-kSway);
    engine::Tweens::LocalRotate(*cat, kSway, kSwayTime)->SetLoops(-1, engine::LoopType::Yoyo)
        ->SetEase(engine::Ease::InOutSine);
}

void BubbleBellCat::PlayCollectAnimation() {
    StopMotion();
    if (airBubble) airBubble->SetActive(false);
    if (!cat) return;
    // Four yoyo legs make two hops that end back at the start height; each leg lasts 0.25 / 1.5,
    // about 0.17 s.
    engine::Tweens::LocalMoveY(*cat, 0.25f, 0.25f / kCollectSpeed)->SetLoops(4, engine::LoopType::Yoyo)
        ->SetEase(engine::Ease::OutQuad);
}

void BubbleBellCat::StopMotion() {
    if (!cat) return;
    engine::TweenManager::Kill(cat);
    cat->SetLocalRotation(0.0f);
    cat->SetLocalPosition({0, 0, 0});
}

void BubbleBellCat::OnEnable() { StartIdle(); }
void BubbleBellCat::OnDisable() { StopMotion(); }

void BubbleBellCat::RemapReferences(const engine::CloneMap& map) {
    cat = map.Map(cat);
    catRender = map.Map(catRender);
    airBubble = map.Map(airBubble);
}

engine::Object* BubbleBellCat::CreateTemplate(engine::Scene* scene) {
    engine::Object* root = engine::Object::Create("BellCat", scene);
    engine::Object* catObject = engine::Object::Create("cat", &root->transform());
    engine::Object* air = engine::Object::Create("air", &root->transform());
    auto* bellCat = root->AddComponent<BubbleBellCat>();
    bellCat->cat = &catObject->transform();
    // The top bar lifts the direct children's renderers to its layer.
    bellCat->catRender = catObject->AddComponent<engine::SpriteRenderer>();
    bellCat->catRender->SetSprite(engine::SpriteLibrary::Load("Sprites/Bubbles/bubble_bell_cat"));
    auto* airRender = air->AddComponent<engine::SpriteRenderer>();
    airRender->SetSprite(engine::SpriteLibrary::Load("Sprites/Bubbles/bubble_glass"));
    airRender->SetSortingOrder(1);
    bellCat->airBubble = air;
    return root;
}

}  // namespace hexpop
