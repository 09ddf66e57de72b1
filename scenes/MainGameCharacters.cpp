/*
 * Builds the characters of the game scene with the booster bar, the chest and the extra-moves
 * bonus, and connects them to parts that already exist. The builders create objects from the
 * settings; Build then joins them to the board, gun, bullet, top bar and map mover through
 * callbacks. Control flows back through those: the board and the bullet charge the bar, the gun
 * asks whether it is ready and uses it, and win, lose and extra moves start animations. Handlers
 * already set for the win and the first move are wrapped, not dropped.
 */
#include "scenes/MainGameCharacters.h"

#include <cmath>
#include <string>

#include "board/GameController.h"
#include "board/figures/ChestFigure.h"
#include "board/figures/MoveBonus.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/GameState.h"
#include "presentation/PoolObj.h"
#include "presentation/SoundManager.h"
#include "scenes/MainGameParts.h"
#include "scenes/SceneSettings.h"
#include "shooter/BoosterCharacterController.h"
#include "shooter/Bullet.h"
#include "shooter/CharacterBaseController.h"
#include "shooter/GunController.h"
#include "shooter/SubCharacterController.h"
#include "ui/BoosterAdsController.h"
#include "ui/UIPopupController.h"
#include "ui/MapMoverController.h"
#include "ui/UITopController.h"

