#include "bubble/ColorBuddy.h"

#include <array>

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/GameDefine.h"

namespace hexpop {

namespace {
constexpr std::array<const char*, kRealColorCount> kSkinNames = {"blue", "red",    "yellow", "green",
                                                                  "pink", "purple", "brown"};
}  // namespace

std::string ColorBuddy::SkinSprite(BubbleColor colour, BubbleType kind) {
    int index = static_cast<int>(colour);
    if (index < 0 || index >= kRealColorCount) index = engine::Random::Range(0, kRealColorCount);
    const char* prefix = kind == BubbleType::RocketBuddy ? "Sprites/Bubbles/bubble_rocket_buddy_"
                                                         : "Sprites/Bubbles/bubble_buddy_";
    return std::string(prefix) + kSkinNames[static_cast<std::size_t>(index)];
}

void ColorBuddy::InitSkinData(BubbleColor colour, BubbleType kind) {
    if (!skin) return;
    skin->SetSprite(engine::SpriteLibrary::Load(SkinSprite(colour, kind)));
    skin->SetSortingLayerName(GameDefine::SL_DEFAULT);
    skin->SetSortingOrder(kSortingOrder);
}

void ColorBuddy::StartCollectAnim() { state_ = BuddyState::Collect; }

void ColorBuddy::OnEnable() { state_ = BuddyState::Idle; }

void ColorBuddy::OnDisable() { state_ = BuddyState::None; }

void ColorBuddy::RemapReferences(const engine::CloneMap& map) { skin = map.Map(skin); }

engine::Object* ColorBuddy::CreateTemplate(engine::Scene* scene) {
    engine::Object* root = engine::Object::Create("ColorBuddy", scene);
    engine::Object* skinObject = engine::Object::Create("skin", &root->transform());
    auto* buddy = root->AddComponent<ColorBuddy>();
    buddy->skin = skinObject->AddComponent<engine::SpriteRenderer>();
    return root;
}

}  // namespace hexpop
