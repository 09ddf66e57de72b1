/*
 * Assembles the level map as a tree of objects and wires its components together. Build makes the
 * camera with its scroller, the scroll roots, and a spawner that hangs under the camera and
 * receives button, chapter and effect templates made in the template scene. The avatar, clouds,
 * sky and click checker follow, and the popup layer comes last. The spawner is the hub: the
 * scroller and the click checker hold a pointer to it, and the popup layer exchanges callbacks
 * with it through its links.
 */
#include "scenes/SelectLevelScene.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Fonts.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/PlayerData.h"
#include "levelmap/ButtonClickChecker.h"
#include "levelmap/LevelSelectButton.h"
#include "levelmap/LevelSelectButtonSpawner.h"
#include "levelmap/LevelSelectChapter.h"
#include "levelmap/LevelSelectController.h"
#include "levelmap/MapCloudEffect.h"
#include "levelmap/ScrollSkyTranform.h"
#include "presentation/LoadingManager.h"
#include "presentation/SoundManager.h"
#include "scenes/PersistentServices.h"
#include "scenes/SceneSettings.h"
#include "scenes/SelectLevelUi.h"

namespace hexpop {
namespace {

// Drawing order on the map, back to front (chapters sit far behind, by chapter number).
constexpr int kOrderSky = -100;
// The gaps leave room for the parts of one item. A button uses 10 to 13 for its picture, number,
// stars and crown, the avatar has 20, the glow effects use 25 and 26, and the three cloud rows use
// 30 to 32.
constexpr int kOrderButton = 10;
constexpr int kOrderAvatar = 20;
constexpr int kOrderClouds = 30;

// The position is local to the parent. The avatar is the one caller that passes a null parent.
engine::SpriteRenderer* Sprite(const std::string& name, const std::string& sprite, engine::Transform* parent,
                               engine::Vector3 position, int order) {
    engine::Object* o = engine::Object::Create(name, parent);
    o->transform().SetLocalPosition(position);
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::SpriteLibrary::Load(sprite));
    r->SetSortingOrder(order);
    return r;
}

// Puts the object into the template scene instead of the map scene being built; the spawner then
// gets a pointer to it.
engine::Object* TemplateRoot(const std::string& name) {
    engine::Object* root = engine::Object::Create(name, &engine::SceneManager::TemplateScene());
    return root;
}

// Builds the pattern of a level button and stores its child renderers in the fields of
// LevelSelectButton, so that the component can change picture, number, stars and crown without
// searching for them. It starts with the locked picture of mode 1.
engine::Object* MakeButtonTemplate(const SceneSettings& s) {
    engine::Object* root = TemplateRoot("LevelSelectButton");
    root->SetTag(GameDefine::TAG_SELECT_BUTTON);
    auto* button = root->AddComponent<LevelSelectButton>();
    button->radius = s.Float("button.radius", 0.8f);
    // The position in this list is the index into the three sprite arrays, so reordering it
    // changes which picture a state shows. Index 2, for example, loads button_mode1_won3,
    // button_mode2_won3 and button_mode3_won3.
    static const char* kStates[4] = {"locked", "won", "won3", "next"};
    for (int state = 0; state < 4; ++state) {
        const std::string suffix = std::string("_") + kStates[state];
        button->btnSprites_mode1[static_cast<size_t>(state)] = engine::SpriteLibrary::Load("Sprites/Map/button_mode1" + suffix);
        button->btnSprites_mode2[static_cast<size_t>(state)] = engine::SpriteLibrary::Load("Sprites/Map/button_mode2" + suffix);
        button->btnSprites_mode3[static_cast<size_t>(state)] = engine::SpriteLibrary::Load("Sprites/Map/button_mode3" + suffix);
    }
    button->sprButton = Sprite("Button", "Sprites/Map/button_mode1_locked", &root->transform(), {0, 0, 0}, kOrderButton);

    engine::Object* number = engine::Object::Create("Number", &root->transform());
    // The default z values of number, stars and crown go from -0.01 to -0.03, each a little nearer
    // to the camera at z -10, in step with their sorting orders.
    number->transform().SetLocalPosition(s.Vec3("button.numberOffset", {0, -0.04f, -0.01f}));
    auto* text = number->AddComponent<engine::TextRenderer>();
    text->SetFont(engine::Fonts::kDefaultBold);
    button->numberFontSize = s.Int("button.numberFontSize", 56);
    text->SetFontSize(button->numberFontSize);
    text->SetColor(s.Color("button.numberColor", {1, 1, 1, 1}));
    text->SetSortingOrder(kOrderButton + 1);
    button->levelNumber = text;

    // The three stars share this parent, so switching it off hides them together.
    engine::Object* stars = engine::Object::Create("Stars", &root->transform());
    button->starObj = stars;
    const float starScale = s.Float("button.starScale", 0.7f);
    const engine::Vector3 starPlaces[3] = {s.Vec3("button.star1", {-0.58f, 0.72f, -0.02f}),
                                           s.Vec3("button.star2", {0, 0.9f, -0.02f}),
                                           s.Vec3("button.star3", {0.58f, 0.72f, -0.02f})};
    for (int k = 0; k < 3; ++k) {
        engine::SpriteRenderer* star =
            Sprite("Star" + std::to_string(k + 1), "Sprites/Map/map_star", &stars->transform(), starPlaces[k], kOrderButton + 2);
        star->transform().SetLocalScale({starScale, starScale, 1});
        button->sprStars[static_cast<size_t>(k)] = star;
    }
    engine::SpriteRenderer* crown =
        Sprite("Crown", "Sprites/Map/map_crown", &root->transform(), s.Vec3("button.crown", {0, 1.45f, -0.03f}), kOrderButton + 3);
    const float crownScale = s.Float("button.crownScale", 0.75f);
    crown->transform().SetLocalScale({crownScale, crownScale, 1});
    button->crownObj = &crown->gameObject();
    return root;
}

// Chapter template t: its pieces stacked upwards, piece 0 centred on the origin.
engine::Object* MakeChapterTemplate(int t) {
    // The template index counts from 0 while the object and art names count from 1: t = 0 gives
    // "Chapter1" and art such as chapter_1_0.
    engine::Object* root = TemplateRoot("Chapter" + std::to_string(t + 1));
    auto* chapter = root->AddComponent<LevelSelectChapter>();
    chapter->chapterTemplateIndex = t;
    // y is moved by half a height before a piece is placed and by half a height after it, so
    // neighbours touch whatever their sizes. Pieces 10, 8 and 6 high get their centres at 0, 9 and
    // 16.
    float y = 0;
    // The number of pieces is not stored anywhere: the loop counts up until no sprite of the next
    // number is found. The art must therefore be numbered from 0 without gaps, or the pieces above
    // the gap are left out.
    for (int i = 0;; ++i) {
        const std::string name = "Sprites/Map/Chapters/chapter_" + std::to_string(t + 1) + "_" + std::to_string(i);
        engine::SpritePtr sprite = engine::SpriteLibrary::Find(name);
        if (!sprite && i > 0) break;
        if (!sprite) sprite = engine::SpriteLibrary::Load(name);  // logs the missing art once
        // The piece is made at the origin first, because its height can be read only once the
        // renderer has its sprite.
        engine::SpriteRenderer* piece = Sprite("Piece" + std::to_string(i), name, &root->transform(), {0, 0, 1}, 0);
        const float height = piece->size().y;
        if (i > 0) y += height * 0.5f;
        piece->transform().SetLocalPosition({0, y, 1});
        y += height * 0.5f;
        chapter->spriteRenderers.push_back(piece);
        // Reached without a sprite only for piece 0, when Load gave nothing either; the chapter
        // then consists of this single piece.
        if (!sprite) break;
    }
    return root;
}

// An empty art name gives a glow alone, as the star and unlock effects use it. The crown effect
// names a sprite, which is drawn one order above its glow.
engine::Object* MakeGlowTemplate(const std::string& name, const std::string& sprite, float scale, engine::Color color) {
    engine::Object* root = TemplateRoot(name);
    engine::SpriteRenderer* glow = Sprite("Glow", "Sprites/Effects/particle_glow", &root->transform(), {0, 0, -0.1f}, kOrderAvatar + 5);
    glow->transform().SetLocalScale({scale, scale, 1});
    glow->SetColor(color);
    if (!sprite.empty()) Sprite("Art", sprite, &root->transform(), {0, 0, -0.2f}, kOrderAvatar + 6);
    return root;
}

// A bank of clouds over the width of the map, in columns at the given x; the effect that
// parts a bank uses the same layout split in two halves, so the two look alike.
std::vector<engine::SpriteRenderer*> CloudBank(engine::Transform* parent, std::initializer_list<float> columns, int order) {
    // Rows lie 2.2 apart at y 1.8, 4.0 and 6.2, and the middle one is shifted 0.6 to the left so
    // that the columns do not line up. The sprite number is (row + column) % 3 + 1: four columns
    // give 1, 2, 3, 1 in row 0 and 2, 3, 1, 2 in row 1, so clouds directly above each other
    // differ.
    std::vector<engine::SpriteRenderer*> clouds;
    for (int row = 0; row < 3; ++row) {
        int col = 0;
        for (float x : columns) {
            const std::string sprite = "Sprites/Map/map_cloud_" + std::to_string((row + col++) % 3 + 1);
            const float shift = row % 2 ? -0.6f : 0.0f;
            clouds.push_back(Sprite("Cloud", sprite, parent,
                                    {x + shift, 1.8f + 2.2f * static_cast<float>(row), -0.1f * static_cast<float>(row)},
                                    order + row));
        }
    }
    return clouds;
}

// Makes the clouds twice: a still bank of four columns, and a parting bank whose left and right
// pairs of columns hang under separate objects, so that each half can move as one.
void BuildClouds(LevelSelectButtonSpawner& spawner, const SceneSettings& s) {
    engine::Object* bank = engine::Object::Create("ChapterClouds");
    CloudBank(&bank->transform(), {-4.2f, -1.2f, 1.2f, 4.2f}, kOrderClouds);
    spawner.chapterClouds = bank;

    engine::Object* parting = engine::Object::Create("EffectClouds");
    auto* effect = parting->AddComponent<MapCloudEffect>();
    effect->time = s.Float("clouds.effectTime", 1.0f);
    engine::Object* left = engine::Object::Create("CloudLeft", &parting->transform());
    engine::Object* right = engine::Object::Create("CloudRight", &parting->transform());
    effect->cloudLeft = &left->transform();
    effect->cloudRight = &right->transform();
    // Each half gives six clouds, three rows of two, so the effect's flat list ends up with
    // twelve.
    for (engine::SpriteRenderer* c : CloudBank(&left->transform(), {-4.2f, -1.2f}, kOrderClouds)) effect->clouds.push_back(c);
    for (engine::SpriteRenderer* c : CloudBank(&right->transform(), {1.2f, 4.2f}, kOrderClouds)) effect->clouds.push_back(c);
    // Inactive at first, otherwise both banks would be drawn over each other from the start.
    parting->SetActive(false);
    spawner.effectClouds = effect;
}

// The sky is a child of the camera, so scrolling the map does not carry it off the screen. Its
// local z of 10 puts it at world z 0 with the default camera at z -10.
void BuildSky(engine::Transform& camera, const SceneSettings& s) {
    engine::Object* sky = engine::Object::Create("Sky", &camera);
    sky->transform().SetLocalPosition({0, 0, 10});
    auto* scroll = sky->AddComponent<ScrollSkyTranform>();
    scroll->speed = s.Vec2("sky.speed", {0.35f, 0});
    scroll->direction = s.Vec2("sky.direction", {-1, 0});
    scroll->isLooping = true;
    const float alpha = s.Float("sky.alpha", 0.45f);
    const float ys[3] = {6.5f, -1.5f, 3.0f};
    for (int i = 0; i < 3; ++i) {
        // The clouds start at x -4, 4 and 12. With the default direction to the left, the third
        // one drifts in from the right.
        engine::SpriteRenderer* part = Sprite("SkyCloud" + std::to_string(i + 1), "Sprites/Map/map_cloud_" + std::to_string(i + 1),
                                              &sky->transform(), {-4.0f + 8.0f * static_cast<float>(i), ys[i], 0}, kOrderSky);
        part->SetColor({1, 1, 1, alpha});
    }
}

}  // namespace

