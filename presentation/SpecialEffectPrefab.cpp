/*
 * Builds the template objects for the special bubbles' visuals and lists them as pool entries.
 * PoolSetUps calls three small builders: one for a single sprite on the effect layer, one for the
 * overlay of a two-colour bubble and one for a picture with an idle motion. Each builder creates
 * its object in the given template scene and returns the root, which goes into the entry beside
 * its PoolItem key. Calling PoolSetUps again creates a second set of templates in that scene.
 */
#include "presentation/SpecialEffectPrefab.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/GameDefine.h"
#include "presentation/EffectMotion.h"

namespace hexpop {

namespace {

// A flyer: one sprite over the bubbles, drawn on the effect layer.
engine::Object* Flyer(const char* name, const char* sprite, float scale, engine::Scene& templates) {
    engine::Object* root = engine::Object::Create(name, &templates);
    engine::Object* body = engine::Object::Create("sprite", &root->transform());
    // The scale sits on the child, so the root keeps its own scale and can be moved or scaled
    // without losing the sprite's size.
    body->transform().SetLocalScale({scale, scale, 1});
    auto* render = body->AddComponent<engine::SpriteRenderer>();
    render->SetSprite(engine::SpriteLibrary::Load(sprite));
    render->SetSortingLayerName(GameDefine::SL_EFFECT);
    // Flyers share the effect layer with the target rings of TargetRocket, whose order of 30 puts
    // them in front.
    render->SetSortingOrder(20);
    return root;
}

// The half of a two-colour bubble in its second colour, laid over the ball; the board
// picks the sprite of the colour.
engine::Object* SecondColour(engine::Scene& templates) {
    engine::Object* root = engine::Object::Create("TwoColor", &templates);
    // The renderer sits on the root here, with no child, and has no sprite until one is set. Code
    // that looks for a child picture, as in the other templates, won't find one.
    auto* render = root->AddComponent<engine::SpriteRenderer>();
    render->SetSortingLayerName(GameDefine::SL_DEFAULT);
    render->SetSortingOrder(1);
    return root;
}

// The waiting picture of a special bubble: its sprite, breathing or rocking.
engine::Object* WaitingSpecial(const char* name, const char* sprite, EffectMotion::Kind motion, float amount,
                               float period, engine::Scene& templates) {
    engine::Object* root = engine::Object::Create(name, &templates);
    engine::Object* image = engine::Object::Create("image", &root->transform());
    image->AddComponent<engine::SpriteRenderer>()->SetSprite(engine::SpriteLibrary::Load(sprite));
    auto* idle = root->AddComponent<EffectMotion>();
    idle->kind = motion;
    // The motion drives the child picture and not the root, so placing the root on the board
    // doesn't disturb it.
    idle->part = &image->transform();
    // The amount has to suit the kind: the Breathe entries below use 0.05 to 0.07, the Rock
    // entries 8 to 12. Changing an entry's kind means choosing a new amount too.
    idle->amount = amount;
    idle->period = period;
    return root;
}

}  // namespace

std::vector<InputObj> SpecialEffectPrefab::PoolSetUps(engine::Scene& templates) {
    // BubbleRandom is built as a flyer, unlike the other waiting pictures, so it has no idle
    // motion and is drawn on the effect layer at order 20.
    return {
        {PoolItem::RocketFly, Flyer("RocketFly", "Sprites/Effects/rocket_fly", 1.1f, templates), 2, true, true},
        {PoolItem::VolcanoDrop, Flyer("VolcanoDrop", "Sprites/Effects/volcano_drop", 0.8f, templates), 6, true, true},
        {PoolItem::MeteorFly, Flyer("MeteorFly", "Sprites/Effects/meteor_fly", 1.0f, templates), 3, true, true},
        {PoolItem::ArtistActive, Flyer("ArtistActive", "Sprites/Effects/artist_splash", 1.8f, templates), 1, true,
         true},
        {PoolItem::TwoColor, SecondColour(templates), 4, true, true},
        {PoolItem::BubbleFlash,
         WaitingSpecial("BubbleFlash", "Sprites/Bubbles/bubble_flash", EffectMotion::Kind::Breathe, 0.07f, 0.45f, templates),
         2, true, true},
        {PoolItem::BubbleFire,
         WaitingSpecial("BubbleFire", "Sprites/Bubbles/bubble_fire", EffectMotion::Kind::Breathe, 0.06f, 0.3f, templates), 2,
         true, true},
        {PoolItem::BubbleBomb,
         WaitingSpecial("BubbleBomb", "Sprites/Bubbles/bubble_bomb", EffectMotion::Kind::Rock, 8.0f, 0.6f, templates), 2,
         true, true},
        {PoolItem::BubbleVolcano,
         WaitingSpecial("BubbleVolcano", "Sprites/Bubbles/bubble_volcano", EffectMotion::Kind::Breathe, 0.05f, 0.7f,
                        templates),
         2, true, true},
        {PoolItem::BubbleArtist,
         WaitingSpecial("BubbleArtist", "Sprites/Bubbles/bubble_artist", EffectMotion::Kind::Rock, 10.0f, 0.8f, templates),
         2, true, true},
        {PoolItem::BubbleMeteor,
         WaitingSpecial("BubbleMeteor", "Sprites/Bubbles/bubble_meteor", EffectMotion::Kind::Rock, 12.0f, 0.5f, templates),
         2, true, true},
        {PoolItem::BubbleRandom, Flyer("BubbleRandom", "Sprites/Bubbles/bubble_random", 1.0f, templates), 1, true,
         true},
    };
}

}  // namespace hexpop
