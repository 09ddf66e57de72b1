/*
 * Builds the tutorial layer on a canvas of its own (a dimming mask, a help popup and a pointing
 * finger) and connects it to the level. Build makes the visible pieces first, hidden, then adds
 * the manager and gives it pointers to them. The level's classes and the tutorial's reach each
 * other through callbacks installed in Connect, which capture plain pointers by value. The camera,
 * board and launcher must be in the parts record beforehand; popups, booster bar and main
 * character may be null, and their links are then left out or do nothing.
 */
#include "scenes/MainGameTutorial.h"

#include "board/GameController.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpotlightOverlay.h"
#include "engine/ui/Text.h"
#include "scenes/MainGameParts.h"
#include "scenes/SceneSettings.h"
#include "shooter/BoosterCharacterController.h"
#include "shooter/BulletPreload.h"
#include "shooter/CharacterBaseController.h"
#include "shooter/GunController.h"
#include "shooter/SubCharacterController.h"
#include "ui/BoosterAdsController.h"
#include "ui/TutorialDataFile.h"
#include "ui/TutorialFinger.h"
#include "ui/TutorialManager.h"
#include "ui/UIPopupController.h"
#include "ui/UIPopupTutorial.h"

namespace hexpop {
namespace {

// Sizes below are in units of this screen. The popup's fallback width of 620, for example, leaves
// 50 units free on either side of the 720.
constexpr engine::Vector2 kReference{720, 1280};

// Holds the tutorials for levels that come from a custom source. It is empty until
// SetTutorialsForOtherLevels fills it, and it outlasts the scene.
std::vector<TutorialData>& OtherLevelTutorials() {
    static std::vector<TutorialData> tutorials;
    return tutorials;
}

engine::RectTransform* Element(const std::string& name, engine::Transform* parent) {
    return engine::Object::Create(name, parent)->AddComponent<engine::RectTransform>();
}

// The label is stretched over its parent, so the parent box alone decides where the text sits and
// how much room it has. It starts empty; the caller or the popup supplies the words.
engine::Text* Label(const std::string& name, engine::Transform* parent, int fontSize, engine::Color color) {
    engine::RectTransform* rt = Element(name, parent);
    rt->Stretch();
    auto* label = rt->gameObject().AddComponent<engine::Text>("");
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetFont(engine::Fonts::kDefaultBold);
    return label;
}

// With an empty name the Image is still added, without a sprite. The popup's backdrop relies on
// that to catch presses, and the help picture to have a slot that is filled later.
engine::Image* Picture(engine::RectTransform* rt, const std::string& sprite) {
    auto* image = rt->gameObject().AddComponent<engine::Image>();
    if (!sprite.empty()) image->SetSprite(engine::SpriteLibrary::Find(sprite));
    return image;
}

TutorialFinger* BuildFinger(const SceneSettings& s, engine::Transform* canvas, engine::Camera* camera) {
    // With the fallback size 120 x 150 and pivot (0.36, 1), the picture reaches 43.2 units to the
    // left of the point shown, 76.8 to the right and 150 below it.
    engine::RectTransform* rt = Element("TutorialFinger", canvas);
    // The pivot is the fingertip: the finger hangs below the point it shows.
    rt->Place({0.5f, 0.5f}, {0, 0}, s.Vec2("tutorial.finger.size", {120, 150}),
              s.Vec2("tutorial.finger.pivot", {0.36f, 1.0f}));
    engine::Image* picture = Picture(rt, s.String("tutorial.finger.sprite", "Sprites/UI/tutorial_finger"));
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);  // a press under the finger is meant for what it shows
    auto* finger = rt->gameObject().AddComponent<TutorialFinger>();
    finger->camera = camera;
    finger->pressDistance = s.Float("tutorial.finger.pressDistance", finger->pressDistance);
    finger->dragDuration = s.Float("tutorial.finger.dragDuration", finger->dragDuration);
    rt->gameObject().SetActive(false);
    return finger;
}

// Creates the tree of boxes first and adds the UIPopupTutorial component to the root last, when
// every element it points to exists. Texts and pictures that change from page to page are left
// empty here and reached through those pointers.
UIPopupTutorial* BuildPopup(const SceneSettings& s, engine::Transform* canvas) {
    engine::RectTransform* root = Element("TutorialPopup", canvas);
    root->Stretch();
    // Takes every press while the popup shows, so nothing reaches the board; the popup
    // controller's panel does the dimming.
    Picture(root, "")->SetColor(s.Color("tutorial.popup.backdropColor", {0, 0, 0, 0}));

    engine::RectTransform* box = Element("TutorialContent", &root->transform());
    box->Place({0.5f, 0.5f}, s.Vec2("tutorial.popup.position", {0, 40}), s.Vec2("tutorial.popup.size", {620, 800}));
    engine::Image* panel = Picture(box, s.String("tutorial.popup.panelSprite", "Sprites/UI/panel"));
    panel->SetType(engine::ImageType::Sliced);

    // The title ribbon across the top, as on the other popups of the level.
    engine::RectTransform* titleBox = Element("TutorialTitle", &box->transform());
    // Wider than the panel on purpose: 680 against the fallback 620 lets the ribbon stand out 30
    // units on each side. These numbers are fixed, so a different panel width in the settings does
    // not move them.
    titleBox->Place({0.5f, 1}, {0, -8}, {680, 110});
    engine::Image* ribbon = Picture(titleBox, s.String("tutorial.popup.ribbonSprite", "Sprites/Popups/ribbon"));
    ribbon->SetType(engine::ImageType::Sliced);
    ribbon->SetRaycastTarget(false);
    engine::Text* title = Label("TutorialTitleText", &titleBox->transform(), 46, s.Color("tutorial.popup.titleColor", engine::Color::White()));
    title->SetText(s.String("tutorial.popup.title", "Tip!"));

    engine::RectTransform* pictureBox = Element("TutorialPicture", &box->transform());
    pictureBox->Place({0.5f, 0.5f}, s.Vec2("tutorial.popup.picturePosition", {0, 90}),
                      s.Vec2("tutorial.popup.pictureSize", {460, 360}));
    engine::Image* picture = Picture(pictureBox, "");
    // Help pictures may differ in shape from the box; keeping the aspect fits them in without
    // distortion.
    picture->SetPreserveAspect(true);

    engine::RectTransform* textBox = Element("TutorialText", &box->transform());
    textBox->Place({0.5f, 0.5f}, s.Vec2("tutorial.popup.textPosition", {0, -170}), {540, 140});
    engine::Text* text = Label("TutorialTextLabel", &textBox->transform(), s.Int("tutorial.popup.fontSize", 32),
                               s.Color("tutorial.popup.textColor", {0.25f, 0.22f, 0.35f, 1}));

    engine::RectTransform* counterBox = Element("TutorialPageCounter", &box->transform());
    // Fits between text and button. Taking centred pivots and the fallback button (96 high at 80),
    // the button's top edge is at 128 and the counter's lower edge at 130, so a taller button
    // would run into it.
    counterBox->Place({0.5f, 0}, {0, 150}, {200, 40});
    engine::Text* counter = Label("TutorialPageCounterText", &counterBox->transform(), 26, {0.45f, 0.4f, 0.55f, 1});

    engine::RectTransform* buttonBox = Element("TutorialPlayButton", &box->transform());
    buttonBox->Place({0.5f, 0}, s.Vec2("tutorial.popup.buttonPosition", {0, 80}), s.Vec2("tutorial.popup.buttonSize", {260, 96}));
    engine::Image* buttonImage = Picture(buttonBox, s.String("tutorial.popup.buttonSprite", "Sprites/UI/button_normal"));
    buttonImage->SetType(engine::ImageType::Sliced);
    auto* button = buttonBox->gameObject().AddComponent<engine::Button>();
    engine::Text* buttonLabel = Label("TutorialPlayButtonLabel", &buttonBox->transform(), 40, engine::Color::White());

    // The hint that points at the play button when the player lingers.
    engine::RectTransform* hint = Element("TutorialPlayButtonHint", &buttonBox->transform());
    // A child of the button, so it follows when the button is moved or scaled.
    hint->Place({0.5f, 0}, {150, -20}, {100, 100});
    engine::Image* hintPicture = Picture(hint, s.String("tutorial.popup.hintSprite", "Sprites/Popups/finger"));
    hintPicture->SetPreserveAspect(true);
    // The hint overlaps the button's right end: with centred pivots it covers 100 to 200 units
    // from the middle, and the button reaches 130. Without this it would take presses meant for
    // the button.
    hintPicture->SetRaycastTarget(false);

    auto* popup = root->gameObject().AddComponent<UIPopupTutorial>();
    popup->popupContent = &box->transform();
    popup->imgHelpGame = picture;
    popup->txtHelpGame = text;
    popup->pageCounter = counter;
    popup->playBtn = button;
    popup->playBtnLabel = buttonLabel;
    popup->playBtnScale = &buttonBox->transform();
    popup->fingerUI = &hint->gameObject();
    popup->hintDelay = s.Float("tutorial.popup.hintDelay", popup->hintDelay);
    // Must start hidden, as the full-screen backdrop would otherwise hold presses back from the
    // board from the first moment.
    root->gameObject().SetActive(false);
    return popup;
}

// Gives names to the places a tutorial can highlight. Each name maps to a function, not a
// transform, so the target is looked up when it is needed. A function returns null when its target
// is absent, and callers have to allow for that.
void BuildPoints(TutorialManager& tutorials, MainGameParts& parts) {
    BulletPreload* preview = parts.launcher.preload;
    tutorials.highlightPoints["swapArea"] = [preview] { return preview ? &preview->transform() : nullptr; };
    GunController* gun = parts.launcher.gun;
    tutorials.highlightPoints["launcher"] = [gun] { return gun ? &gun->transform() : nullptr; };
    // Goes through the bar's current instance at every call, because the helper on duty can differ
    // from one call to the next. Each link is tested in turn: a bar without a subCharCtr gives a
    // null helper and so a null result.
    tutorials.highlightPoints["boosterHelper"] = []() -> engine::Transform* {
        BoosterAdsController* bar = BoosterAdsController::Instance;
        BoosterCharacterController* helper = bar && bar->subCharCtr ? bar->subCharCtr->currentCharCtr : nullptr;
        return helper ? helper->triggerArea : nullptr;
    };
}

// Installs the callbacks in both directions between the tutorial classes and the board, popups,
// gun and booster bar. The lambdas hold copies of the pointers and not the parts record, which may
// be gone when they run; the objects themselves must live as long as the callbacks are in use.
void Connect(TutorialManager& tutorials, UIPopupTutorial& popup, MainGameParts& parts) {
    GameController* board = parts.board;
    TutorialManager* manager = &tutorials;
    UIPopupTutorial* tutorialPopup = &popup;
    // Reads mapID at each call, so it follows the board if the level changes. Manager and popup
    // share it and therefore agree on the level.
    const auto level = [board] { return board->mapID; };
    tutorials.levelPlayed = level;
    popup.levelPlayed = level;
    popup.manager = manager;
    // The callback is copied as it is now, so the board's sound link must be set before this
    // point; a later change to it would not reach the popup.
    popup.playSound = board->links.playSound;
    CharacterBaseController* main = parts.mainCharacter;
    const auto idle = [main] {
        if (main) main->StartIdleMidAnimation();
    };
    tutorials.playMainIdle = idle;
    popup.playMainIdle = idle;
    board->links.levelHasTutorial = [manager](int n) { return manager->LevelHasTutorial(n); };
    // The popup is entered in the controller's table under its own slot, like the controller's
    // other popups, and gets a pointer back. targetFlyFirstMove is copied inside this block, so it
    // too has to be set beforehand.
    if (UIPopupController* popups = parts.popups) {
        popups->openTutorial = [tutorialPopup](int n) { tutorialPopup->ShowHelp(n); };
        popups->uiPopupBases[UIPopupController::Tutorial] = tutorialPopup;
        popup.popupCtr = popups;
        // What the start of a level without a tutorial does when its banner has gone.
        tutorials.onTutorialFinished = popups->targetFlyFirstMove;
    }

    GunController* gun = parts.launcher.gun;
    // The gun asks the manager each time which action is awaited, so it holds no copy that could
    // go stale.
    gun->tutorialAction = [manager] { return manager->WaitingAction(); };
    gun->hideTutorialHighlight = [manager] { manager->HideHighlight(); };
    // Goes to the popup and not to the manager, since the popup is the one given the finger and
    // its template.
    gun->removeTutorialFinger = [tutorialPopup] { tutorialPopup->DestroyFinger(); };
    if (BoosterAdsController* bar = parts.boosterBar) {
        bar->hideTutorialHighlight = [manager] { manager->HideHighlight(); };
        popup.refillBoosterBar = [bar](int n) { bar->RefillBoosterBar(n); };
    }
}

}  // namespace

