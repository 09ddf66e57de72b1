/*
 * Keeps the lives, the hit flag and the drawn counter of a time poison bubble, and flies it off
 * the board at the end. Of attaches the part to a bubble and links the two; until then the text
 * update and the fly-out do nothing, as both need `bubbleParent`. Direct and indirect hits share
 * `alreadyGetHit`, so whichever comes first blocks the other until the flag is cleared.
 */
#include "bubble/BubbleTimePoison.h"

#include <string>

#include "bubble/Bubble.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Fonts.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameDefine.h"

namespace hexpop {

BubbleTimePoison& BubbleTimePoison::Of(Bubble& bubble) {
    BubbleTimePoison* part = bubble.animObject ? bubble.animObject->GetComponent<BubbleTimePoison>() : nullptr;
    // The part on the animated object wins; next comes one already on the bubble, and only then is
    // a new one added, so repeated calls do not pile up components.
    if (!part) part = bubble.gameObject().GetComponent<BubbleTimePoison>();
    if (!part) part = bubble.gameObject().AddComponent<BubbleTimePoison>();
    part->bubbleParent = &bubble;
    bubble.kindPart = part;
    return *part;
}

// Looks in the same order as Of but adds nothing and leaves both links as they are.
const BubbleTimePoison* BubbleTimePoison::Find(const Bubble& bubble) {
    const BubbleTimePoison* part = bubble.animObject ? bubble.animObject->GetComponent<BubbleTimePoison>() : nullptr;
    return part ? part : bubble.gameObject().GetComponent<BubbleTimePoison>();
}

void BubbleTimePoison::Reset() {
    alreadyGetHit = false;
    currentLife = LIFE_COUNT;
    if (timeText) timeText->gameObject().SetActive(true);
    UpdateText();
}

bool BubbleTimePoison::GetDirectHit(int hit) {
    if (alreadyGetHit) return false;
    alreadyGetHit = true;
    // Life stops at zero: a hit of 3 on a life of 1 gives 0. From the full 3, hits of 1 give 2, 1,
    // 0, and only the last returns true, with the counter hidden.
    currentLife = std::max(0, currentLife - hit);
    if (bubbleParent) bubbleParent->PlaySound("Eff_DarkCatHit2");
    if (currentLife > 0) return false;
    HideText();
    return true;
}

bool BubbleTimePoison::GetIndirectHit() {
    if (alreadyGetHit) return false;
    alreadyGetHit = true;
    if (bubbleParent) bubbleParent->PlaySound("Eff_DarkCatHit1");
    return true;
}

void BubbleTimePoison::UpdateText() {
    // The number drawn is the bubble's `valueBad`, not the remaining lives, so a hit alone does
    // not change it.
    if (timeText && bubbleParent) timeText->SetText(std::to_string(static_cast<int>(bubbleParent->bData.valueBad)));
}

void BubbleTimePoison::HideText() {
    if (timeText) timeText->gameObject().SetActive(false);
}

void BubbleTimePoison::PlayFlyOut() {
    Bubble* owner = bubbleParent;
    if (!owner) return;
    owner->PlaySound("Eff_DarkCatDie");
    owner->PlaySound("Eff_DarkCatExplosion");
    HideText();
    engine::Transform& t = owner->transform();
    const engine::Vector3 from = t.position();
    // Column 4 leaves to the left at x -4.4, column 5 to the right at 15.
    const float x = owner->col < 5 ? -4.4f : 15.0f;
    engine::Tweens::Scale(t, 1.5f, 0.75f);
    engine::Tweens::Jump(t, {x, from.y - 5.0f, from.z}, 0.5f, 1, 2.0f)->SetEase(engine::Ease::InQuad);
    // The jump lasts 2 s, so the bubble goes back 1 s after landing. Its scale is reset first
    // because the growth to 1.5 would otherwise stay on it in the pool.
    engine::Tweens::DelayedCall(*owner, 3.0f, [owner] {
        owner->transform().SetLocalScale({1, 1, 1});
        owner->ReturnToPool();
    });
}

void BubbleTimePoison::RemapReferences(const engine::CloneMap& map) {
    timeText = map.Map(timeText);
    bubbleParent = map.Map(bubbleParent);
}

engine::Object* BubbleTimePoison::CreateTemplate(engine::Scene* scene) {
    engine::Object* root = engine::Object::Create("TimePoisonAnim", scene);
    engine::Object* picture = engine::Object::Create("picture", &root->transform());
    auto* sprite = picture->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(engine::SpriteLibrary::Load("Sprites/Bubbles/bubble_time_poison"));
    sprite->SetSortingLayerName(GameDefine::SL_DEFAULT);
    engine::Object* label = engine::Object::Create("timeText", &root->transform());
    label->transform().SetLocalPosition({0, -0.55f, -0.02f});
    auto* text = label->AddComponent<engine::TextRenderer>();
    text->SetFont(engine::Fonts::kDefaultBold);
    text->SetFontSize(44);
    text->SetColor({1, 1, 1, 1});
    text->SetSortingLayerName(GameDefine::SL_DEFAULT);
    // Label and picture share a sorting layer, so the high order draws the number over the
    // picture.
    text->SetSortingOrder(110);
    auto* part = root->AddComponent<BubbleTimePoison>();
    part->timeText = text;
    return root;
}

}  // namespace hexpop
