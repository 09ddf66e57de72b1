#pragma once
#include <string>

#include "foundation/BubbleKey.h"
#include "foundation/GameEnums.h"
#include "presentation/PoolItem.h"
#include "presentation/TypeAudio.h"

namespace hexpop {

// One bubble variant of the catalogue. A value type: every look-up hands out a copy,
// and a bubble keeps its own copy (its counter lives in valueBad).
// Pictures, effects and clips are named by resource path (see resources/Catalogue/README.md).
struct BubbleData {
    BubbleType type = BubbleType::Normal;
    BubbleColor color = BubbleColor::None;
    std::string sprite;
    int ID = 0;
    int layer = 0;
    bool allowForce = true;
    float valueBad = 0.0f;
    int valueTime = 0;
    int rotation = 0;
    int size = 0;
    bool flipX = false;
    std::string effect;  // burst effect template; empty for none
    int preloadNumber = 0;
    float durationEffect = 0.0f;
    float additionDelay = 0.0f;
    bool useAnimObject = false;
    PoolItem animObjectType = PoolItem::None;
    std::string animClip;  // empty for none
    TypeAudio typeAudio = TypeAudio::Eff_NormalBubbleBreak;

    BubbleKey Key() const { return {type, color}; }
};

}  // namespace hexpop
