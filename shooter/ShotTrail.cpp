/*
 * Draws a fading streak behind a moving shot. Create builds the ghosts under the shot and leaves
 * them inactive; activation empties the history, and LateUpdate then records one position per call
 * and spreads the ghosts over them.
 */
#include "shooter/ShotTrail.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/GameDefine.h"

namespace hexpop {

ShotTrail* ShotTrail::Create(engine::Transform& shot, engine::Color tint) {
    engine::Object* o = engine::Object::Create("ShotTrail", &shot);
    auto* trail = o->AddComponent<ShotTrail>();
    trail->follow = &shot;
    engine::SpritePtr glow = engine::SpriteLibrary::Load("Sprites/Effects/particle_glow");
    for (int i = 0; i < kGhosts; ++i) {
        engine::Object* g = engine::Object::Create("TrailGhost", &o->transform());
        auto* r = g->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(glow);
        r->SetColor(tint);
        r->SetSortingLayerName(GameDefine::SL_DEFAULT);
        r->SetSortingOrder(21);  // just under the shot
        trail->ghosts.push_back(r);
    }
    o->SetActive(false);
    return trail;
}

void ShotTrail::OnEnable() {
    // Without this, a new flight would start with ghosts at the last flight's positions.
    history_.clear();
    for (engine::SpriteRenderer* g : ghosts) g->SetAlpha(0);
}

void ShotTrail::LateUpdate() {
    if (!follow) return;
    // The newest position goes in front, so ghost i shows where the shot was i updates ago.
    history_.push_front(follow->position());
    while (history_.size() > ghosts.size()) history_.pop_back();
    for (size_t i = 0; i < ghosts.size(); ++i) {
        engine::SpriteRenderer* g = ghosts[i];
        if (i >= history_.size()) {
            g->SetAlpha(0);
            continue;
        }
        // k runs from 0 to 0.9 over ten ghosts: the first has scale 1.6 and alpha 0.85, the last
        // about 0.74 and 0.085.
        const float k = static_cast<float>(i) / static_cast<float>(ghosts.size());
        const engine::Vector3 at = history_[i];
        g->transform().SetPosition({at.x, at.y, at.z + 0.01f});
        const float s = 1.6f * (1.0f - 0.6f * k);
        g->transform().SetLocalScale({s, s, 1});
        g->SetAlpha(0.85f * (1.0f - k));
    }
}

void ShotTrail::RemapReferences(const engine::CloneMap& map) {
    // Points a cloned trail at its own shot and ghosts instead of the original's.
    follow = map.Map(follow);
    for (auto& g : ghosts) g = map.Map(g);
}

}  // namespace hexpop
