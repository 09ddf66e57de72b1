/*
 * Builds the templates for number badges and formats the text they show. PoolSetUps creates one
 * template per badge kind in the given scene and wraps each in a pool set-up, from which PoolObj
 * makes its copies. Text only returns the string; the caller puts it on the label.
 */
#include "presentation/NumberBadgePrefab.h"

#include "engine/core/Object.h"
#include "engine/render/Fonts.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "foundation/GameDefine.h"

namespace hexpop {

namespace {

engine::Object* Badge(const char* name, engine::Scene& templates) {
    engine::Object* root = engine::Object::Create(name, &templates);
    auto* disc = root->AddComponent<engine::SpriteRenderer>();
    disc->SetSprite(engine::SpriteLibrary::Load("Sprites/Effects/particle_glow"));
    disc->SetColor({0.1f, 0.05f, 0.25f, 0.75f});
    disc->SetSortingLayerName(GameDefine::SL_DEFAULT);
    disc->SetSortingOrder(2);
    root->transform().SetLocalScale({0.75f, 0.75f, 1});
    engine::Object* label = engine::Object::Create("Number", &root->transform());
    // Disc and label share the same sorting layer and order, so only this small z offset sets them
    // apart.
    label->transform().SetLocalPosition({0, 0, -0.01f});
    auto* text = label->AddComponent<engine::TextRenderer>();
    text->SetFont(engine::Fonts::kDefaultBold);
    text->SetFontSize(48);
    text->SetColor({1, 1, 1, 1});
    text->SetSortingLayerName(GameDefine::SL_DEFAULT);
    text->SetSortingOrder(2);
    return root;
}

}  // namespace

std::vector<InputObj> NumberBadgePrefab::PoolSetUps(engine::Scene& templates) {
    // Two step badges are made in advance, the other kinds on first demand. Since idle badges are
    // deactivated, the final hide flag has no effect on them.
    return {{PoolItem::NumberAddStep, Badge("NumberAddStep", templates), 2, true, true},
            {PoolItem::NumberPositive5, Badge("NumberPositive5", templates), 0, true, true},
            {PoolItem::NumberPlaster, Badge("NumberPlaster", templates), 0, true, true}};
}

std::string NumberBadgePrefab::Text(PoolItem badge, int value) {
    switch (badge) {
        case PoolItem::NumberPlaster: return std::to_string(value);
        // A value of 5 becomes "+5", while 0 and -3 stay "0" and "-3"; a plaster count of 5 is
        // plain "5".
        default: return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
    }
}

}  // namespace hexpop
