#include "bubble/KindPartPrefab.h"

#include "bubble/BubbleSkeleton.h"
#include "bubble/BubbleTimePoison.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/GameDefine.h"

namespace hexpop {

std::vector<InputObj> KindPartPrefab::PoolSetUps(engine::Scene& templates) {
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
    picture->AddComponent<engine::SpriteRenderer>()->SetSortingLayerName(GameDefine::SL_DEFAULT);
    colourChange.templateObject = fade;
    colourChange.firstInstance = 2;
    InputObj timePoison;
    timePoison.type = PoolItem::TimePoisonAnim;
    timePoison.templateObject = BubbleTimePoison::CreateTemplate(&templates);
    timePoison.firstInstance = 1;
    return {skeleton(PoolItem::BubbleBog, "BubbleBog", "Animations/Kinds/bog", BogClips::kIdleBlink, BogClips::kIdleBlink),
            skeleton(PoolItem::BubbleBog2, "BubbleBog2", "Animations/Kinds/bog", BogClips::kIdleBlink, BogClips::kIdleBlink),
            skeleton(PoolItem::BubbleSplitLeft, "BubbleSplitLeft", "Animations/Kinds/spit_left", SpitClips::kIdleLook,
                     SpitClips::kIdleBlink),
            skeleton(PoolItem::BubbleSplitRight, "BubbleSplitRight", "Animations/Kinds/spit_right", SpitClips::kIdleLook,
                     SpitClips::kIdleBlink),
            colourChange, timePoison};
}

}  // namespace hexpop