namespace hexpop {
namespace {

// Looks the sound manager up at each call, so this function can be handed out as a callback before
// one exists. A cue without a manager is silently dropped.
void PlayCue(TypeAudio cue) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(cue);
}

// Shared by the main character and the helpers. It places the object in world space, and the key
// is the settings branch, such as "characters.main".
engine::SkeletonAnimation* Skeleton(engine::Object& o, const SceneSettings& s, const std::string& key) {
    o.transform().SetPosition(s.Vec3(key + ".position", {0, -3.4f, -0.5f}));
    const float scale = s.Float(key + ".scale", 1.0f);
    // Mirroring negates only the horizontal scale: a scale of 0.8 becomes (-0.8, 0.8, 1).
    o.transform().SetLocalScale({s.Bool(key + ".mirrored", false) ? -scale : scale, scale, 1});
    auto* skeleton = o.AddComponent<engine::SkeletonAnimation>();
    skeleton->Load(s.String(key + ".animation", "Animations/Characters/cat"));
    const std::string skin = s.String(key + ".skin", "");
    // Without a named skin the skeleton keeps the one it has after loading.
    if (!skin.empty()) skeleton->SetSkin(skin);
    skeleton->SetSortingLayerName(GameDefine::SL_EFFECT);
    skeleton->SetSortingOrder(s.Int(key + ".sortingOrder", 4));
    return skeleton;
}

// Creates a WhiteCatController but returns the base type, so the rest of the setup depends only on
// CharacterBaseController.
CharacterBaseController* BuildMainCharacter(const SceneSettings& s) {
    engine::Object* o = engine::Object::Create("MainCharacter");
    engine::SkeletonAnimation* skeleton = Skeleton(*o, s, "characters.main");
    auto* cat = o->AddComponent<WhiteCatController>();
    cat->skeletonAnimation = skeleton;
    cat->idleAnims = s.Strings("characters.main.idleAnims", {"Idle", "Idle_Look", "Idle_Stretch"});
    cat->winAnims = s.Strings("characters.main.winAnims", {"Win", "Win_Jump"});
    cat->loseAnims = s.Strings("characters.main.loseAnims", {"Fail", "Fail_Start"});
    cat->startAnim = s.String("characters.main.startAnim", "Start");
    cat->warningAnim = s.String("characters.main.warningAnim", "Warning");
    cat->playSound = PlayCue;
    // Loops the first idle animation from the start. The check avoids front() on an empty list,
    // which is undefined.
    skeleton->SetAnimation(0, cat->idleAnims.empty() ? "" : cat->idleAnims.front(), true);
    return cat;
}

// A helper of one kind; its tap area is the booster trigger.
template <class Helper>
Helper* BuildHelper(const SceneSettings& s, const std::string& key) {
    // The key names the object and also picks the settings branch: "owl" reads
    // "characters.owl.idleAnimStr" and its neighbours.
    engine::Object* o = engine::Object::Create(key);
    engine::SkeletonAnimation* skeleton = Skeleton(*o, s, "characters." + key);
    auto* helper = o->AddComponent<Helper>();
    helper->skeletonAnimation = skeleton;
    const std::string at = "characters." + key + ".";
    helper->idleAnimStr = s.Strings(at + "idleAnimStr", {"Idle", "Idle_Look", "Idle_Stretch", "Idle_Booster"});
    helper->activeBoosterStr = s.Strings(at + "activeBoosterStr", {"Booster_Show"});
    helper->activeAnimStr = s.Strings(at + "activeAnimStr", {"Throw"});
    helper->winAnimStr = s.Strings(at + "winAnimStr", {"Win", "Win_Jump", "Win"});
    helper->failAnimStr = s.Strings(at + "failAnimStr", {"Fail", "Fail_Start", "Fail"});
    // An empty child that marks a point by the helper. Being a child, it follows the helper's
    // position, scale and mirroring.
    engine::Object* view = engine::Object::Create("BoosterViewPos", &o->transform());
    view->transform().SetLocalPosition(s.Vec3(at + "boosterViewPos", {0, 1.9f, -0.1f}));
    helper->boosterViewPos = &view->transform();
    helper->playSound = PlayCue;

    engine::Object* trigger = engine::Object::Create("BoosterTrigger", &o->transform());
    trigger->SetLayer(engine::LayerMask::NameToLayer(GameDefine::BOOSTER_TRIGGER));
    auto* box = trigger->AddComponent<engine::BoxCollider2D>();
    // The tap area stays below the launcher's line, where no aim starts.
    const engine::Vector2 size = s.Vec2(at + "triggerSize", {1.3f, 1.2f});
    box->SetSize(size);
    // Lifts the box by half its height so that it stands on the helper's origin instead of being
    // centred on it. With a height of 1.2 the centre is at 0.6 and the area runs from 0 to 1.2,
    // before the helper's own scale.
    trigger->transform().SetLocalPosition({0, size.y * 0.5f, 0});
    // A trigger reports overlaps but pushes nothing away.
    box->SetTrigger(true);
    helper->triggerArea = &trigger->transform();
    // Helpers start switched off; nothing in this setup switches one on.
    o->SetActive(false);
    return helper;
}

BoosterAdsController* BuildBoosterBar(const SceneSettings& s, SubCharacterController* helpers) {
    engine::Object* mana = engine::Object::Create("BoosterMana");
    mana->transform().SetPosition(s.Vec3("boosterBar.position", {10.4f, -2.6f, -0.4f}));
    // One size drives the back picture, the place of the ready glow and the fill width, so a
    // change in the settings keeps them in step.
    const engine::Vector2 size = s.Vec2("boosterBar.size", {0.62f, 3.6f});
    auto* back = mana->AddComponent<engine::SpriteRenderer>();
    back->SetSprite(engine::SpriteLibrary::Load(s.String("boosterBar.backSprite", "Sprites/Boosters/bar_back")));
    back->SetDrawMode(engine::SpriteDrawMode::Sliced);
    back->SetSize(size);
    back->SetSortingLayerName(GameDefine::SL_EFFECT);
    back->SetSortingOrder(2);

    engine::Object* fill = engine::Object::Create("Fill", &mana->transform());
    auto* fillRender = fill->AddComponent<engine::SpriteRenderer>();
    fillRender->SetDrawMode(engine::SpriteDrawMode::Sliced);
    fillRender->SetSortingLayerName(GameDefine::SL_EFFECT);
    fillRender->SetSortingOrder(3);
    // Has no renderer of its own; the bar receives just its transform, as refillBoostMask.
    engine::Object* mask = engine::Object::Create("RefillMask", &mana->transform());

    engine::Object* ready = engine::Object::Create("BoosterReadyEffect", &mana->transform());
    // Half the height above the centre is the bar's upper end: 1.8 for the default height of 3.6.
    ready->transform().SetLocalPosition({0, size.y * 0.5f, 0});
    auto* glow = ready->AddComponent<engine::SpriteRenderer>();
    glow->SetSprite(engine::SpriteLibrary::Load("Sprites/Boosters/ball_glow"));
    glow->SetSortingLayerName(GameDefine::SL_EFFECT);
    glow->SetSortingOrder(4);
    ready->transform().SetLocalScale({1.4f, 1.4f, 1});

    engine::Object* holder = engine::Object::Create("BoosterAds");
    // Kept inactive while the component is added and its fields are filled, and switched on again
    // only at the end, so the component never sits half set up on an active object.
    holder->SetActive(false);
    auto* bar = holder->AddComponent<BoosterAdsController>();
    bar->subCharCtr = helpers;
    bar->boosterMana = mana;
    bar->refillBoostMask = &mask->transform();
    bar->fillRender = fillRender;
    // The order matters: index 0 is the ordinary fill, which is also shown first, and index 1 is
    // the full bar.
    bar->fillSprites = {s.String("boosterBar.fillSprite", "Sprites/Boosters/bar_fill"),
                        s.String("boosterBar.fullSprite", "Sprites/Boosters/bar_full")};
    fillRender->SetSprite(engine::SpriteLibrary::Load(bar->fillSprites[0]));
    // The defaults lie 3.3 apart, evenly around the centre, and stay 0.15 inside each end of a bar
    // 3.6 high. They do not follow "boosterBar.size", so change them together with it.
    bar->emptyPos = s.Float("boosterBar.emptyPos", -1.65f);
    bar->fullPos = s.Float("boosterBar.fullPos", 1.65f);
    // Leaves a margin of 0.07 on each side: 0.62 - 0.14 = 0.48.
    bar->fillWidth = size.x - 0.14f;
    bar->booterReadyEffect = ready;
    bar->playSound = PlayCue;
    // Gives null when there is no pool, so the result must be checked before use.
    bar->takeFromPool = [](PoolItem kind) { return PoolObj::instance ? PoolObj::instance->GetObj(kind) : nullptr; };
    holder->SetActive(true);
    return bar;
}

MoveBonus* BuildMoveBonus(const SceneSettings& s) {
    engine::Object* o = engine::Object::Create("MoveBonus");
    o->transform().SetPosition(s.Vec3("moveBonus.position", {5.5f, 2.5f, -0.6f}));
    auto* bonus = o->AddComponent<MoveBonus>();
    // The component's own value is the fallback, so a missing setting leaves the default of
    // MoveBonus in force. The next two lines do the same.
    bonus->delayAnimTime = s.Float("moveBonus.delayAnimTime", bonus->delayAnimTime);
    bonus->scaleTime = s.Float("moveBonus.scaleTime", bonus->scaleTime);
    bonus->moveTime = s.Float("moveBonus.moveTime", bonus->moveTime);
    engine::Object* glow = engine::Object::Create("Glow", &o->transform());
    auto* glowSprite = glow->AddComponent<engine::SpriteRenderer>();
    glowSprite->SetSprite(engine::SpriteLibrary::Load("Sprites/Boosters/ball_glow"));
    glowSprite->SetSortingLayerName(GameDefine::SL_EFFECT);
    glowSprite->SetSortingOrder(30);
    glow->transform().SetLocalScale({0.35f, 0.35f, 1});
    bonus->glow = &glow->transform();
    const std::vector<std::string> sprites = s.Strings(
        "moveBonus.bubbleSprites", {"Sprites/Bubbles/bubble_red", "Sprites/Bubbles/bubble_yellow", "Sprites/Bubbles/bubble_green",
                                    "Sprites/Bubbles/bubble_blue", "Sprites/Bubbles/bubble_pink", "Sprites/Bubbles/bubble_purple"});
    const float ring = s.Float("moveBonus.ringRadius", 0.7f);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        engine::Object* b = engine::Object::Create("Bubble" + std::to_string(i), &o->transform());
        // Spreads the bubbles evenly over a full turn of 2 pi. Six sprites stand 60 degrees apart:
        // at a radius of 0.7 the first is at (0.7, 0), the second at about (0.35, 0.61). An empty
        // list never reaches the division.
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(sprites.size());
        b->transform().SetLocalPosition({ring * std::cos(a), ring * std::sin(a), -0.01f});
        auto* image = b->AddComponent<engine::SpriteRenderer>();
        image->SetSprite(engine::SpriteLibrary::Load(sprites[i]));
        image->SetSortingLayerName(GameDefine::SL_EFFECT);
        image->SetSortingOrder(31);
        // Both lists grow together, so the same index means the same bubble in bubbles and
        // bubbleImgs.
        bonus->bubbles.push_back(&b->transform());
        bonus->bubbleImgs.push_back(image);
    }
    // Hidden until needed; the onMovesGranted callback below starts the effect.
    o->SetActive(false);
    return bonus;
}