// Replaces the whole list. A scene already built keeps its own copy, so the new list counts from
// the next build, and only if the board then has a custom level source.
void MainGameTutorial::SetTutorialsForOtherLevels(std::vector<TutorialData> tutorials) {
    OtherLevelTutorials() = std::move(tutorials);
}

void MainGameTutorial::Build(MainGameParts& parts, const SceneSettings& s) {
    engine::EventSystem::Install();
    engine::Object* canvasObj = engine::Object::Create("TutorialCanvas");
    auto* canvas = canvasObj->AddComponent<engine::Canvas>();
    canvas->SetReferenceResolution(kReference);
    canvas->SetSortingOrder(s.Int("tutorial.sortingOrder", 50));

    engine::RectTransform* mask = Element("TutorialMask", &canvasObj->transform());
    mask->Stretch();
    auto* spotlight = mask->gameObject().AddComponent<engine::SpotlightOverlay>();
    spotlight->SetColor(s.Color("tutorial.maskColor", {0, 0, 0.08f, 0.72f}));

    UIPopupTutorial* popup = BuildPopup(s, &canvasObj->transform());
    TutorialFinger* finger = BuildFinger(s, &canvasObj->transform(), parts.camera);
    popup->finger = finger;
    // The same hidden finger object serves as the popup's first finger and as its template.
    popup->fingerTemplate = &finger->gameObject();

    // Sits on the canvas object, which stays active, while the mask, popup and finger beneath it
    // are switched on and off. On one of those it would be switched off together with it.
    auto* tutorials = canvasObj->AddComponent<TutorialManager>();
    parts.tutorials = tutorials;
    // The mask is handed over twice: as an object, to be shown or hidden, and on the next line as
    // the overlay component.
    tutorials->tutorialMasking = &mask->gameObject();
    tutorials->highlightMask = spotlight;
    tutorials->popupTutorial = popup;
    tutorials->camera = parts.camera;
    tutorials->coverScale = s.Float("tutorial.coverScale", tutorials->coverScale);
    tutorials->pointScale = s.Float("tutorial.pointScale", tutorials->pointScale);
    tutorials->shrinkTime = s.Float("tutorial.shrinkTime", tutorials->shrinkTime);
    // Tutorials belong to level numbers, so levels from a custom source must not get the shipped
    // ones: its level 1 is a different level. With a source set, the separate list is used, and if
    // that is empty there are no tutorials.
    tutorials->tutorialDatas = parts.board->levelSource ? OtherLevelTutorials() : TutorialDataFile::LoadShipped();
    mask->gameObject().SetActive(false);

    BuildPoints(*tutorials, parts);
    Connect(*tutorials, *popup, parts);
}

}  // namespace hexpop
