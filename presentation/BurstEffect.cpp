/*
 * Builds and animates a tinted burst made of one flash and a ring of sparks. CreateTemplate makes
 * a hidden object, and copies of it start playing when they are activated: OnEnable rewinds the
 * clock, Update advances it, and both hand the progress to Pose, which derives the whole picture
 * from that one number. A finished burst stays in place, fully transparent, until its owner hides
 * it.
 */
#include "presentation/BurstEffect.h"

#include <cmath>
#include <utility>

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/GameDefine.h"

namespace hexpop {

namespace {

engine::SpriteRenderer* EffectSprite(const char* name, const char* sprite, engine::Transform* parent, int order) {
    engine::Object* o = engine::Object::Create(name, parent);
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::SpriteLibrary::Load(sprite));
    r->SetSortingLayerName(GameDefine::SL_EFFECT);
    r->SetSortingOrder(order);
    return r;
}

}  // namespace

engine::Color BurstEffect::TintOf(const std::string& name) {
    static const std::pair<const char*, engine::Color> kTints[] = {
        {"blue", {0.35f, 0.65f, 1.0f, 1}},   {"red", {1.0f, 0.35f, 0.3f, 1}},
        {"yellow", {1.0f, 0.9f, 0.3f, 1}},   {"green", {0.4f, 0.95f, 0.4f, 1}},
        {"pink", {1.0f, 0.5f, 0.85f, 1}},    {"purple", {0.7f, 0.45f, 1.0f, 1}},
        {"brown", {0.8f, 0.55f, 0.3f, 1}},   {"ice", {0.75f, 0.95f, 1.0f, 1}},
        {"iron", {0.75f, 0.78f, 0.82f, 1}},  {"gold", {1.0f, 0.82f, 0.2f, 1}},
        {"fire", {1.0f, 0.5f, 0.15f, 1}},    {"wood", {0.7f, 0.5f, 0.3f, 1}},
        {"pollute", {0.55f, 0.8f, 0.3f, 1}}, {"bomb", {1.0f, 0.6f, 0.2f, 1}},
    };
    // The first key in table order found anywhere in the name wins, so a name holding two keys
    // takes the earlier row. "burst_gold" gets the gold tint, and a name with no key stays white.
    for (const auto& [key, tint] : kTints) {
        if (name.find(key) != std::string::npos) return tint;
    }
    return engine::Color::White();
}

engine::Object* BurstEffect::CreateTemplate(const std::string& name, float duration, engine::Scene* templates) {
    engine::Object* root = engine::Object::Create(name, templates);
    auto* effect = root->AddComponent<BurstEffect>();
    // Update divides by the duration, so zero or a negative value is replaced by half a second.
    effect->duration = duration > 0.0f ? duration : 0.5f;
    const engine::Color tint = TintOf(name);
    effect->flash = EffectSprite("Flash", "Sprites/Effects/particle_glow", &root->transform(), 20);
    effect->flash->SetColor(tint);
    for (int i = 0; i < kSparks; ++i) {
        engine::SpriteRenderer* spark = EffectSprite("Spark", "Sprites/Effects/particle_spark", &root->transform(), 21);
        spark->SetColor(tint);
        effect->sparks.push_back(spark);
    }
    // Copies start hidden as well, so activating one is what runs OnEnable and starts the burst.
    root->SetActive(false);
    return root;
}

void BurstEffect::OnEnable() {
    elapsed_ = 0.0f;
    // Posing at once keeps a reused copy from showing the faded end of its previous run before the
    // first Update.
    Pose(0.0f);
}

void BurstEffect::Update() {
    elapsed_ += engine::Time::deltaTime();
    Pose(engine::math::Clamp01(elapsed_ / duration));
}

// Sets the look for progress k from 0 to 1 without relying on the previous pose. At k = 0.5, out
// is 0.75, so the flash has scale 1.95 and alpha 0.5, while the sparks are 0.825 units out at the
// default distance.
void BurstEffect::Pose(float k) {
    const float out = 1.0f - (1.0f - k) * (1.0f - k);  // fast start, slow end
    if (flash) {
        const float s = 0.9f + 1.4f * out;
        flash->transform().SetLocalScale({s, s, 1});
        flash->SetAlpha(1.0f - k);
    }
    for (size_t i = 0; i < sparks.size(); ++i) {
        // Spreads the sparks evenly over a full circle: with eight of them the step is 45 degrees,
        // and spark 2 flies straight up.
        const float angle = 2.0f * engine::math::kPi * static_cast<float>(i) / static_cast<float>(sparks.size());
        const float d = sparkDistance * out;
        sparks[i]->transform().SetLocalPosition({std::cos(angle) * d, std::sin(angle) * d, 0});
        const float s = 0.8f * (1.0f - 0.5f * k);
        sparks[i]->transform().SetLocalScale({s, s, 1});
        // Squaring k makes the sparks outlast the flash: halfway through they still have alpha
        // 0.75.
        sparks[i]->SetAlpha(1.0f - k * k);
    }
}

// A copy starts with pointers to the template's sprites. Mapping them to its own children is
// needed, or the copy would animate the template instead of itself.
void BurstEffect::RemapReferences(const engine::CloneMap& map) {
    flash = map.Map(flash);
    for (auto& spark : sparks) spark = map.Map(spark);
}

}  // namespace hexpop
