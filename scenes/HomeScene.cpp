/*
 * Builds the title scene from the "Scenes/Home" settings: camera, two-part backdrop, cat, then the
 * canvas with logo and play button. Register hands Build to the SceneManager under the home
 * scene's name. The persistent services and the sound manager are ensured before any object is
 * made. UIHomeController is created last, because it receives pointers to the objects built before
 * it along with the sizes they were built from.
 */
#include "scenes/HomeScene.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "presentation/SoundManager.h"
#include "scenes/PersistentServices.h"
#include "scenes/SceneSettings.h"
#include "scenes/UiKit.h"
#include "ui/SafeAreaCanvas.h"
#include "ui/UIHomeController.h"
#include "ui/UILightRepeat.h"

namespace hexpop {
namespace {

// The y value is the local height under the parent. The transform is returned so that Build can
// hand both pieces to the controller.
engine::Transform* Backdrop(const std::string& name, engine::Transform* parent, const std::string& sprite, float y,
                            int order) {
    engine::Object* o = engine::Object::Create(name, parent);
    o->transform().SetLocalPosition({0, y, 0});
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::SpriteLibrary::Load(sprite));
    r->SetSortingOrder(order);
    return &o->transform();
}

}  // namespace

void HomeScene::Register() { engine::SceneManager::Register(GameManager::SCENE_HOME, Build); }

void HomeScene::Build(engine::Scene&) {
    const SceneSettings s = SceneSettings::Load("Scenes/Home");
    PersistentServices::Ensure();
    PersistentServices::EnsureSoundManager();

    // The camera is a child of this holder, and the controller gets both. Moving the holder
    // carries the camera along while its local offset of -10 in depth stays as it is. The
    // "MainCamera" tag sits on the child that has the Camera component, not on the holder of that
    // name.
    engine::Object* holder = engine::Object::Create("MainCamera");
    engine::Object* camObj = engine::Object::Create("HomeCamera", &holder->transform());
    camObj->SetTag("MainCamera");
    camObj->transform().SetLocalPosition({0, 0, -10});
    auto* camera = camObj->AddComponent<engine::Camera>();
    // The orthographic size is half the visible height: 6.4 shows 12.8 units, exactly the default
    // height of the ground picture.
    camera->SetOrthographicSize(s.Float("camera.orthographicSize", 6.4f));
    camera->SetBackgroundColor(s.Color("camera.background", {0.45f, 0.75f, 0.98f, 1}));

    // The ground fills the first screen; the sky above it is where the glide begins.
    const float bottomHeight = s.Float("background.bottomHeight", 12.8f);
    const float topHeight = s.Float("background.topHeight", 10.08f);
    engine::Object* background = engine::Object::Create("Background");
    engine::Transform* bottom =
        Backdrop("BottomBG", &background->transform(), s.String("background.bottom", "Sprites/Home/home_ground"), 0, -20);
    // The sky's centre lies half of each height above the ground's centre, so their edges meet.
    // With the defaults that is 6.4 + 5.04 = 11.44, and the sky's lower edge is at 11.44 - 5.04 =
    // 6.4, the ground's upper edge. Order -21 against -20 lets the ground cover the sky where they
    // touch.
    engine::Transform* top = Backdrop("TopBG", &background->transform(), s.String("background.top", "Sprites/Home/home_sky"),
                                      bottomHeight * 0.5f + topHeight * 0.5f, -21);

    // As a child of the background the cat keeps its place in the picture if the background moves,
    // and "cat.position" is relative to it.
    engine::Object* catObj = engine::Object::Create("HomeCat", &background->transform());
    catObj->transform().SetLocalPosition(s.Vec3("cat.position", {-1.6f, -4.3f, -0.5f}));
    const float catScale = s.Float("cat.scale", 0.9f);
    catObj->transform().SetLocalScale({catScale, catScale, 1});
    auto* cat = catObj->AddComponent<engine::SkeletonAnimation>();
    cat->Load(s.String("cat.animation", "Animations/Characters/cat"));
    cat->SetSortingOrder(5);
    // Played once, without looping.
    cat->SetAnimation(0, s.String("cat.startAnimation", "Start"), false);

    engine::Canvas* canvas = UiKit::OverlayCanvas("HomeCanvas", s.Int("ui.sortingOrder", 10));
    // A match of 0.5 gives width and height equal weight when the canvas scales to the screen.
    canvas->SetMatchWidthOrHeight(s.Float("ui.match", 0.5f));
    // Logo and play button hang under this element and not directly under the canvas, so they
    // follow whatever area SafeAreaCanvas gives it.
    engine::RectTransform* safe = UiKit::Element("SafeArea", &canvas->transform());
    safe->Stretch();
    auto* safeArea = safe->gameObject().AddComponent<SafeAreaCanvas>();
    safeArea->rectTransform = safe;

    engine::Image* logo = UiKit::Picture("Logo", &safe->transform(), s.String("ui.logo.sprite", "Sprites/Home/logo"),
                                         UiKit::Position(s, "ui.logo", {0, 330}), UiKit::Size(s, "ui.logo", {1200, 800}));
    // The title is a child of the logo, so scaling the logo scales the words too.
    UiKit::Label("Title", &logo->transform(), s.String("ui.logo.title", "Hexpop"), s.Int("ui.logo.fontSize", 210),
                 s.Color("ui.logo.titleColor", {1, 0.96f, 0.8f, 1}), s.Vec2("ui.logo.titlePosition", {0, -40}),
                 {1100, 300});

    engine::Button* play = UiKit::PictureButton(
        "PlayButton", &safe->transform(), s.String("ui.play.sprite", "Sprites/Home/play_button"),
        UiKit::Position(s, "ui.play", {0, -300}), UiKit::Size(s, "ui.play", {360, 150}), s.String("ui.play.caption", "Play"),
        s.Int("ui.play.fontSize", 64));
    // PictureButton returns only the button, so its caption is searched for among the children.
    // Without a text there, the button simply gets no glint.
    if (auto* caption = play->gameObject().GetComponentInChildren<engine::Text>()) {
        auto* glint = caption->gameObject().AddComponent<UILightRepeat>();
        glint->text = caption;
        glint->duration = s.Float("ui.play.glint.duration", 0.7f);
        glint->waitDelay = s.Float("ui.play.glint.waitDelay", 0.8f);
        glint->delayStart = s.Float("ui.play.glint.delayStart", 4.5f);
        glint->fromAlpha = 1;
        glint->toAlpha = s.Float("ui.play.glint.toAlpha", 0.55f);
    }

    auto* home = engine::Object::Create("UIHomeController")->AddComponent<UIHomeController>();
    home->cam = camera;
    home->mainCam = &holder->transform();
    home->backgroundObj = &background->transform();
    home->bottomBG = bottom;
    home->topBG = top;
    home->bgHeight = topHeight;
    home->bottomBgHeight = bottomHeight;
    home->logo = &logo->transform();
    // Only handed over here, not applied. At 0.475 the default logo of 1200 by 800 would measure
    // 570 by 380.
    home->logoScale = s.Float("ui.logo.scale", 0.475f);
    home->playBtn = play;
    home->catFlyAnim = cat;
    // Reads the same key as the camera above. The two fallbacks must stay equal, or without that
    // setting the controller would reckon with another view height than the camera shows.
    home->baseHalfHeight = s.Float("camera.orthographicSize", 6.4f);
    home->homeWidth = s.Float("camera.width", 7.2f);
}

}  // namespace hexpop
