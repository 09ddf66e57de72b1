// In-place changes of a bubble's look and kind that some kinds ask for: a new random
// colour, the colour cycle of ChangeBubble2, a turning arrow, the cracks of a gold bubble.
#include <vector>

#include "board/kinds/ArrowKinds.h"
#include "board/kinds/ChangerKinds.h"
#include "bubble/Bubble.h"
#include "bubble/ColorBuddy.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "foundation/BubbleManager.h"
#include "presentation/PoolObj.h"

namespace hexpop {

namespace {
// Seconds. Both halves of the colour change use it, so the old picture is gone just when the new
// one is full.
constexpr float kColourFade = 0.35f;
}  // namespace

void Bubble::SetTextMeshValue(const std::string& text) {
    if (textMeshValue) textMeshValue->SetText(text);
}

// kindPart is overwritten even when no ColorBuddy is found, so it cannot keep pointing at the
// picture of an earlier kind.
void Bubble::InitBuddyColor() {
    auto* picture = animObject ? animObject->GetComponent<ColorBuddy>() : nullptr;
    kindPart = picture;
    if (picture) picture->InitSkinData(bData.color, type);
}

// The draw runs over the whole list, the present colour included, so the bubble may come out
// unchanged. An empty list leaves it as it is.
void Bubble::ChangeToRandomColor(const std::vector<BubbleColor>& colours) {
    if (colours.empty() || !bubbleManager) return;
    BubbleColor pick = colours[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(colours.size())))];
    SetSpriteData(bubbleManager->GetBubbleData(BubbleKey{bData.type, pick}));
}

// A new colour is drawn only while the bubble still has the colour recorded by the last change.
// Otherwise it keeps its colour, which is recorded here, so the next call draws. With {Red, Green}
// and Red recorded, the loop repeats until Green comes up; a longer list therefore needs two
// different colours in it.
void Bubble::ChangeToRandomColor2(const std::vector<BubbleColor>& colours) {
    BubbleColor next = bData.color;
    if (colours.empty()) {
        next = BubbleColor::Blue;
    } else if (colours.size() == 1) {
        next = colours[0];
    } else if (bData.color == lastChangeBubbleColor) {
        do {
            next = colours[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(colours.size())))];
        } while (next == lastChangeBubbleColor);
    }
    bData.color = next;
    lastChangeBubbleColor = next;

    // The kind has one catalogue record; its colours are pictures of their own.
    engine::SpritePtr newSprite = engine::SpriteLibrary::Load(changer_kind::ChangeBubble2Sprite(next));
    engine::Object* effect = PoolObj::instance ? PoolObj::instance->GetObj(PoolItem::ChangeColorEffect) : nullptr;
    auto* effectRender = effect ? effect->GetComponentInChildren<engine::SpriteRenderer>() : nullptr;
    // Without the effect or a renderer the picture changes at once. An effect already taken goes
    // back to the pool first, or it would stay out for good.
    if (!effect || !effectRender || !render) {
        if (effect && PoolObj::instance) PoolObj::instance->SetObj(effect);
        if (render) render->SetSprite(newSprite);
        return;
    }
    // The new colour fades in over the old one, which fades out.
    effect->transform().SetParent(ball ? ball : thisT, false);
    effect->transform().SetLocalPosition({0.0f, 0.0f, -0.05f});
    effectRender->SetSprite(newSprite);
    // The fade runs from the present alpha, and an earlier use may have left the pooled picture
    // opaque.
    effectRender->SetAlpha(0.0f);
    engine::Tweens::Fade(*effectRender, 1.0f, kColourFade);
    engine::SpriteRenderer* own = render;
    // The own picture is swapped while it is invisible, and white brings back full alpha. Only
    // then does the effect leave, so the bubble never blinks empty.
    engine::Tweens::Fade(*own, 0.0f, kColourFade)->OnComplete([own, newSprite, effect] {
        own->SetSprite(newSprite);
        own->SetColor(engine::Color::White());
        if (PoolObj::instance) PoolObj::instance->SetObj(effect);
    });
}

void Bubble::SwitchArrowType() { arrow_kind::TurnToAnotherArrow(*this); }

// A level outside the list keeps the present picture, but the bump below still plays.
void Bubble::UpdateGoldBubbleGraphic(int level) {
    if (bubbleManager && render && level >= 0 &&
        static_cast<size_t>(level) < bubbleManager->goldBubbleLevels.size()) {
        render->SetSprite(engine::SpriteLibrary::Load(bubbleManager->goldBubbleLevels[static_cast<size_t>(level)]));
    }
    engine::Transform& t = thisT ? *thisT : transform();
    // A hit during an earlier bump would otherwise start from a half-grown scale and come to rest
    // there. The two loops take 0.125 s up to 1.25 and 0.125 s back to 1.
    engine::TweenManager::Kill(&t);
    t.SetLocalScale({1, 1, 1});
    engine::Tweens::Scale(t, 1.25f, 0.125f)->SetLoops(2, engine::LoopType::Yoyo)->SetEase(engine::Ease::OutQuart);
}

}  // namespace hexpop
