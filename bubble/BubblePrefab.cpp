/*
 * Assembles bubble objects and their shadow in code, with every component pointer wired by hand.
 * Both Create overloads make a root, under a scene or under a parent transform, and leave the rest
 * to Build, so the two results have the same structure. PoolSetUps makes one shadow through
 * CreateShadow and describes it to the pool as a template.
 */
#include "bubble/BubblePrefab.h"

#include "bubble/Bubble.h"
#include "bubble/BubbleCollider.h"
#include "bubble/BubbleShadow.h"
#include "bubble/ColourSymbol.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/GameDefine.h"

namespace hexpop {

engine::Object* BubblePrefab::Create(engine::Scene* scene) {
    engine::Object* root = engine::Object::Create("Bubble", scene);
    Build(*root);
    return root;
}

engine::Object* BubblePrefab::Create(engine::Transform* parent) {
    engine::Object* root = engine::Object::Create("Bubble", parent);
    Build(*root);
    return root;
}

engine::Object* BubblePrefab::CreateShadow(engine::Scene* scene) {
    engine::Object* o = engine::Object::Create("BubbleShadow", scene);
    auto* render = o->AddComponent<engine::SpriteRenderer>();
    render->SetSprite(engine::SpriteLibrary::Load("Sprites/Effects/particle_glow"));
    // Black with zero alpha keeps the shadow unseen until BubbleShadow::StartEffect fades it in;
    // that fade changes alpha only, so the black has to be set here.
    render->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    render->SetSortingOrder(1);
    auto* shadow = o->AddComponent<BubbleShadow>();
    shadow->thisT = &o->transform();
    shadow->render = render;
    return o;
}

std::vector<InputObj> BubblePrefab::PoolSetUps(engine::Scene& templates) {
    InputObj shadow;
    shadow.type = PoolItem::BubbleShadow;
    shadow.templateObject = CreateShadow(&templates);
    shadow.firstInstance = 8;
    return {shadow};
}

void BubblePrefab::Build(engine::Object& root) {
    int layer = engine::LayerMask::NameToLayer(GameDefine::LAYER_BUBBLE);
    // A negative index means the layer name is unknown; the root then keeps the layer it was
    // created with.
    if (layer >= 0) root.SetLayer(layer);
    // The colliders sit on the root, so moving or scaling `ball` animates the picture without
    // shifting the physics shape.
    engine::Object* ball = engine::Object::Create("ball", &root.transform());
    engine::Object* sprite = engine::Object::Create("sprite", &ball->transform());
    auto* render = sprite->AddComponent<engine::SpriteRenderer>();

    auto* rb = root.AddComponent<engine::Rigidbody2D>();
    // A kinematic body ignores gravity and forces, so the bubble stays where its transform is put.
    rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    rb->SetFreezeRotation(true);
    auto* circle = root.AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(GameDefine::BUBBLE_RADIUS_COLLIDER);
    circle->SetEnabled(false);
    auto* box = root.AddComponent<engine::BoxCollider2D>();
    box->SetSize({0.8f, 0.8f});
    box->SetEnabled(false);

    auto* bubble = root.AddComponent<Bubble>();
    bubble->ball = &ball->transform();
    bubble->thisT = &root.transform();
    bubble->render = render;
    ColourSymbol::AttachTo(*render, bubble);
    auto* collider = root.AddComponent<BubbleCollider>();
    // Bubble and collider point at each other. Bubble::StartDrop falls through `ballCol` and sends
    // the bubble straight back to the pool when that is null, so the link made at the end is
    // needed for any visible fall.
    collider->bubble = bubble;
    collider->rb = rb;
    collider->circleCollider = circle;
    collider->boxCollider = box;
    collider->SetEnabled(false);
    bubble->ballCol = collider;
}

}  // namespace hexpop
