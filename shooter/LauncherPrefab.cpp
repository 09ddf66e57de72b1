/*
 * Builds the launcher's object tree in code and wires its components to one another and to the
 * board. Create makes the launcher, the loaded bubble, the preview, the landing marker and the
 * move counter, then fills in the pointers between them and returns them as Parts. Link takes
 * those Parts afterwards, so it must run after Create, and gives the board its callbacks into the
 * bullet and the gun. PoolSetUps is independent of both: it builds the templates for the pooled
 * dots, numbers and poison flight.
 */
#include "shooter/LauncherPrefab.h"

#include <cctype>
#include <initializer_list>
#include <string>

#include "board/GameController.h"
#include "bubble/ColourSymbol.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "foundation/EnumNames.h"
#include "presentation/BurstEffect.h"
#include "shooter/Bullet.h"
#include "shooter/BulletPreload.h"
#include "shooter/GunController.h"
#include "shooter/KeyboardAim.h"
#include "shooter/ShotTrail.h"
#include "shooter/SwapMotion.h"

namespace hexpop {

namespace {

// The dots are small bubbles of the shot's colour: the catalogue's picture of the colour
// when the art has it under that name, else the art's own bubble of that colour.
std::string FirstExisting(std::initializer_list<std::string> paths) {
    for (const std::string& p : paths) {
        if (engine::SpriteLibrary::Find(p)) return p;
    }
    // When no path is found the first one is returned anyway, so the caller gets a name that may
    // not load. The list must therefore hold at least one path.
    return *paths.begin();
}

std::string DotSprite(BubbleColor colour) {
    std::string name = std::string(ToString(colour));
    // Lower-cases the enum's name to match the sprite files, so Blue is looked up as normal_blue
    // and then bubble_blue. The cast to unsigned char is needed because tolower is undefined for
    // negative char values.
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return FirstExisting({"Sprites/Bubbles/normal_" + name, "Sprites/Bubbles/bubble_" + name});
}

constexpr float kDotImageScale = 0.2f;
// The tray and the move plate (with its number) sit under a falling bubble (order 10),
// which drops past them on its way to the floor.
constexpr int kPlateOrder = 7;

engine::SpriteRenderer* AddSprite(engine::Object& o, const char* path, const char* layer, int order) {
    auto* r = o.AddComponent<engine::SpriteRenderer>();
    // A null path leaves the sprite unset, as for the dot image, the loaded bubble and the
    // preview, whose pictures depend on a colour.
    if (path) r->SetSprite(engine::SpriteLibrary::Load(path));
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
    return r;
}

// A small nine-sliced plate behind something of the launcher's.
void AddPlate(const char* name, engine::Transform& parent, engine::Vector2 at, const std::string& sprite,
              engine::Vector2 size, engine::Color colour, int order) {
    // Drawn at twice the size and shown at half scale, so the nine-slice borders stay in
    // proportion on a plate this small.
    constexpr float kBorderScale = 0.5f;
    engine::Object* o = engine::Object::Create(name, &parent);
    o->transform().SetLocalPosition({at.x, at.y, 0.05f});
    o->transform().SetLocalScale({kBorderScale, kBorderScale, 1.0f});
    engine::SpriteRenderer* plate = AddSprite(*o, sprite.c_str(), "Default", order);
    plate->SetDrawMode(engine::SpriteDrawMode::Sliced);
    // Dividing by the scale cancels the transform's halving: a plate asked for at 1.2 by 0.9 is
    // sized 2.4 by 1.8 and shows at 1.2 by 0.9. Changing one use of kBorderScale without the other
    // would change the plate's size.
    plate->SetSize(size / kBorderScale);
    plate->SetColor(colour);
}

}  // namespace

std::vector<InputObj> LauncherPrefab::PoolSetUps(engine::Scene& templates) {
    std::vector<InputObj> setUps;
    engine::Object* dot = engine::Object::Create("GunDot", &templates);
    engine::Object* image = engine::Object::Create("image", &dot->transform());
    // The shrink sits on the child, so the dot's root keeps its own scale and can be resized
    // without losing this factor.
    image->transform().SetLocalScale({kDotImageScale, kDotImageScale, 1.0f});
    ColourSymbol::AttachTo(*AddSprite(*image, nullptr, "Default", 15));
    setUps.push_back({PoolItem::GunDot, dot, 0, true, true});
    // The four number templates differ only in pool kind, name and colour: red for the negative
    // kinds, green for the positive ones.
    const struct {
        PoolItem kind;
        const char* name;
        engine::Color colour;
    } numbers[] = {
        {PoolItem::NumberNegative, "NumberNegative", {1.0f, 0.35f, 0.3f, 1.0f}},
        {PoolItem::NumberPositive, "NumberPositive", {0.45f, 1.0f, 0.45f, 1.0f}},
        {PoolItem::NumberNegative3, "NumberNegative3", {1.0f, 0.35f, 0.3f, 1.0f}},
        {PoolItem::NumberPositive3, "NumberPositive3", {0.45f, 1.0f, 0.45f, 1.0f}},
    };
    for (const auto& n : numbers) {
        engine::Object* o = engine::Object::Create(n.name, &templates);
        auto* text = o->AddComponent<engine::TextRenderer>();
        text->SetFontSize(56);
        text->SetColor(n.colour);
        text->SetSortingLayerName("Effect");
        text->SetSortingOrder(5);
        setUps.push_back({n.kind, o, 2, true, true});
    }
    engine::Object* fly = engine::Object::Create("BombPoisonFly", &templates);
    AddSprite(*fly, "Sprites/Effects/particle_spark", "Effect", 5);
    setUps.push_back({PoolItem::BombPoisonFly, fly, 0, true, true});
    return setUps;
}

LauncherPrefab::Parts LauncherPrefab::Create(engine::Scene* scene, engine::Vector2 gunPosition) {
    // Only the position is replaced; the other Layout defaults stand, so both plate sprites are
    // empty and no plate is made.
    Layout layout;
    layout.position = gunPosition;
    return Create(scene, layout);
}

LauncherPrefab::Parts LauncherPrefab::Create(engine::Scene* scene, const Layout& layout) {
    Parts p;
    p.launcher = engine::Object::Create("Launcher", scene);
    p.launcher->transform().SetPosition({layout.position.x, layout.position.y, 0.0f});
    // The base, the bubbles and the counter are children with local offsets, so they move with the
    // launcher.
    engine::Object* base = engine::Object::Create("LauncherBase", &p.launcher->transform());
    base->transform().SetLocalPosition({layout.baseOffset.x, layout.baseOffset.y, 0.1f});
    AddSprite(*base, "Sprites/Launcher/launcher_base", "Default", 20);

    // The loaded bubble rests at the top of the swap circle, the preview at -230 degrees.
    const engine::Vector2 bulletRest = SwapMotion::OnCircle(layout.swapCentre, 0.0f);
    // With the centre at (0, 0) and a radius of 0.9, the loaded bubble rests at (0, 0.9) and the
    // preview near (0.69, -0.58), below and to the right.
    const engine::Vector2 previewRest =
        SwapMotion::OnCircle(layout.swapCentre, SwapMotion::kEndDegrees * engine::math::kDeg2Rad);

    engine::Object* bulletObject = engine::Object::Create("Bullet", &p.launcher->transform());
    bulletObject->transform().SetLocalPosition({bulletRest.x, bulletRest.y, -0.1f});
    auto* body = bulletObject->AddComponent<engine::Rigidbody2D>();
    // A kinematic body is moved by code rather than by forces, and the trigger reports overlaps
    // without pushing anything.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* trigger = bulletObject->AddComponent<engine::CircleCollider2D>();
    trigger->SetRadius(0.35f);
    trigger->SetTrigger(true);
    p.bullet = bulletObject->AddComponent<Bullet>();
    p.bullet->bulletRender = AddSprite(*bulletObject, nullptr, "Default", 22);
    ColourSymbol::AttachTo(*p.bullet->bulletRender);
    p.bullet->bulletCol = trigger;
    engine::Object* ring = engine::Object::Create("Ring", &bulletObject->transform());
    ring->transform().SetLocalScale({1.3f, 1.3f, 1.0f});
    auto* ringRender = AddSprite(*ring, "Sprites/Launcher/landing_ring", "Default", 23);
    // The ring starts fully transparent, so it stays unseen until its alpha is raised.
    ringRender->SetAlpha(0.0f);
    p.bullet->magicCircles.push_back(ringRender);
    for (auto& path : p.bullet->magicCirclesSpr) path = "Sprites/Launcher/landing_ring";
    // The trail order is the bullet's own: Blue, Brown, Green, Pink, Purple, Red, Yellow, booster.
    const char* trailTints[] = {"blue", "brown", "green", "pink", "purple", "red", "yellow", "booster"};
    // The loop runs over the bullet's slots, not over the names, so trailTints must have an entry
    // for each slot, in the same order.
    for (size_t i = 0; i < p.bullet->effectBulletTrail.size(); ++i) {
        engine::Color tint = BurstEffect::TintOf(trailTints[i]);
        p.bullet->effectBulletTrail[i] = &ShotTrail::Create(bulletObject->transform(), tint)->gameObject();
    }

    engine::Object* previewObject = engine::Object::Create("Preview", &p.launcher->transform());
    previewObject->transform().SetLocalPosition({previewRest.x, previewRest.y, -0.1f});
    p.preload = previewObject->AddComponent<BulletPreload>();
    p.preload->bulletRender = AddSprite(*previewObject, nullptr, "Default", 22);
    ColourSymbol::AttachTo(*p.preload->bulletRender);
    // Takes the scale from the preload component itself, so the object starts at the size that
    // component holds.
    previewObject->transform().SetLocalScale(p.preload->scale);
    if (!layout.previewTraySprite.empty()) {
        // The tray hangs from the launcher rather than from the preview, so it stays in place when
        // the preview moves along the circle.
        AddPlate("PreviewTray", p.launcher->transform(), previewRest, layout.previewTraySprite, layout.previewTraySize,
                 layout.previewTrayColor, kPlateOrder);
    }

    // The marker is created in the scene, not under the launcher, so its position is independent
    // of the launcher's. It starts hidden, and the bullet keeps its transform as the target.
    p.marker = engine::Object::Create("TargetGhost", scene);
    auto* ghost = AddSprite(*p.marker, "Sprites/Bubbles/bubble_glass", "Default", 5);
    ghost->SetAlpha(0.7f);
    p.marker->SetActive(false);
    p.bullet->bulletTarget = &p.marker->transform();

    p.counter = engine::Object::Create("MoveCounter", &p.launcher->transform());
    p.counter->transform().SetLocalPosition({layout.counterOffset.x, layout.counterOffset.y, -0.1f});
    auto* text = p.counter->AddComponent<engine::TextRenderer>();
    text->SetFontSize(layout.counterFontSize);
    text->SetFont(engine::Fonts::kDefaultBold);
    // One above the badge, so the number is drawn over its plate (8 over 7) while both stay under
    // a falling bubble at 10.
    text->SetSortingOrder(kPlateOrder + 1);
    // The badge is the counter's child, so it pulses with the number.
    if (!layout.counterBadgeSprite.empty()) {
        AddPlate("MoveCounterBadge", p.counter->transform(), {}, layout.counterBadgeSprite, layout.counterBadgeSize,
                 layout.counterBadgeColor, kPlateOrder);
    }

    p.gun = p.launcher->AddComponent<GunController>();
    // The gun has to exist first, because KeyboardAim is handed a pointer to it.
    p.launcher->AddComponent<KeyboardAim>()->gun = p.gun;
    p.gun->bullet = p.bullet;
    p.gun->bulletPreload = p.preload;
    p.gun->bulletTr = &bulletObject->transform();
    p.gun->bulletPreloadTr = &previewObject->transform();
    p.gun->circle = &p.launcher->transform();
    // The same centre that placed the two bubbles above, in the launcher's local units. The gun
    // needs this exact value, or a turn would not start and end at their rest positions.
    p.gun->gunCenter = layout.swapCentre;
    p.gun->txtNumberShoot = text;
    DotData normal;
    normal.type = DotType::Normal;
    // Sprites are pushed in enum order, so the index in listSprite equals the colour's value.
    for (int c = 0; c < kRealColorCount; ++c) normal.listSprite.push_back(DotSprite(static_cast<BubbleColor>(c)));
    DotData special;
    special.type = DotType::Special;
    // Falls back to the plain aiming dot when the rainbow bubble is not in the art.
    special.listSprite.push_back(FirstExisting({"Sprites/Bubbles/bubble_rainbow", "Sprites/Launcher/aim_dot"}));
    p.gun->dotDatas = {normal, special};
    p.bullet->gunCtr = p.gun;
    p.preload->gunCtr = p.gun;
    return p;
}

void LauncherPrefab::Link(GameController& board, const Parts& parts) {
    Bullet* bullet = parts.bullet;
    GunController* gun = parts.gun;
    BulletPreload* preload = parts.preload;
    bullet->gameCtr = &board;
    gun->gameCtr = &board;
    preload->gameCtr = &board;
    // The manager is copied once, here. If the board gets its manager later, the bullet and the
    // preload do not see it, so set it before calling Link.
    if (board.bubbleManager) {
        bullet->bubbleManager = board.bubbleManager;
        preload->bubbleManager = board.bubbleManager;
    }
    BoardLinks& links = board.links;
    // The callbacks capture the component pointers by value, not `parts`, so the Parts object may
    // go away after Link. The bullet and the gun themselves must live as long as the board can
    // call these. Linking another launcher replaces all six callbacks.
    links.loadFirstShot = [bullet](BubbleColor colour) { bullet->CheckLiveOnStart(colour); };
    links.pushAroundCell = [bullet](Vec2 cell, engine::Vector2 direction) { bullet->AddForce(cell, direction); };
    links.resetLoadedShotType = [bullet] { bullet->type = BulletType::Normal; };
    links.isLoadedShotNormal = [bullet] { return bullet->type == BulletType::Normal; };
    links.prepareNextShot = [bullet] { bullet->UpdateNewBullet(); };
    links.resetGunForEndGame = [gun] { gun->ResetDirectLineFinishGame(); };
}

}  // namespace hexpop
