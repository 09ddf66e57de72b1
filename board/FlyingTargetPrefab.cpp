#include "board/FlyingTargetPrefab.h"

#include "board/FlyingTarget.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace hexpop {

namespace {
// Above the bubbles and the shot, below the effects.
constexpr int kSortingOrder = 40;
}  // namespace

InputObj FlyingTargetPrefab::PoolSetUp(engine::Scene& templates) {
    engine::Object* holder = engine::Object::Create("TargetGhost", &templates);
    auto* target = holder->AddComponent<FlyingTarget>();
    // The holder rests at 90 degrees (flying up); the figure is turned back so it stands upright.
    engine::Object* graphic = engine::Object::Create("graphic", &holder->transform());
    graphic->transform().SetLocalRotation(-90.0f);
    auto* skeleton = graphic->AddComponent<engine::SkeletonAnimation>();
    skeleton->Load(kAnimation);
    skeleton->SetSortingOrder(kSortingOrder);
    target->skeletonAnimation = skeleton;
    target->graphicTr = &graphic->transform();
    return {PoolItem::TargetGhost, holder, 0, true, true};
}

}  // namespace hexpop