// Above the top row, scrolling with the board.
ChestFigure* BuildChest(const SceneSettings& s, engine::Transform* board) {
    // A child of the board, so "chest.position" is in the board's own space and the chest moves
    // with it.
    engine::Object* o = engine::Object::Create("ChestFigure", board);
    o->transform().SetLocalPosition(s.Vec3("chest.position", {5.5f, 13.4f, -0.3f}));
    const float scale = s.Float("chest.scale", 0.8f);
    o->transform().SetLocalScale({scale, scale, 1});
    auto* skeleton = o->AddComponent<engine::SkeletonAnimation>();
    skeleton->Load(s.String("chest.animation", "Animations/Characters/chest"));
    skeleton->SetSortingLayerName(GameDefine::SL_DEFAULT);
    skeleton->SetSortingOrder(s.Int("chest.sortingOrder", 3));
    auto* chest = o->AddComponent<ChestFigure>();
    chest->chestAnim = skeleton;
    chest->playSound = PlayCue;
    engine::Object* sparkle = engine::Object::Create("ChestOpenEffect", &o->transform());
    sparkle->transform().SetLocalPosition({0, 0.8f, -0.05f});
    sparkle->transform().SetLocalScale({2.2f, 2.2f, 1});
    auto* glow = sparkle->AddComponent<engine::SpriteRenderer>();
    glow->SetSprite(engine::SpriteLibrary::Load("Sprites/Boosters/ball_glow"));
    // Tied to the chest's order, so it stays five above whatever the settings say: 3 gives 8.
    glow->SetSortingOrder(s.Int("chest.sortingOrder", 3) + 5);
    chest->chestOpenEffect = sparkle;
    return chest;
}

