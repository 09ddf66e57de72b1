/*
 * Builds two small object trees in code: the pooled template of the flying target and the caged
 * queen that stands on the board. In each, a holder carries the controlling component and a child
 * carries the skeleton, and the component is handed a pointer to that skeleton. PoolSetUp returns
 * its holder in a pool record, while CreateQueenCage places its holder straight under the board
 * and returns the controller.
 */
#include "board/FlyingTargetPrefab.h"

#include "board/FlyingTarget.h"
#include "board/TargetAnimController.h"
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
    // Kept apart from the holder's transform so the figure can be turned without changing the
    // direction the holder flies in.
    target->graphicTr = &graphic->transform();
    return {PoolItem::TargetGhost, holder, 0, true, true};
}

TargetAnimController* FlyingTargetPrefab::CreateQueenCage(engine::Transform& board, engine::Vector3 localPosition,
                                                         float scale) {
    engine::Object* holder = engine::Object::Create("TargetAnimController", &board);
    holder->transform().SetLocalPosition(localPosition);
    holder->transform().SetLocalScale({scale, scale, 1.0f});
    auto* controller = holder->AddComponent<TargetAnimController>();
    engine::Object* queen = engine::Object::Create("Queen", &holder->transform());
    auto* skeleton = queen->AddComponent<engine::SkeletonAnimation>();
    skeleton->Load(kQueenAnimation);
    // One below the target's order, 39 against 40, so the target is drawn in front of the cage
    // when the two overlap.
    skeleton->SetSortingOrder(kSortingOrder - 1);
    controller->queenAnim = skeleton;
    return controller;
}

}  // namespace hexpop