void SelectLevelScene::Register() {
    // The lambda picks the one-argument Build out of the two overloads. The settings are therefore
    // loaded when the scene is built, not when it is registered.
    engine::SceneManager::Register(GameManager::SCENE_SELECTMAP, [](engine::Scene& scene) { Build(scene); });
}

void SelectLevelScene::Build(engine::Scene& scene) { Build(scene, SceneSettings::Load("Scenes/SelectLevel")); }

void SelectLevelScene::LoadScene(const std::string& name, int mode) { LoadingManager::ChangeScene(name, mode); }

void SelectLevelScene::PlayLevel(int level, int mode) {
    // LoadScene carries only the scene name and the mode, so the level number has to be in
    // PlayerData before the change starts.
    PlayerData::SetCurrentLevel(level);
    LoadScene(GameManager::SCENE_MAINSCENE, mode);
}

void SelectLevelScene::Build(engine::Scene& scene, const SceneSettings& s) {
    PersistentServices::Ensure();

    // The camera first: its scroller's Start sets the limits before the spawner moves it.
    engine::Object* camObj = engine::Object::Create("MapCamera");
    camObj->SetTag("MainCamera");
    camObj->transform().SetPosition(s.Vec3("camera.position", {0, 0, -10}));
    auto* camera = camObj->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(s.Float("camera.orthographicSize", 10.0f));
    camera->SetBackgroundColor(s.Color("camera.background", {0.91f, 0.72f, 0.42f, 1}));
    auto* controller = camObj->AddComponent<LevelSelectController>();
    controller->mapCamera = camera;
    controller->panSpeed = s.Float("controller.panSpeed", 1.0f);
    controller->referenceDpi = s.Int("controller.referenceDpi", 200);
    // These three pass the component's own value as the fallback, so their defaults are kept in
    // one place, the component.
    controller->wheelStep = s.Float("controller.wheelStep", controller->wheelStep);
    controller->arrowSpeed = s.Float("controller.arrowSpeed", controller->arrowSpeed);
    controller->pageFraction = s.Float("controller.pageFraction", controller->pageFraction);

    // Chapters and buttons share this root, so a scale set here reaches both and keeps the buttons
    // on their places in the art.
    engine::Object* scrollArea = engine::Object::Create("ScrollArea");
    scrollArea->transform().SetLocalScale(s.Vec3("scrollArea.scale", {1, 1, 1}));
    engine::Object* chapters = engine::Object::Create("Chapters", &scrollArea->transform());
    engine::Object* buttons = engine::Object::Create("Buttons", &scrollArea->transform());

    // The spawner travels with the camera: it builds what is near the view.
    engine::Object* spawnerObj = engine::Object::Create("LevelSelectButtonSpawner", &camObj->transform());
    // This cancels the default camera's z of -10 and puts the spawner on the map plane at z 0. The
    // 10 is fixed, so another z in "camera.position" moves the spawner off that plane.
    spawnerObj->transform().SetLocalPosition({0, 0, 10});
    auto* spawner = spawnerObj->AddComponent<LevelSelectButtonSpawner>();
    spawner->database = LevelSelectDatabase::Load();
    spawner->modeDatas = LevelModeData::Load();
    spawner->mapCamera = camera;
    spawner->scrollAreaRoot = &scrollArea->transform();
    spawner->buttonsRoot = &buttons->transform();
    spawner->bgScrollRoot = &chapters->transform();
    spawner->areaOfEffect = s.Float("spawner.areaOfEffect", 14.0f);
    spawner->minUpdateRange = s.Float("spawner.minUpdateRange", 1.5f);
    spawner->buttonOffet = s.Vec2("spawner.buttonOffet", {0, 0});
    spawner->mapStartPos = s.Vec2("spawner.mapStartPos", {0, 0});
    spawner->avatarOffset = s.Vec3("spawner.avatarOffset", spawner->avatarOffset);
    // The chapter heights are settings of their own and are not taken from the stacks that
    // MakeChapterTemplate measures, so art of a different height needs new values here.
    spawner->chapterHeight_1 = s.Float("spawner.chapterHeight_1", 58.85f);
    spawner->chapterHeight_2 = s.Float("spawner.chapterHeight_2", 35.425f);
    spawner->chapterHeight_3 = s.Float("spawner.chapterHeight_3", 42.0f);
    spawner->cycleTints = s.Colors("spawner.cycleTints", {engine::Color::White()});
    spawner->buttonTemplate = MakeButtonTemplate(s);
    // The template's place in this list equals its chapterTemplateIndex.
    for (int t = 0; t < s.Int("spawner.chapterTemplates", 5); ++t) spawner->mapTemplates.push_back(MakeChapterTemplate(t));
    spawner->starEffect = MakeGlowTemplate("StarEffect", "", 1.2f, {1, 0.9f, 0.5f, 0.9f});
    spawner->crownEffect = MakeGlowTemplate("CrownEffect", "Sprites/Map/map_crown", 3.0f, {1, 0.85f, 0.4f, 0.9f});
    spawner->unlockLevelEffect = MakeGlowTemplate("UnlockLevelEffect", "", 2.4f, {1, 1, 1, 0.9f});
    // The mode is looked up when a level is chosen, not when the map is built.
    spawner->playLevel = [spawner](int level) { PlayLevel(level, spawner->GetGameMode(level)); };
    spawner->playSound = [](TypeAudio cue) {
        // The sound player is ensured only later, in BuildSelectLevelUi, so the instance is looked
        // up at each cue and the cue is dropped when there is none.
        if (SoundManager::Instance) SoundManager::Instance->PlaySound(cue);
    };
    controller->spawner = spawner;
    controller->isBlocked = [spawner] { return spawner->IsPopupOrAnimShowing(); };

    engine::SpriteRenderer* avatar = Sprite("Avatar", "Sprites/Map/map_avatar", nullptr, {0, 0, -1}, kOrderAvatar);
    avatar->transform().SetLocalScale(s.Vec3("avatar.scale", {1, 1, 1}));
    spawner->avatar = &avatar->transform();
    BuildClouds(*spawner, s);
    BuildSky(camObj->transform(), s);

    engine::Object* checkerObj = engine::Object::Create("ButtonClickChecker");
    auto* checker = checkerObj->AddComponent<ButtonClickChecker>();
    checker->spawner = spawner;
    // This key sits in the "controller" section although it sets a field of the click checker.
    checker->dragTolerance = s.Float("controller.tapTolerance", checker->dragTolerance);

    // Has to be set before the next call, which copies it into the popup controller. That call in
    // turn fills showPopupSelectLevel and isHaveAnyPopupOrAnimShow in the same links.
    spawner->links.avatarMoving = [spawner] { return spawner->avatarMoving; };
    BuildSelectLevelUi(scene, spawner->links);
}

}  // namespace hexpop