// The callbacks hold plain pointers to the gun, bullet and bar, so those must live at least as
// long as the helper can call them.
void ConnectHelper(BoosterCharacterController* helper, GunController* gun, Bullet* bullet, BoosterAdsController* bar) {
    helper->setSwitchingBooster = [gun](bool on) { gun->isSwitchingBooster = on; };
    // Read at the moment of the call, so the helper gets the bullet's current place and not the
    // one it had during setup.
    helper->loadedBubblePosition = [bullet] { return bullet->transform().position(); };
    helper->loadBooster = [bullet](BulletType type) { bullet->SetSpecialBullet(type, true, true); };
    helper->hideBoosterBar = [bar] { bar->HideBoosterMana(); };
    // Without a pool the call does nothing and the object is left as it is.
    helper->returnToPool = [](engine::Object* o) {
        if (PoolObj::instance) PoolObj::instance->SetObj(o);
    };
    // The win and the mode are also looked up when asked, so a helper connected before the level
    // ends still gets the right answer.
    helper->isGameWon = [] { return GameState::state == State::GameWin; };
    helper->keepsBallAfterExtraMoves = [] { return GameManager::eMode != ModeGame::HelpGhostBuddied; };
}

}  // namespace

// The launcher's gun and bullet, the board, its object, the top bar and the mover must be filled
// in beforehand, as they are used without a check. Only the popups may be null.
void MainGameCharacters::Build(MainGameParts& parts, const SceneSettings& s) {
    CharacterBaseController* cat = BuildMainCharacter(s);
    engine::Object* helpersObj = engine::Object::Create("SubCharacters");
    auto* helpers = helpersObj->AddComponent<SubCharacterController>();
    auto* owl = BuildHelper<OwlController>(s, "owl");
    auto* squirrel = BuildHelper<SquirrelController>(s, "squirrel");
    auto* snowyOwl = BuildHelper<OwlController>(s, "snowyOwl");
    // The position in this list stands for the game mode, so the three must stay in the order
    // named at the end of the line. Both owls share a class and differ only in their settings.
    helpers->charsByMode = {owl, squirrel, snowyOwl};  // FreeTheBuddies, HelpGhostBuddied, ClearAllBubbles
    BoosterAdsController* bar = BuildBoosterBar(s, helpers);
    parts.mainCharacter = cat;
    parts.boosterBar = bar;

    GunController* gun = parts.launcher.gun;
    Bullet* bullet = parts.launcher.bullet;
    // All helpers get the same connections, whichever of them is in play later.
    for (BoosterCharacterController* helper : helpers->charsByMode) ConnectHelper(helper, gun, bullet, bar);

    // ---- charge and use ---------------------------------------------------------------
    parts.board->links.refillBoosterBar = [bar](int amount) { bar->RefillBoosterBar(amount); };
    // The same action as the board's link, so charge from the board and from the bullet ends up in
    // one bar.
    bullet->refillBoosterBar = [bar](int amount) { bar->RefillBoosterBar(amount); };
    gun->adsBoosterReady = [bar] { return bar->CanUseBooster(); };
    gun->useAdsBooster = [bar] { bar->UseAdsBooster(); };
    // Without popups showWifiPopup stays unset.
    if (UIPopupController* popups = parts.popups) {
        bar->showWifiPopup = [popups] { popups->DoShowPopup(UIPopupController::Wifi, true); };
    }

    // ---- the characters' moments ----------------------------------------------------------
    gun->onLowMoves = [cat] { cat->PlayWarningAnim(); };
    // The current helper is looked up when the level is lost, not now, because it may change or be
    // missing; the main character plays its part either way.
    parts.board->links.playLoseAnimations = [cat, helpers] {
        cat->PlayLoseAnimation();
        if (helpers->currentCharCtr) helpers->currentCharCtr->PlayFailAnimation();
    };
    // Until the victory sequence drives it, the chest opens with the win.
    ChestFigure* chest = BuildChest(s, &parts.boardObject->transform());
    UITopController* top = parts.top;
    // The earlier handler is copied into the lambda before the assignment replaces it, and it runs
    // last, after the chest and characters have started. Anything that assigns gameWin after this
    // point would drop the animations.
    top->gameWin = [cat, helpers, chest, win = top->gameWin] {
        chest->PlayChestOpenAnim();
        cat->PlayWinAnimation();
        if (helpers->currentCharCtr) helpers->currentCharCtr->PlayWinAnimation();
        if (win) win();
    };
    // Extra moves: the bonus flies to the move counter and both characters idle again.
    MoveBonus* bonus = BuildMoveBonus(s);
    // The bonus flies to the move counter's text if the gun has one, otherwise to the gun itself.
    gun->onMovesGranted = [bonus, gun, cat, helpers] {
        bonus->StartEffect(gun->txtNumberShoot ? &gun->txtNumberShoot->transform() : &gun->transform());
        cat->PlayIdleAnimation();
        if (helpers->currentCharCtr) helpers->currentCharCtr->SetIdleAnimation();
    };
    MapMoverController* mover = parts.mover;
    // Wraps the earlier handler in the same way as the win, but here it runs first and the cat's
    // idling starts after it. The handler must therefore be set before Build is called.
    mover->onFirstMoveFinished = [cat, started = mover->onFirstMoveFinished] {
        if (started) started();
        cat->StartIdleMidAnimation();
    };
}

}  // namespace hexpop
