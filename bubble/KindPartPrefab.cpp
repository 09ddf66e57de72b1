/*
 * Builds the template objects for the pooled parts of special bubble kinds and returns them, each
 * with its pool key and a firstInstance count. Skeleton parts share one lambda and the time poison
 * has its own builder. The fade, the ring and the puff are put together here as an empty root with
 * the renderer on a child, which leaves the root free to be placed while the child keeps its own
 * scale and look.
 */
#include "bubble/KindPartPrefab.h"

#include "bubble/BubbleSkeleton.h"
#include "bubble/BubbleTimePoison.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/GameDefine.h"
#include "presentation/EffectMotion.h"

namespace hexpop {
namespace {
// At 1 the ring keeps the size of its sprite.
constexpr float kShieldScale = 1.0f;
// Above the bubble's own picture.
constexpr int kOverBubbleOrder = 12;
}  // namespace

// Each call creates a new set of template objects in the given scene, so a second call on one
// scene would leave duplicates there.
std::vector<InputObj> KindPartPrefab::PoolSetUps(engine::Scene& templates) {
    // The four skeleton parts share the "idle" clip and differ in their data and in the two
    // variant clips passed here.
    auto skeleton = [&](PoolItem type, const char* name, const char* data, const char* variantA,
                        const char* variantB) {
        InputObj setUp;
        setUp.type = type;
        setUp.templateObject =
            BubbleSkeleton::CreateTemplate(&templates, name, data, "idle", variantA, variantB);
        setUp.firstInstance = 2;
        return setUp;
    };
    // The new colour of a ChangeBubble2 fades in over the old one on this.
    InputObj colourChange;
    colourChange.type = PoolItem::ChangeColorEffect;
    engine::Object* fade = engine::Object::Create("ChangeColorEffect", &templates);
    engine::Object* picture = engine::Object::Create("picture", &fade->transform());
    // No sprite is set, because ChangeToRandomColor2 gives the picture its sprite and alpha at
    // each use. It looks for the renderer among the children, so the root needs none.
    picture->AddComponent<engine::SpriteRenderer>()->SetSortingLayerName(GameDefine::SL_DEFAULT);
    colourChange.templateObject = fade;
    colourChange.firstInstance = 2;
    // The second layer of a DoubleNormal: a bright ring that the first hit takes away.
    InputObj shield;
    shield.type = PoolItem::DoubleNormalShield;
    engine::Object* shieldObj = engine::Object::Create("DoubleNormalShield", &templates);
    engine::Object* ring = engine::Object::Create("ring", &shieldObj->transform());
    // Scaled on the child, so a scale given to the root later multiplies with this one instead of
    // replacing it.
    ring->transform().SetLocalScale({kShieldScale, kShieldScale, 1});
    auto* ringRender = ring->AddComponent<engine::SpriteRenderer>();
    ringRender->SetSprite(engine::SpriteLibrary::Load("Sprites/Overlays/overlay_shield"));
    ringRender->SetSortingLayerName(GameDefine::SL_DEFAULT);
    // The same order as the puff below, so both lie over the bubble's picture.
    ringRender->SetSortingOrder(kOverBubbleOrder);
    shield.templateObject = shieldObj;
    shield.firstInstance = 4;
    // A pollute taking a shot: a murky puff that pops and fades on the shot.
    InputObj spread;
    spread.type = PoolItem::PolluteSpread;
    engine::Object* puffObj = engine::Object::Create("PolluteSpread", &templates);
    engine::Object* puff = engine::Object::Create("puff", &puffObj->transform());
    auto* puffRender = puff->AddComponent<engine::SpriteRenderer>();
    puffRender->SetSprite(engine::SpriteLibrary::Load("Sprites/Effects/particle_glow"));
    // Tints the glow sprite: green is the strongest channel and blue the weakest, which gives the
    // murky look, and the alpha lets a little of the shot show through.
    puffRender->SetColor({0.45f, 0.62f, 0.25f, 0.85f});
    puffRender->SetSortingLayerName(GameDefine::SL_DEFAULT);
    puffRender->SetSortingOrder(kOverBubbleOrder);
    // The motion sits on the root but works on the child: part is the transform it moves and
    // render the picture it fades.
    auto* pop = puffObj->AddComponent<EffectMotion>();
    pop->kind = EffectMotion::Kind::Pop;
    pop->part = &puff->transform();
    pop->render = puffRender;
    pop->period = 0.45f;
    spread.templateObject = puffObj;
    spread.firstInstance = 1;
    InputObj timePoison;
    timePoison.type = PoolItem::TimePoisonAnim;
    timePoison.templateObject = BubbleTimePoison::CreateTemplate(&templates);
    timePoison.firstInstance = 1;
    // Both bogs use the same data and pass the blink clip twice, so either variant looks the same.
    // Each spit has its own data and a look and a blink clip. The braced list is evaluated from
    // left to right, so the skeleton templates are created after the others.
    return {skeleton(PoolItem::BubbleBog, "BubbleBog", "Animations/Kinds/bog", BogClips::kIdleBlink, BogClips::kIdleBlink),
            skeleton(PoolItem::BubbleBog2, "BubbleBog2", "Animations/Kinds/bog", BogClips::kIdleBlink, BogClips::kIdleBlink),
            skeleton(PoolItem::BubbleSplitLeft, "BubbleSplitLeft", "Animations/Kinds/spit_left", SpitClips::kIdleLook,
                     SpitClips::kIdleBlink),
            skeleton(PoolItem::BubbleSplitRight, "BubbleSplitRight", "Animations/Kinds/spit_right", SpitClips::kIdleLook,
                     SpitClips::kIdleBlink),
            colourChange, shield, spread, timePoison};
}

}  // namespace hexpop
