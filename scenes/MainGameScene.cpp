/*
 * Assembles the level scene in code, object by object, instead of loading a ready-made one.
 * Register names the physics layers and hands the scene manager a builder; Build then runs the
 * helpers below in a fixed order. They share a MainGameParts record: a helper stores pointers to
 * what it made, and later helpers read them to wire objects together. Numbers, sprites and colours
 * are read from SceneSettings, mostly with a fallback beside the key. The bubble catalogue and the
 * level source are function statics, so they outlast a scene and carry over into the next one
 * built.
 */
#include "scenes/MainGameScene.h"

#include "autoplay/ActionRecorder.h"
#include "autoplay/Bot.h"
#include "autoplay/ReplayPlayer.h"
#include "autoplay/ReplaySession.h"
#include "autoplay/TurnObserver.h"
#include "autoplay/TurnReport.h"
#include "board/FlyingTargetPrefab.h"
#include "board/GameController.h"
#include "board/ObjectInstanceManager.h"
#include "board/boosters/BoosterPrefab.h"
#include "bubble/BubblePrefab.h"
#include "board/ItemPrefab.h"
#include "bubble/KindPartPrefab.h"
#include "bubble/SpecialPrefabs.h"
#include "bubble/ColorBuddy.h"
#include "board/Item.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/BubbleManager.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/PlayerData.h"
#include "presentation/CameraController.h"
#include "presentation/NumberBadgePrefab.h"
#include "presentation/SpecialEffectPrefab.h"
#include "presentation/PoolManager.h"
#include "presentation/PoolObj.h"
#include "presentation/ThemeManager.h"
#include "scenes/MainGameCharacters.h"
#include "scenes/MainGameEffects.h"
#include "scenes/MainGameParts.h"
#include "scenes/MainGameUi.h"
#include "scenes/PersistentServices.h"
#include "scenes/SceneSettings.h"
#include "shooter/Bullet.h"
#include "shooter/CharacterBaseController.h"
#include "shooter/GunController.h"
#include "shooter/KeyboardAim.h"
#include "shooter/LauncherPrefab.h"
#include "ui/MapMoverController.h"
#include "scenes/MainGamePopups.h"
#include "ui/BoosterAdsController.h"
#include "ui/UIPopupController.h"
#include "ui/UIInGameController.h"
#include "ui/UITopController.h"

