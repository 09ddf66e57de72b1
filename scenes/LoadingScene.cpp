/*
 * Builds the "Loading" scene and the LoadingManager overlay, which lives in the persistent scene
 * and holds three hidden screens: first start, menu and level. EnsureLoadingManager creates the
 * canvas and the manager, then lets one builder per screen add its elements and store the pointers
 * in the manager. It runs from this scene's Build, or through the callback set by
 * UseForEveryChange when a run starts elsewhere. If a manager already exists, nothing is built.
 */
#include "scenes/LoadingScene.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "presentation/LoadingManager.h"
#include "scenes/PersistentServices.h"
#include "scenes/SceneSettings.h"
#include "scenes/UiKit.h"
#include "ui/UILightRepeat.h"
#include "ui/UILoadingController.h"

namespace hexpop {
namespace {

using engine::Vector2;

// A full-screen screen of the overlay: hidden, fading as one group, taking every press.
engine::CanvasGroup* Screen(const std::string& name, engine::Transform* parent, const SceneSettings& s,
                            const std::string& key) {
    engine::RectTransform* rt = UiKit::Element(name, parent);
    rt->Stretch();
    auto* group = rt->gameObject().AddComponent<engine::CanvasGroup>();
    // The image fills the whole screen, so it is both the background and the surface that catches
    // the presses.
    auto* backing = rt->gameObject().AddComponent<engine::Image>();
    backing->SetSprite(engine::SpriteLibrary::Find(s.String(key + ".background", "Sprites/Home/loading_bg")));
    backing->SetColor(s.Color(key + ".color", {1, 1, 1, 1}));
    // Switched off before it has any children; the builders go on adding elements to the inactive
    // screen through the returned group.
    rt->gameObject().SetActive(false);
    return group;
}

void BuildFirstScreen(LoadingManager& manager, engine::Transform* overlay, const SceneSettings& s) {
    engine::CanvasGroup* first = Screen("FirstLoading", overlay, s, "first");
    UiKit::Picture("Logo", &first->transform(), s.String("first.logo", "Sprites/Home/logo"),
                   s.Vec2("first.logoPosition", {0, 180}), s.Vec2("first.logoSize", {600, 400}));
    engine::Text* text = UiKit::Label("LoadingText", &first->transform(), s.String("first.text", "Loading..."),
                                      s.Int("first.fontSize", 44), s.Color("first.textColor", {1, 1, 1, 1}),
                                      s.Vec2("first.textPosition", {0, -300}), {600, 80});
    // The glint works on the text's opacity between 1 and 0.35 by default, so the words never
    // vanish completely.
    auto* glint = text->gameObject().AddComponent<UILightRepeat>();
    glint->text = text;
    glint->duration = s.Float("first.glint.duration", 0.6f);
    glint->waitDelay = s.Float("first.glint.waitDelay", 0.2f);
    glint->fromAlpha = 1;
    glint->toAlpha = s.Float("first.glint.toAlpha", 0.35f);
    manager.rtCanvasFirstLoading = first;
}

void BuildMenuScreen(LoadingManager& manager, engine::Transform* overlay, const SceneSettings& s) {
    engine::CanvasGroup* menu = Screen("MenuLoading", overlay, s, "menu");
    const std::vector<std::string> bubbles =
        s.Strings("menu.bubbles", {"Sprites/Bubbles/bubble_red", "Sprites/Bubbles/bubble_yellow",
                                   "Sprites/Bubbles/bubble_blue"});
    // Distance between the centres of neighbouring bubbles, not the gap between their edges: at
    // 120 with bubbles 96 wide, 24 stays free.
    const float spacing = s.Float("menu.bubbleSpacing", 120);
    // Height of a hop above the bubble's own resting place. From 0 a bubble rises to 40 in 0.35
    // seconds and returns. Each starts 0.12 seconds after the one before it, so the third waits
    // 0.24 seconds.
    const float hop = s.Float("menu.bubbleHop", 40);
    const Vector2 size = s.Vec2("menu.bubbleSize", {96, 96});
    for (size_t i = 0; i < bubbles.size(); ++i) {
        // Centres the row for any number of bubbles. Three at a spacing of 120 stand at -120, 0
        // and 120; two stand at -60 and 60. With an empty list the loop body never runs, so size()
        // - 1 is not evaluated for zero.
        const float x = (static_cast<float>(i) - static_cast<float>(bubbles.size() - 1) * 0.5f) * spacing;
        engine::Image* bubble = UiKit::Picture("LoadingBubble" + std::to_string(i), &menu->transform(), bubbles[i],
                                               {x, s.Float("menu.bubbleY", 0)}, size);
        // One after another, the bubbles hop for as long as the screen shows.
        engine::Tweens::LocalMoveY(bubble->transform(), bubble->transform().localPosition().y + hop, 0.35f)
            ->SetEase(engine::Ease::OutQuad)
            ->SetLoops(-1, engine::LoopType::Yoyo)
            ->SetDelay(0.12f * static_cast<float>(i))
            ->SetUpdate(true);
        // Stored in the order of the settings, which is also left to right on the screen.
        manager.loadingAnim.push_back(bubble);
    }
    // The label starts at "0%", and the manager keeps the pointer so that it can change the text
    // later.
    manager.loadprogress = UiKit::Label("Progress", &menu->transform(), "0%", s.Int("menu.fontSize", 40),
                                        s.Color("menu.textColor", {1, 1, 1, 1}),
                                        s.Vec2("menu.progressPosition", {0, -140}), {300, 70});
    manager.rtCanvas = menu;
}

void BuildLevelScreen(LoadingManager& manager, engine::Transform* overlay, const SceneSettings& s) {
    engine::CanvasGroup* level = Screen("LevelLoading", overlay, s, "level");
    // Created before the mode sprites are loaded; its sprite is set below, once the list is
    // filled.
    manager.loadingMode = UiKit::Picture("Mode", &level->transform(), "", s.Vec2("level.modePosition", {0, 60}),
                                         s.Vec2("level.modeSize", {260, 260}));
    for (const std::string& sprite :
         s.Strings("level.modeSprites", {"Sprites/Goals/free_buddies", "Sprites/Goals/help_ghost",
                                         "Sprites/Goals/clear_bubbles"})) {
        // The order of the settings is kept, so an index into modeSprs means the same place in
        // "level.modeSprites".
        manager.modeSprs.push_back(engine::SpriteLibrary::Load(sprite));
    }
    // The first listed mode is the starting picture. The check is needed because front() on an
    // empty vector is undefined; an empty list gives no sprite instead.
    manager.loadingMode->SetSprite(manager.modeSprs.empty() ? nullptr : manager.modeSprs.front());
    UiKit::Label("LevelLoadingText", &level->transform(), s.String("level.text", "Loading..."),
                 s.Int("level.fontSize", 40), s.Color("level.textColor", {1, 1, 1, 1}),
                 s.Vec2("level.textPosition", {0, -160}), {600, 70});
    manager.rtCanvasInGame = level;
}

void Build(engine::Scene&) {
    const SceneSettings s = SceneSettings::Load("Scenes/Loading");
    // The current value is its own fallback, so settings without "policyUrl" leave it unchanged.
    GameDefine::POLICY_URL = s.String("policyUrl", GameDefine::POLICY_URL);
    PersistentServices::Ensure();
    // Passes on the settings just read, so the file is not loaded a second time. The manager has
    // to be there before UILoadingController is created below.
    LoadingScene::EnsureLoadingManager(s);

    engine::Object* camObj = engine::Object::Create("LoadingCamera");
    camObj->SetTag("MainCamera");
    camObj->transform().SetLocalPosition({0, 0, -10});
    auto* camera = camObj->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(6.4f);
    camera->SetBackgroundColor(s.Color("cameraBackground", {0.2f, 0.5f, 0.85f, 1}));
    engine::Object::Create("UILoadingController")->AddComponent<UILoadingController>();
}

}  // namespace

// For callers that have no settings at hand, such as the callback in UseForEveryChange.
void LoadingScene::EnsureLoadingManager() { EnsureLoadingManager(SceneSettings::Load("Scenes/Loading")); }

void LoadingScene::EnsureLoadingManager(const SceneSettings& s) {
    // Lets the scene's Build and the callback both call this in any order without creating a
    // second overlay.
    if (LoadingManager::Instance) return;
    engine::EventSystem::Install();
    // In the persistent scene the overlay outlives the scene being replaced, which it must do to
    // cover the change from one to the next.
    engine::Object* root = engine::Object::Create("LoadingManager", &engine::SceneManager::PersistentScene());
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetReferenceResolution(UiKit::kReference);
    canvas->SetMatchWidthOrHeight(s.Float("canvasMatch", 0.5f));
    canvas->SetSortingOrder(s.Int("sortingOrder", 1000));  // above every screen of every scene
    auto* manager = root->AddComponent<LoadingManager>();
    // The manager gets the whole object here, not the Canvas component.
    manager->canvas = root;
    manager->minLoadingTime = s.Float("minLoadingTime", 1.0f);
    manager->fadeInTime = s.Float("fadeInTime", 1.0f);
    manager->fadeOutTime = s.Float("fadeOutTime", 0.25f);
    manager->fakeProgressStep = s.Float("fakeProgressStep", 0.02f);
    // The manager is passed by reference because each builder writes its screen's group into a
    // different field: rtCanvasFirstLoading, rtCanvas and rtCanvasInGame.
    BuildFirstScreen(*manager, &root->transform(), s);
    BuildMenuScreen(*manager, &root->transform(), s);
    BuildLevelScreen(*manager, &root->transform(), s);
}

void LoadingScene::Register() { engine::SceneManager::Register(GameManager::SCENE_LOADING, Build); }

void LoadingScene::UseForEveryChange() {
    // Only stores the callback. Nothing is loaded or built until it is called, and then the check
    // on Instance still applies.
    LoadingManager::create = [] { EnsureLoadingManager(); };
}

}  // namespace hexpop
