/*
 * Builds the template objects for the special effects and lists them with their pool types and
 * initial counts. Simple sprite effects share one builder that separates placement, motion and
 * size into nested objects. The missile adds its controller to such an object, while the star,
 * bell cat, buddy, crossbow and target marker come from their own classes.
 */
#include "bubble/SpecialPrefabs.h"

#include <string>

#include "bubble/BubbleArrow.h"
#include "bubble/BubbleBellCat.h"
#include "bubble/BubbleStar.h"
#include "bubble/ColorBuddy.h"
#include "bubble/MissileController.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/GameDefine.h"
#include "presentation/EffectMotion.h"
#include "presentation/TargetRocket.h"

namespace hexpop {

namespace {

// The fields are filled by name, so any other members of InputObj keep their defaults.
InputObj SetUp(PoolItem type, engine::Object* templateObject, int first) {
    InputObj setUp;
    setUp.type = type;
    setUp.templateObject = templateObject;
    setUp.firstInstance = first;
    return setUp;
}

// An effect picture on a child, so the root can be turned while the child moves.
engine::Object* Flyer(engine::Scene& templates, const char* name, const std::string& sprite, float scale,
                      EffectMotion::Kind motion, float period, int order) {
    // The finished nesting is root, then motion, then body. Callers place and turn the root,
    // EffectMotion drives the middle object, and the body holds the fixed scale and the sprite. If
    // the motion drove the body itself, its scaling would overwrite the size set here.
    engine::Object* root = engine::Object::Create(name, &templates);
    engine::Object* body = engine::Object::Create("body", &root->transform());
    body->transform().SetLocalScale({scale, scale, 1.0f});
    auto* render = body->AddComponent<engine::SpriteRenderer>();
    render->SetSprite(engine::SpriteLibrary::Load(sprite));
    render->SetSortingLayerName(GameDefine::SL_EFFECT);
    render->SetSortingOrder(order);
    // The motion scales the inner picture, so the wanted size sits one level further in.
    engine::Object* moving = engine::Object::Create("motion", &root->transform());
    body->transform().SetParent(&moving->transform(), false);
    // The component sits on the root but is pointed at the inner object and its renderer, so
    // animating the picture leaves the root's own transform free.
    auto* effect = root->AddComponent<EffectMotion>();
    effect->kind = motion;
    effect->part = &moving->transform();
    effect->render = render;
    effect->period = period;
    return root;
}

engine::Object* MissileTemplate(engine::Scene& templates) {
    engine::Object* root = Flyer(templates, "Missile", "Sprites/Effects/missile", 0.8f, EffectMotion::Kind::Bob, 0.08f, 40);
    auto* missile = root->AddComponent<MissileController>();
    // MissileController resets the local rotation of main before pooling the rocket. Pointing it
    // at the root clears the turn of the whole picture and leaves the bobbing object inside alone.
    missile->main = &root->transform();
    return root;
}

}  // namespace

std::vector<InputObj> SpecialPrefabs::PoolSetUps(engine::Scene& templates) {
    using Motion = EffectMotion::Kind;
    // The last number of each entry is its initial count, such as 12 bees but one missile. Sorting
    // orders put the explosion (45) over the missile (40) and the borders (25) over the glint
    // (15). The explosion's period of 0.45 sits just under the 0.5 second wait after which
    // MissileController returns it, so check that wait when changing it.
    return {
        SetUp(PoolItem::BubbleStar, BubbleStar::CreateTemplate(&templates), 2),
        SetUp(PoolItem::BellCat, BubbleBellCat::CreateTemplate(&templates), 1),
        SetUp(PoolItem::RocketBuddy, ColorBuddy::CreateTemplate(&templates), 2),
        SetUp(PoolItem::Crossbow, BubbleArrow::CreateTemplate(&templates), 4),
        SetUp(PoolItem::BeeFly, Flyer(templates, "BeeFly", "Sprites/Effects/bee", 0.55f, Motion::Flutter, 0.06f, 40), 12),
        SetUp(PoolItem::Missile, MissileTemplate(templates), 1),
        SetUp(PoolItem::TargetRocket, TargetRocket::CreateTemplate(&templates), 1),
        SetUp(PoolItem::RotateBorder, Flyer(templates, "RotateBorder", "Sprites/Effects/rotate_border", 1.1f, Motion::Spin, 1.5f, 25), 8),
        SetUp(PoolItem::RocketExplosion, Flyer(templates, "RocketExplosion", "Sprites/Effects/rocket_explosion", 1.6f, Motion::Pop, 0.45f, 45), 1),
        // A glint that circles the magnet bubble's magnet.
        SetUp(PoolItem::Magnet, Flyer(templates, "Magnet", "Sprites/Effects/particle_spark", 0.3f, Motion::Spin, 2.5f, 15), 2),
        SetUp(PoolItem::UfoEffect, Flyer(templates, "UfoEffect", "Sprites/Effects/ufo", 1.2f, Motion::Bob, 0.12f, 40), 2),
    };
}

}  // namespace hexpop