namespace hexpop {
namespace {

// Returned by reference so that SetLevelSource can write it and BuildBoard can read it through the
// same function. An empty function means no override is set. The value stays in force for later
// scenes until it is replaced.
MainGameScene::LevelSource& LevelSourceOverride() {
    static MainGameScene::LevelSource source;
    return source;
}

// The catalogue is the same for every level; it is read once and outlives every scene
// (the board still reads it while its scene unloads).
BubbleManager& Catalogue() {
    static BubbleManager catalogue;
    static bool loaded = false;
    // The flag goes up before the load starts, so a call that arrives here while the resources are
    // still being read gets the catalogue as it stands and does not start a second load.
    if (!loaded) {
        loaded = true;
        catalogue.LoadFromResources();
    }
    return catalogue;
}

// Physics layers the game's objects use, named once at start-up, and which of them meet.
void DefineLayers() {
    // The names have to be defined before they are looked up by NameToLayer, both just below for
    // the collision pairs and later in BuildFloor when the floor objects get their layers.
    for (const char* name : {GameDefine::LAYER_BUBBLE, GameDefine::LAYER_ITEM_DROP, GameDefine::LAYER_BOTTOM_COLLIDER,
                             GameDefine::LAYER_UNDER_BOTTOM_COLLIDER, GameDefine::LAYER_CURVE_COLLIDER,
                             GameDefine::LAYER_BUBBLE_WIN, GameDefine::BOOSTER_TRIGGER,
                             GameDefine::LAYER_SELECT_BUTTON}) {
        engine::LayerMask::Define(name);
    }
    const int drop = engine::LayerMask::NameToLayer(GameDefine::LAYER_ITEM_DROP);
    const int bubble = engine::LayerMask::NameToLayer(GameDefine::LAYER_BUBBLE);
    // Falling bubbles pass through each other and through the board they fell from.
    engine::Physics2D::IgnoreLayerCollision(drop, drop);
    // These two pairs are the ones switched off here. The drop layer's meetings with the floor
    // layers are left alone, because falling bubbles must still hit the floor and the trigger
    // beneath it.
    engine::Physics2D::IgnoreLayerCollision(drop, bubble);
}

// The position is local: relative to the parent when one is given, otherwise the object is a root
// and it is the world position. An empty sprite name still yields a renderer, just without a
// picture, which is how the background starts before the theme gets hold of it.
engine::SpriteRenderer* SpriteObject(const std::string& name, const std::string& sprite, engine::Vector3 position,
                                     engine::Transform* parent = nullptr) {
    engine::Object* o = parent ? engine::Object::Create(name, parent) : engine::Object::Create(name);
    o->transform().SetLocalPosition(position);
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    if (!sprite.empty()) r->SetSprite(engine::SpriteLibrary::Load(sprite));
    return r;
}

// The glow that marks where a freed buddy was collected.
engine::Object* CreateCollectEffect(engine::Scene& templates) {
    engine::Object* effect = engine::Object::Create("EffectCollectTarget", &templates);
    auto* glow = effect->AddComponent<engine::SpriteRenderer>();
    glow->SetSprite(engine::SpriteLibrary::Load("Sprites/Effects/particle_glow"));
    glow->SetSortingLayerName(GameDefine::SL_EFFECT);
    effect->transform().SetLocalScale({2, 2, 1});
    return effect;
}

// Creates the registry, then the object pool, then the effect pool. Templates are made in the
// separate template scene rather than in the level, and the pool receives them as a list of
// set-ups gathered from the prefab classes. A new pooled kind needs its set-up added to this list.
void BuildRegistryAndPools(MainGameParts& parts) {
    engine::Object* registry = engine::Object::Create("ObjectInstanceManager");
    parts.registry = registry->AddComponent<ObjectInstanceManager>();
    parts.registry->bubbleManager = &Catalogue();

    engine::Object* poolObject = engine::Object::Create("PoolObj");
    auto* pool = poolObject->AddComponent<PoolObj>();
    auto& templates = engine::SceneManager::TemplateScene();
    pool->bubbleTemplate = BubblePrefab::Create(&templates);
    // This is an assignment and replaces whatever the list held, so it has to stay ahead of the
    // push_back calls, which append to it.
    pool->listInputObj = BubblePrefab::PoolSetUps(templates);
    for (const InputObj& setUp : LauncherPrefab::PoolSetUps(templates)) pool->listInputObj.push_back(setUp);
    for (const InputObj& setUp : SpecialPrefabs::PoolSetUps(templates)) pool->listInputObj.push_back(setUp);
    for (const InputObj& setUp : NumberBadgePrefab::PoolSetUps(templates)) pool->listInputObj.push_back(setUp);
    for (const InputObj& setUp : KindPartPrefab::PoolSetUps(templates)) pool->listInputObj.push_back(setUp);
    for (const InputObj& setUp : BoosterPrefab::PoolSetUps(templates)) pool->listInputObj.push_back(setUp);
    for (const InputObj& setUp : SpecialEffectPrefab::PoolSetUps(templates)) pool->listInputObj.push_back(setUp);
    pool->listInputObj.push_back(FlyingTargetPrefab::PoolSetUp(templates));
    // The buddy's set-up is filled in by hand because its class supplies a bare template, where
    // the prefab classes around it return finished set-ups.
    InputObj buddy;
    buddy.type = PoolItem::ColorBuddy;
    buddy.templateObject = ColorBuddy::CreateTemplate(&templates);
    buddy.firstInstance = 4;
    pool->listInputObj.push_back(buddy);
    for (const InputObj& setUp : ItemPrefab::PoolSetUps(templates)) pool->listInputObj.push_back(setUp);
    pool->itemTemplate = ItemPrefab::Create(&templates);

    engine::Object* effects = engine::Object::Create("PoolManager");
    effects->AddComponent<PoolManager>()->effectCollectTarget = CreateCollectEffect(templates);
}

// The camera hangs under a holder that is left at its default place, so the position from the
// settings is also the world position until something moves the holder. The controller gets both:
// the camera itself and the holder's transform. BuildRegistryAndPools must have run, since the
// controller is entered in the registry.
void BuildCamera(MainGameParts& parts, const SceneSettings& s) {
    engine::Object* holder = engine::Object::Create("MainCamera");
    engine::Object* camObj = engine::Object::Create("GameCamera", &holder->transform());
    camObj->SetTag("MainCamera");
    camObj->transform().SetLocalPosition(s.Vec3("camera.position", {5.5f, 5.6f, -10}));
    parts.camera = camObj->AddComponent<engine::Camera>();
    parts.camera->SetOrthographicSize(s.Float("camera.orthographicSize", 9.85f));
    parts.camera->SetBackgroundColor(s.Color("camera.background", {0.11f, 0.16f, 0.3f, 1}));

    engine::Object* ctrlObj = engine::Object::Create("CameraController");
    auto* ctrl = ctrlObj->AddComponent<CameraController>();
    ctrl->gameCam = parts.camera;
    ctrl->tfMainCamera = &holder->transform();
    ctrl->bubbleSize = s.Float("camera.bubbleSize", 11.07f);
    ctrl->thinScreenYOffset = s.Float("camera.thinScreenYOffset", 0);
    ctrl->topRecHeight = s.Float("ui.topBar.height", 76);
    parts.registry->cameraController = ctrl;
    // Kept in the parts record as well as in the registry, because the wall, board and launcher
    // helpers that follow each need the controller to attach their own objects to it.
    parts.cameraController = ctrl;
}

// Needs the camera controller from BuildCamera: the background and both walls are handed to it at
// the end of their set-up.
void BuildThemeAndWalls(MainGameParts& parts, const SceneSettings& s) {
    engine::Object* themeObj = engine::Object::Create("ThemeManager");
    auto* theme = themeObj->AddComponent<ThemeManager>();
    // The background fills the view behind everything.
    engine::SpriteRenderer* bg = SpriteObject("Background", "", {5.5f, 5.6f, 0});
    bg->SetSortingOrder(-100);
    theme->backgroundImg = bg;
    theme->fallbackBackgrounds = s.Strings("theme.fallbackBackgrounds", {});
    theme->topBgColors = s.Colors("theme.topBgColors", {});
    // The field's present value is passed as the fallback, so a missing key leaves the default
    // written in the class unchanged.
    theme->defaultTopBgColor = s.Color("theme.defaultTopBgColor", theme->defaultTopBgColor);
    const std::vector<std::string> skins = s.Strings("theme.characterSkins", {});
    for (size_t chapter = 0; chapter < skins.size(); ++chapter) {
        // The position in the list is the chapter number, counted from 0: the first entry goes
        // under CharacterName(0), the second under CharacterName(1). Reordering the list therefore
        // moves skins between chapters, and an empty list adds none.
        theme->characterSkins[ThemeManager::CharacterName(static_cast<int>(chapter))] = skins[chapter];
    }
    parts.registry->themeManager = theme;
    parts.theme = theme;
    parts.cameraController->canvasBG = &bg->transform();

    // The side walls show only where the screen is wider than the board.
    const engine::Vector2 wallSize = s.Vec2("board.wallSize", {0.6f, 22});
    // One pass per side. The fallbacks -0.3 and 11.3 lie 5.8 units either side of x = 5.5, the
    // camera's fallback centre. With a wall 0.6 wide and centred on its position, the inner edges
    // fall at 0 and 11.
    for (bool left : {true, false}) {
        engine::SpriteRenderer* wall =
            SpriteObject(left ? "WallLeft" : "WallRight", left ? "Sprites/Board/wall_left" : "Sprites/Board/wall_right",
                         {s.Float(left ? "board.wallLeftX" : "board.wallRightX", left ? -0.3f : 11.3f), 5.6f, 0});
        wall->SetDrawMode(engine::SpriteDrawMode::Sliced);
        wall->SetSize(wallSize);
        // Both walls start switched off. The camera controller receives their objects on the next
        // line, so it can turn them on.
        wall->gameObject().SetActive(false);
        (left ? parts.cameraController->wallLeft : parts.cameraController->wallRight) = &wall->gameObject();
    }
}

// The scroller and the game controller sit on the same object, and the ceiling line and goal
// figure are its children, so moving that one transform carries them along. Requires the registry,
// the pool and the camera controller to exist already.
void BuildBoard(MainGameParts& parts, const SceneSettings& s) {
    parts.boardObject = engine::Object::Create("Board");
    parts.mover = parts.boardObject->AddComponent<MapMoverController>();
    parts.mover->cameraController = parts.cameraController;
    parts.mover->minDuration = s.Float("mapMover.minDuration", 0.25f);
    parts.mover->maxDuration = s.Float("mapMover.maxDuration", 0.5f);
    parts.mover->durationFlyingCam = s.Float("mapMover.durationFlyingCam", 0.75f);
    parts.registry->mapMoverController = parts.mover;

    parts.board = parts.boardObject->AddComponent<GameController>();
    parts.board->bubbleManager = &Catalogue();
    parts.board->flyTargetPosition = s.Vec3("flyingTarget.position", parts.board->flyTargetPosition);
    parts.board->timePerGridMove = s.Float("flyingTarget.timePerGridMove", parts.board->timePerGridMove);
    parts.registry->gameController = parts.board;
    // Copied over only when an override is set; otherwise the board keeps the source it has. The
    // tutorial builder tests this same field to decide which tutorials to use, so an override
    // changes those as well.
    if (LevelSourceOverride()) parts.board->levelSource = LevelSourceOverride();
    // The pool was made before the board existed, so its item parent can be filled in only now.
    // Without a pool in the scene the step is skipped.
    if (auto* pool = engine::Object::FindObjectOfType<PoolObj>(true)) pool->ItemParent = &parts.boardObject->transform();

    // The ceiling the top row hangs from (its lower edge is the line).
    engine::SpriteRenderer* line = SpriteObject("LineTop", s.String("board.lineTopSprite", ""),
                                                {5.5f, GameDefine::LINE_TOP_BASE, 0}, &parts.boardObject->transform());
    line->SetDrawMode(engine::SpriteDrawMode::Sliced);
    line->SetSize(s.Vec2("board.lineTopSize", {11.8f, 0.4f}));
    line->SetSortingOrder(2);
    parts.board->lineTop = &line->transform();

    // The goal figure sits on the ceiling line and scrolls with the field.
    FlyingTargetPrefab::CreateQueenCage(parts.boardObject->transform(),
                                        s.Vec3("goalFigure.position", {9.4f, GameDefine::LINE_TOP_BASE + 0.1f, -0.2f}),
                                        s.Float("goalFigure.scale", 0.9f));
}

// Makes two colliders: a solid strip that is handed to the scroller, and a trigger further down.
// With the fallback values the strip is centred at y = -4.1 and the trigger at -6.5, which leaves
// 2.4 units between their centres for bubbles to sink through. Needs the scroller from BuildBoard.
void BuildFloor(MainGameParts& parts, const SceneSettings& s) {
    // Falling bubbles bounce on the floor, sink through it and are taken back below it.
    const engine::Vector2 size = s.Vec2("floor.size", {14, 0.4f});
    parts.bottomCollider = engine::Object::Create("BottomCollider");
    // One constant serves as both tag and layer name. The layer lookup on the next line relies on
    // DefineLayers having run.
    parts.bottomCollider->SetTag(GameDefine::LAYER_BOTTOM_COLLIDER);
    parts.bottomCollider->SetLayer(engine::LayerMask::NameToLayer(GameDefine::LAYER_BOTTOM_COLLIDER));
    parts.bottomCollider->transform().SetPosition({5.5f, s.Float("floor.y", -4.1f), 0});
    parts.bottomCollider->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    parts.bottomCollider->SetActive(false);  // on once the opening pan is over
    parts.mover->bottomCollider = parts.bottomCollider;

    engine::Object* under = engine::Object::Create("UnderBottomCollider");
    under->SetTag(GameDefine::LAYER_UNDER_BOTTOM_COLLIDER);
    under->SetLayer(engine::LayerMask::NameToLayer(GameDefine::LAYER_UNDER_BOTTOM_COLLIDER));
    under->transform().SetPosition({5.5f, s.Float("floor.underY", -6.5f), 0});
    auto* trigger = under->AddComponent<engine::BoxCollider2D>();
    // Twice as wide as the floor, so that bubbles which bounce out past its ends are still met.
    // With the fallback width of 14 the floor spans x from -1.5 to 12.5, and the trigger, 28 wide,
    // spans -8.5 to 19.5.
    trigger->SetSize({size.x * 2, 1});
    // As a trigger it reports what enters it without stopping it; a solid collider here would hold
    // the bubbles up.
    trigger->SetTrigger(true);
}

// Works in two stages. The layout is filled first because LauncherPrefab::Create takes it to build
// the objects; the gun and bullet fields are tuned afterwards on the finished components. Each
// reading passes the present value as its fallback: with no "gun.dotCount" in the settings,
// dotCount is simply assigned to itself.
void BuildLauncher(MainGameParts& parts, engine::Scene& scene, const SceneSettings& s) {
    LauncherPrefab::Layout layout;
    layout.position = s.Vec2("gun.position", layout.position);
    layout.swapCentre = s.Vec2("gun.gunCenter", layout.swapCentre);
    layout.baseOffset = s.Vec2("gun.baseOffset", layout.baseOffset);
    layout.counterOffset = s.Vec2("gun.counterOffset", layout.counterOffset);
    layout.counterFontSize = s.Int("gun.counterFontSize", layout.counterFontSize);
    layout.counterBadgeSprite = s.String("gun.counterBadgeSprite", layout.counterBadgeSprite);
    layout.counterBadgeSize = s.Vec2("gun.counterBadgeSize", layout.counterBadgeSize);
    layout.counterBadgeColor = s.Color("gun.counterBadgeColor", layout.counterBadgeColor);
    layout.previewTraySprite = s.String("gun.previewTraySprite", layout.previewTraySprite);
    layout.previewTraySize = s.Vec2("gun.previewTraySize", layout.previewTraySize);
    layout.previewTrayColor = s.Color("gun.previewTrayColor", layout.previewTrayColor);
    LauncherPrefab::Parts launcher = LauncherPrefab::Create(&scene, layout);
    GunController* gun = launcher.gun;
    gun->cam = parts.camera;
    gun->dotCount = s.Int("gun.dotCount", gun->dotCount);
    gun->dotDistance = s.Float("gun.dotDistance", gun->dotDistance);
    gun->dotSpeed = s.Float("gun.dotSpeed", gun->dotSpeed);
    // The key and the field are spelled differently: the settings must say "gun.maxAngle",
    // whatever the member is called.
    gun->maxAnlge = s.Float("gun.maxAngle", gun->maxAnlge);
    gun->gunUIPosOffset = s.Vec2("gun.gunUIPosOffset", gun->gunUIPosOffset);
    gun->colorTextNormal = s.Color("gun.colorTextNormal", gun->colorTextNormal);
    gun->colorTextWarning = s.Color("gun.colorTextWarning", gun->colorTextWarning);
    Bullet* bullet = launcher.bullet;
    bullet->listBulletDatas = BoosterPrefab::BulletDatas();
    bullet->speed = s.Float("bullet.speed", bullet->speed);
    // Here the key has the same spelling as the field, so the settings must use
    // "bullet.bunlletForce" letter for letter or the fallback applies.
    bullet->bunlletForce = s.Float("bullet.bunlletForce", bullet->bunlletForce);
    bullet->gForce = s.Float("bullet.gForce", bullet->gForce);
    bullet->unit = s.Float("bullet.unit", bullet->unit);
    parts.registry->gunController = gun;
    parts.registry->bullet = bullet;
    parts.cameraController->tfGun = &launcher.launcher->transform();
    // Stored for the helpers that come later: BuildInterface looks for the keyboard aim on the
    // launcher object, and the tutorial builder takes the gun and the bullet preview from it.
    parts.launcher = launcher;
}

// Runs after BuildCamera and BuildLauncher, because the top bar takes the camera and the pause key
// is hooked onto the launcher's keyboard component. The popups and the in-game controller it
// stores are needed by AddAutoplay.
void BuildInterface(MainGameParts& parts, const SceneSettings& s) {
    parts.top = MainGameUi::BuildTopBar(s, parts.camera);
    parts.top->bubbleManager = &Catalogue();
    const MainGamePopups::Built popups = MainGamePopups::Build(s);
    parts.popups = popups.popups;
    parts.game = popups.game;
    parts.game->catalogue = &Catalogue();
    // Escape or a pad's Start pauses the level like the pause button.
    if (auto* keys = parts.launcher.launcher->GetComponent<KeyboardAim>()) {
        // The pointer is copied into a local so the lambda can hold it by value. The parts record
        // lives on the stack of Build and is gone by the time a key is pressed, so capturing it by
        // reference would leave the handler dangling.
        UIPopupController* popups = parts.popups;
        keys->onBack = [popups] { popups->PauseIfPlaying(); };
    }
}

// Adds up to four components on one object, each under its own condition, so they can be combined:
// with the turn report and recording both on, the object carries an observer and a recorder. Needs
// the popups and the in-game controller from BuildInterface.
void AddAutoplay(MainGameParts& parts) {
    // Taken once and kept in a local, since the answer is needed in several of the tests below.
    const std::optional<autoplay::Replay> replay = autoplay::ReplaySession::TakePlayback();
    const bool recording = autoplay::ReplaySession::IsRecording();
    // A bot or a replay has to go on when the window loses focus, as it would otherwise stand
    // still in the pause popup. Recording alone does not change this, because a person is playing
    // then.
    if (autoplay::Bot::IsAttached() || replay) parts.popups->pauseWhenUnfocused = false;
    // In an ordinary game none of the four applies, and no object is created at all.
    if (!autoplay::Bot::IsAttached() && !autoplay::TurnReport::Enabled() && !replay && !recording) return;
    engine::Object* autoplayObj = engine::Object::Create("Autoplay");
    if (autoplay::TurnReport::Enabled()) {
        auto* observer = autoplayObj->AddComponent<autoplay::TurnObserver>();
        UIInGameController* game = parts.game;
        // The observer gets functions, not values, so it sees the state of the level at the moment
        // it asks. The game pointer is captured by value because parts does not outlive the build.
        observer->levelEnded = [game] { return game->Ended(); };
        observer->levelWon = [game] { return game->Won(); };
        observer->levelError = [game] { return game->Error(); };
        observer->levelUnfinished = [] { return autoplay::ReplaySession::RanOut(); };
        // Unlike the functions above, this is read once, while the scene is being built.
        observer->level = hexpop::PlayerData::CurrentLevel();
    }
    if (autoplay::Bot::IsAttached()) autoplayObj->AddComponent<autoplay::Bot>();
    // The replay is a const local that ends with this function, so its actions are copied into the
    // player.
    if (replay) autoplayObj->AddComponent<autoplay::ReplayPlayer>()->actions = replay->actions;
    if (recording) autoplayObj->AddComponent<autoplay::ActionRecorder>();
}

}  // namespace

// Takes effect at the next build; a board that already exists keeps the source it was given.
// Passing an empty function removes the override for scenes built afterwards.
void MainGameScene::SetLevelSource(LevelSource source) { LevelSourceOverride() = std::move(source); }

// The layers are defined here, once, and not in Build, because they belong to the whole program.
// It has to run before a level scene is built, since the builders look layers up by name.
void MainGameScene::Register() {
    DefineLayers();
    engine::SceneManager::Register(GameManager::SCENE_MAINSCENE, [](engine::Scene& scene) { Build(scene); });
}

// The loaded settings are a temporary that lasts until the inner Build returns, so nothing made
// there may keep a reference to them.
void MainGameScene::Build(engine::Scene& scene) { Build(scene, SceneSettings::Load("Scenes/MainGame")); }

// The order below is also a chain of dependencies: the camera writes to the registry, the walls to
// the camera controller, the floor to the scroller, and the interface reads the launcher. Moving a
// step ahead of the one that fills its pointer would dereference null.
void MainGameScene::Build(engine::Scene& scene, const SceneSettings& settings) {
    PersistentServices::Ensure();
    MainGameParts parts;
    // Creation order is the order of Awake: the registry first, then what registers in it.
    BuildRegistryAndPools(parts);
    BuildCamera(parts, settings);
    BuildThemeAndWalls(parts, settings);
    BuildBoard(parts, settings);
    BuildFloor(parts, settings);
    BuildLauncher(parts, scene, settings);
    BuildInterface(parts, settings);
    MainGameEffects::Build(parts, settings);
    MainGameLinks::Connect(parts);
    MainGameCharacters::Build(parts, settings);
    // The chapter dresses the main character too.
    if (parts.mainCharacter) parts.theme->charCtr = parts.mainCharacter->skeletonAnimation;
    // The booster hint points at the helper only while its booster can be used.
    BoosterAdsController* bar = parts.boosterBar;
    // The bar may be missing, in which case the answer is false. The question is put to the bar at
    // every call, so the hint follows its current state.
    parts.popups->boosterBarReady = [bar] { return bar && bar->CanUseBooster(); };
    // Comes last because it changes a setting on the popups and captures the in-game controller,
    // both made by BuildInterface.
    AddAutoplay(parts);
}

}  // namespace hexpop
