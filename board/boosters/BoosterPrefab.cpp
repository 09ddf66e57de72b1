/*
 * Turns one constant table into the template objects of the booster pieces, and ties each booster
 * type to the pooled ball that shows it. PoolSetUps builds one sprite object per row in the scene
 * it is given and returns the matching pool entries. BulletDatas and BallOf hold no state and
 * answer from fixed lists. The pooled ball of a type is written in both, so the two must agree
 * with each other and with the table.
 */
#include "board/boosters/BoosterPrefab.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/GameDefine.h"

namespace hexpop {

namespace {

// One row per pooled piece: its pool key, object name, sprite path, sorting layer, order within
// that layer, and the preload number handed to the pool.
struct Piece {
    PoolItem kind;
    const char* name;
    const char* sprite;
    const char* layer;
    int order;
    int preload;
};

// Borders sit over their bubble; the effects over the whole board, under the interface.
constexpr Piece kPieces[] = {
    {PoolItem::BoosterRainbow, "BoosterRainbow", "Sprites/Boosters/booster_rainbow", GameDefine::SL_EFFECT, 20, 1},
    {PoolItem::BoosterWaterBall, "BoosterWaterBall", "Sprites/Boosters/booster_waterball", GameDefine::SL_EFFECT, 20, 1},
    {PoolItem::BoosterLightning, "BoosterLightning", "Sprites/Boosters/booster_lightning", GameDefine::SL_EFFECT, 20, 1},
    {PoolItem::ProjectileRainbow, "ProjectileRainbow", "Sprites/Boosters/projectile_rainbow", GameDefine::SL_EFFECT, 8, 4},
    {PoolItem::BallGlow, "BallGlow", "Sprites/Boosters/ball_glow", GameDefine::SL_DEFAULT, 31, 4},
    {PoolItem::WaterBallEffect, "WaterBallEffect", "Sprites/Boosters/water_jet", GameDefine::SL_EFFECT, 6, 1},
    {PoolItem::LightningShoot, "LightningShoot", "Sprites/Boosters/lightning_bolt", GameDefine::SL_EFFECT, 6, 1},
    {PoolItem::LightningExplosionEffect, "LightningExplosionEffect", "Sprites/Boosters/lightning_blast",
     GameDefine::SL_EFFECT, 7, 1},
    {PoolItem::LightningEffect, "LightningEffect", "Sprites/Boosters/lightning_row", GameDefine::SL_EFFECT, 7, 1},
};

}  // namespace

// A new object is created on each pass and each call, so calling this twice on one scene leaves
// two sets of templates in it.
std::vector<InputObj> BoosterPrefab::PoolSetUps(engine::Scene& templates) {
    std::vector<InputObj> setUps;
    for (const Piece& piece : kPieces) {
        engine::Object* o = engine::Object::Create(piece.name, &templates);
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(engine::SpriteLibrary::Load(piece.sprite));
        r->SetSortingLayerName(piece.layer);
        r->SetSortingOrder(piece.order);
        setUps.push_back({piece.kind, o, piece.preload, true, true});
    }
    return setUps;
}

std::vector<BulletData> BoosterPrefab::BulletDatas() {
    return {{"Rainbow", BulletType::Rainbow, PoolItem::BoosterRainbow},
            {"WaterBall", BulletType::WaterBall, PoolItem::BoosterWaterBall},
            {"Lightning", BulletType::Lightning, PoolItem::BoosterLightning}};
}

// BulletType::Lightning, for example, gives PoolItem::BoosterLightning, the same ball as its entry
// in BulletDatas. Types without a ball fall to the default.
PoolItem BoosterPrefab::BallOf(BulletType type) {
    switch (type) {
        case BulletType::Rainbow: return PoolItem::BoosterRainbow;
        case BulletType::WaterBall: return PoolItem::BoosterWaterBall;
        case BulletType::Lightning: return PoolItem::BoosterLightning;
        default: return PoolItem::None;
    }
}

}  // namespace hexpop
