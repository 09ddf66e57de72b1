/*
 * Builds the popup layer over the level map and ties its buttons to one UISelectLevelController.
 * BuildSelectLevelUi makes the canvas and the controller, then calls a builder for the top bar and
 * for each popup, in the order in which they lie over each other. The builders create the
 * elements, store the pointers the controller needs in its fields and add click handlers bound to
 * a Watch handle. The popups start inactive. At the end two callbacks go back into the map's
 * links, and through them the map opens the level popup and asks whether something is showing.
 */
#include "scenes/SelectLevelUi.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/GameDefine.h"
#include "foundation/LiveBonus.h"
#include "foundation/UILiveController.h"
#include "levelmap/MapLinks.h"
#include "levelmap/UIMapPopup.h"
#include "levelmap/UIPopupSettingsMap.h"
#include "levelmap/UISelectLevelController.h"
#include "presentation/SoundManager.h"
#include "scenes/PersistentServices.h"
#include "scenes/SceneSettings.h"
#include "scenes/UiKit.h"
#include "ui/LivesCounterView.h"
#include "ui/SafeAreaCanvas.h"
#include "ui/UILightRepeat.h"

namespace hexpop {
namespace {

using engine::Color;
using engine::Vector2;

const Color kInk{0.28f, 0.16f, 0.5f, 1};
const Color kWhite{1, 1, 1, 1};
constexpr const char* kPanel = "Sprites/UI/panel";
constexpr const char* kButton = "Sprites/UI/button_normal";

// Looks up the sound player at each call, so a cue is dropped when there is none. As a plain
// function without state it can be assigned directly to the playSound fields of the controller and
// the settings popup.
void PlayCue(TypeAudio cue) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(cue);
}

void StopCue(TypeAudio cue) {
    if (SoundManager::Instance) SoundManager::Instance->StopSound(cue);
}

// Binds a controller method that takes no arguments. The lambda holds ui as a raw pointer, so the
// listener is registered together with the controller's Watch handle, which expires with it.
// Methods with an argument, such as HidePopupSelectLevel(true), need a lambda of their own.
template <class F>
void OnClick(engine::Button* button, UISelectLevelController* ui, F action) {
    button->onClick.AddListener(ui->Watch(), [ui, action] { (ui->*action)(); });
}

// A popup's frame: a full-screen branch (hidden) holding the content that scales, with a
// ribbon title and a close button.
struct Frame {
    // These are plain pointers for the builder that called MakeFrame. The Frame itself is gone
    // when that builder returns, while the elements stay in the scene.
    engine::RectTransform* root;
    engine::Image* content;
    engine::Image* ribbon;
    engine::Text* title;
    engine::Button* close;
};

// The title ribbon across the top of a popup of this width, as the level's popups have it.
engine::Image* Ribbon(const SceneSettings& s, const std::string& name, engine::Transform* popup, Vector2 size) {
    // The ribbon is 60 wider than the popup and its middle lies 8 below the top edge: a popup of
    // 600 by 620 gets a ribbon 660 wide at y 302.
    engine::Image* ribbon = UiKit::Picture(name, popup, s.String("frame.ribbon", "Sprites/Popups/ribbon"),
                                           {0, size.y * 0.5f - 8}, {size.x + 60, s.Float("frame.ribbonHeight", 110)}, true);
    // The ribbon overlaps the corner where the close button sits, so it must not take presses
    // itself.
    ribbon->SetRaycastTarget(false);
    return ribbon;
}

// The key serves as the name prefix of the elements and also selects the settings for position and
// size. Everything visible hangs under the content, so scaling the content moves ribbon, title and
// close button along, while the full-screen root keeps its size.
Frame MakeFrame(const SceneSettings& s, const std::string& key, engine::Transform* parent, const std::string& title,
                Vector2 size) {
    Frame f{};
    f.root = UiKit::Element(key, parent);
    f.root->Stretch();
    // A clear backdrop takes every press while the popup shows: nothing reaches the map.
    auto* backdrop = f.root->gameObject().AddComponent<engine::Image>();
    backdrop->SetColor({0, 0, 0, 0});
    f.content = UiKit::Picture(key + "Content", &f.root->transform(), s.String("frame.sprite", kPanel),
                               UiKit::Position(s, key, {0, 40}), UiKit::Size(s, key, size), true);
    f.ribbon = Ribbon(s, key + "Ribbon", &f.content->transform(), size);
    f.title = UiKit::Label(key + "Title", &f.ribbon->transform(), title, s.Int("frame.titleFontSize", 46), kWhite, {0, 8},
                           {420, 80});
    f.close = UiKit::PictureButton(key + "Close", &f.content->transform(),
                                   s.String("frame.close", "Sprites/Popups/close"),
                                   {size.x * 0.5f - 26, size.y * 0.5f - 26}, s.Vec2("frame.closeSize", {84, 84}));
    // The callers go on adding children to the hidden branch, so a half-built popup is never seen.
    f.root->gameObject().SetActive(false);
    return f;
}

// Takes the base class, so a plain UIMapPopup and the settings popup can both pass through. The
// two times use the same keys and fallbacks, 0.5 and 0.4, as the controller's own, which keeps
// popups and controller on the same durations. A caller must set both places if it wants other
// values.
UIMapPopup* AsPopup(Frame& f, const SceneSettings& s, UIMapPopup* popup) {
    popup->popupContent = &f.content->transform();
    popup->timeShowPopup = s.Float("timeShowPopup", 0.5f);
    popup->timeHidePopup = s.Float("timeHidePopup", 0.4f);
    return popup;
}

// The key, such as "helpers.owl", is the object's name and also the prefix of its settings for
// position, scale, animation and skin; the arguments are only the fallbacks.
engine::SkeletonAnimation* Character(const SceneSettings& s, const std::string& key, engine::Transform* parent,
                                     const std::string& animation, const std::string& skin, Vector2 position) {
    engine::Object* o = engine::Object::Create(key, parent);
    const Vector2 at = s.Vec2(key + ".position", position);
    o->transform().SetLocalPosition({at.x, at.y, 0});
    const float scale = s.Float(key + ".scale", 70);
    o->transform().SetLocalScale({scale, scale, 1});
    auto* skeleton = o->AddComponent<engine::SkeletonAnimation>();
    skeleton->Load(s.String(key + ".animation", animation));
    const std::string chosenSkin = s.String(key + ".skin", skin);
    // Without a skin name SetSkin is skipped and the skeleton keeps what Load gave it. The snowy
    // owl uses the same default animation file as the owl and is told apart by its skin.
    if (!chosenSkin.empty()) skeleton->SetSkin(chosenSkin);
    // Drawn over the popup canvas, which sorts as one item of the UI layer.
    skeleton->SetSortingLayerName(GameDefine::SL_UI);
    // Reads the same key and fallback as the canvas and adds one, so with 50 for the canvas the
    // skeleton gets 51. Both move together when the setting changes.
    skeleton->SetSortingOrder(s.Int("ui.sortingOrder", 50) + 1);
    skeleton->SetAnimation(0, "Idle", true);
    return skeleton;
}

// This popup does not use MakeFrame: its root is the panel itself, with no full-screen backdrop of
// its own, and no UIMapPopup is attached. The controller receives the root as popupSelectLevel and
// drives it directly.
void BuildSelectLevelPopup(const SceneSettings& s, engine::Transform* parent, UISelectLevelController* ui) {
    const Vector2 size = s.Vec2("selectLevel.size", {680, 820});
    engine::RectTransform* root = UiKit::Placed("PopupSelectLevel", parent, {0, 150}, size);
    ui->popupShownY = s.Float("selectLevel.shownY", 150);
    auto* frame = root->gameObject().AddComponent<engine::Image>();
    frame->SetSprite(engine::SpriteLibrary::Load(s.String("frame.sprite", kPanel)));
    frame->SetType(engine::ImageType::Sliced);
    engine::Image* ribbon = Ribbon(s, "Ribbon", &root->transform(), size);
    ui->levelNumberTxt = UiKit::Label("LevelNumber", &ribbon->transform(), "Level 1", s.Int("frame.titleFontSize", 46),
                                      kWhite, {0, 8}, {420, 80});
    engine::Button* close = UiKit::PictureButton("Close", &root->transform(),
                                                 s.String("frame.close", "Sprites/Popups/close"),
                                                 {size.x * 0.5f - 26, size.y * 0.5f - 26}, s.Vec2("frame.closeSize", {84, 84}));
    close->onClick.AddListener(ui->Watch(), [ui] { ui->HidePopupSelectLevel(true); });

    // The stage: the helper on the left, the chest on the right, or the cover over both.
    engine::Image* stage = UiKit::Picture("Stage", &root->transform(), s.String("selectLevel.stage", "Sprites/MapPopup/stage"),
                                          s.Vec2("selectLevel.stagePosition", {0, 90}),
                                          s.Vec2("selectLevel.stageSize", {600, 380}), true);
    // Cover, helpers and chest are all created on the stage, whichever of them a level needs.
    // Choosing what to show is left to the controller, which is why each gets a field there.
    ui->coverObj = &UiKit::Picture("Cover", &stage->transform(), s.String("selectLevel.cover", "Sprites/MapPopup/cover"),
                                   {0, 0}, s.Vec2("selectLevel.coverSize", {560, 340}))
                        ->gameObject();
    // The slots are owl, squirrel and snowy owl. The x positions in boosterCharsXPos follow the
    // same order, so a change of order has to be made in both.
    ui->boosterChars[0] = Character(s, "helpers.owl", &stage->transform(), "Animations/Characters/owl", "", {-150, -150});
    ui->boosterChars[1] =
        Character(s, "helpers.squirrel", &stage->transform(), "Animations/Characters/squirrel", "", {-150, -150});
    ui->boosterChars[2] =
        Character(s, "helpers.snowyOwl", &stage->transform(), "Animations/Characters/owl", "snowy", {-150, -150});
    ui->boosterCharsXPos = {s.Float("helpers.owl.xWithChest", -150), s.Float("helpers.squirrel.xWithChest", -150),
                            s.Float("helpers.snowyOwl.xWithChest", -150)};
    // One x serves all three helpers when no chest stands beside them: 15 is near the middle of
    // the stage, against -150 with a chest on the right.
    ui->boosterCharNoChestX = s.Float("helpers.xWithoutChest", 15);

    // A clear image takes the presses for the chest. By default it reaches from y -150 to 110, and
    // the skeleton's origin at -130 lies near its lower edge. The two have separate settings, so
    // moving the chest means changing "chest.position" and "chest.skeletonPosition" together.
    engine::Image* chestHit = UiKit::Picture("ChestButton", &stage->transform(), "", s.Vec2("chest.position", {140, -20}),
                                             s.Vec2("chest.size", {240, 260}));
    chestHit->SetColor({1, 1, 1, 0});  // the chest itself is drawn by its skeleton
    ui->chestButton = chestHit->gameObject().AddComponent<engine::Button>();
    OnClick(ui->chestButton, ui, &UISelectLevelController::OpenChest);
    engine::Object* chest = engine::Object::Create("Chest", &stage->transform());
    const Vector2 chestAt = s.Vec2("chest.skeletonPosition", {140, -130});
    chest->transform().SetLocalPosition({chestAt.x, chestAt.y, 0});
    const float chestScale = s.Float("chest.scale", 90);
    chest->transform().SetLocalScale({chestScale, chestScale, 1});
    ui->chestAnim = chest->AddComponent<engine::SkeletonAnimation>();
    ui->chestAnim->Load(s.String("chest.animation", "Animations/Characters/chest"));
    ui->chestAnim->SetSortingLayerName(GameDefine::SL_UI);
    // One above the canvas, by the same rule as in Character; otherwise the stage could cover the
    // chest.
    ui->chestAnim->SetSortingOrder(s.Int("ui.sortingOrder", 50) + 1);
    // The idle animation comes first and the opening one second; the controller gets them as a
    // pair in that order.
    ui->chestAnimNames = {s.String("chest.idleAnimation", "Idle_before"), s.String("chest.openAnimation", "Open")};
    ui->chestObj = chest;

    engine::Image* badge = UiKit::Picture("GiftBadge", &stage->transform(), s.String("chest.badge", "Sprites/MapPopup/gift_badge"),
                                          s.Vec2("chest.badgePosition", {140, 120}), s.Vec2("chest.badgeSize", {170, 170}));
    ui->giftTxt = UiKit::Label("GiftText", &badge->transform(), "+3", s.Int("chest.badgeFontSize", 56), kWhite, {0, 0},
                               {160, 90});
    ui->giftObj = &badge->gameObject();

    // The chest's three-step progress under the stage.
    engine::Image* bar = UiKit::Picture("GiftBar", &root->transform(), s.String("progress.back", "Sprites/MapPopup/progress_back"),
                                        s.Vec2("progress.position", {0, -170}), s.Vec2("progress.size", {600, 54}), true);
    engine::RectTransform* fill = UiKit::Element("BoosterFill", &bar->transform());
    // Anchor and pivot are both at the left middle, so a wider fill grows to the right while its
    // left end stays 5 inside the bar.
    fill->Place({0, 0.5f}, {5, 0}, {50, s.Float("progress.fillHeight", 40)}, {0, 0.5f});
    auto* fillImage = fill->gameObject().AddComponent<engine::Image>();
    fillImage->SetSprite(engine::SpriteLibrary::Load(s.String("progress.fill", "Sprites/MapPopup/progress_fill")));
    fillImage->SetType(engine::ImageType::Sliced);
    ui->boosterFill = fill;
    // The marks match widths of the fill. With a bar 600 wide the fill starts at x -295, so widths
    // of 50, 300 and 590 reach the marks at -245, 5 and 295. Changing the bar's size in the
    // settings does not move these positions.
    const std::vector<float> marks = {-245, 5, 295};
    const std::vector<std::string> markLabels = {"+3", "+5", "+7"};
    for (size_t k = 0; k < marks.size(); ++k) {
        engine::Image* mark = UiKit::Picture("Mark" + std::to_string(k), &bar->transform(),
                                             s.String("progress.mark", "Sprites/MapPopup/progress_mark"), {marks[k], 0},
                                             s.Vec2("progress.markSize", {76, 76}));
        UiKit::Label("MarkLabel" + std::to_string(k), &mark->transform(), markLabels[k], 26, kWhite, {0, -2}, {70, 40});
        ui->boosterAcivtes[k] = mark;
    }
    ui->bonusCountTxt = UiKit::Label("BonusCount", &bar->transform(), "", s.Int("progress.fontSize", 26), kInk,
                                     {0, 52}, {560, 40}, false);
    // The braces show where the number of moves goes, so another text in the settings has to keep
    // them.
    ui->bonusCountFormat = s.String("progress.text", "Open the chest: {} moves");
    ui->giftBar = &bar->gameObject();

    engine::Button* play = UiKit::PictureButton("PlayButton", &root->transform(), s.String("selectLevel.playSprite", kButton),
                                                s.Vec2("selectLevel.playPosition", {0, -300}),
                                                s.Vec2("selectLevel.playSize", {320, 130}), "Play", 60, true);
    OnClick(play, ui, &UISelectLevelController::PlayButtonClick);

    engine::Image* finger = UiKit::Picture("Finger", &root->transform(), s.String("finger.sprite", "Sprites/Popups/finger"),
                                           {0, 0}, s.Vec2("finger.size", {130, 150}));
    // The finger lies over the button it points at, so it must let the press through to it.
    finger->SetRaycastTarget(false);
    ui->tutFinger = &finger->gameObject();
    // The first place points at the chest and the second at the play button.
    ui->fingerPos = {s.Vec2("finger.onChest", {250, 30}), s.Vec2("finger.onPlay", {130, -340})};
    ui->popupSelectLevel = root;
    root->gameObject().SetActive(false);
}

// Builds the effect of a life refill in the template scene, outside the canvas. The controller
// gets it as liveBonusEffect, and effectParent is the layer meant for it.
engine::Object* BuildLiveBonusTemplate(const SceneSettings& s) {
    engine::Object* effect = engine::Object::Create("LiveBonus", &engine::SceneManager::TemplateScene());
    effect->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* bonus = effect->AddComponent<LiveBonus>();
    engine::Image* glow = UiKit::Picture("Glow", &effect->transform(), s.String("liveBonus.glow", "Sprites/Effects/particle_glow"),
                                         {0, 0}, s.Vec2("liveBonus.glowSize", {420, 420}));
    glow->SetRaycastTarget(false);
    bonus->glow = &glow->gameObject();
    for (int k = 0; k < GameDefine::MAX_LIVE; ++k) {
        // Subtracting 2 centres a row of five: the hearts stand at x -140, -70, 0, 70 and 140,
        // with even ones at y -10 and odd ones at 30. Another value of MAX_LIVE would shift the
        // row off centre.
        const float x = (static_cast<float>(k) - 2) * 70;
        engine::Image* heart = UiKit::Picture("Heart" + std::to_string(k), &effect->transform(),
                                              s.String("liveBonus.heart", "Sprites/UI/heart"), {x, k % 2 ? 30.0f : -10.0f},
                                              s.Vec2("liveBonus.heartSize", {90, 90}));
        heart->SetRaycastTarget(false);
        bonus->liveObjs.push_back(&heart->gameObject());
        // The same object goes into both lists, so they have equal length and order.
        bonus->liveImages.push_back(&heart->gameObject());
    }
    bonus->delayAnimTime = s.Float("liveBonus.delayAnimTime", 0.1f);
    bonus->scaleTime = s.Float("liveBonus.scaleTime", 0.35f);
    bonus->moveTime = s.Float("liveBonus.moveTime", 0.5f);
    return effect;
}

// Fills two users at once: the controller gets the popup and its buttons, and the top bar's view
// gets the countdown text. The top bar must therefore be built first, because its view is passed
// in here.
void BuildMoreLivesPopup(const SceneSettings& s, engine::Transform* parent, UISelectLevelController* ui,
                         LivesCounterView* view) {
    Frame f = MakeFrame(s, "moreLives", parent, "More lives", {600, 620});
    auto* popup = AsPopup(f, s, f.root->gameObject().AddComponent<UIMapPopup>());
    popup->style = UIMapPopup::MoreLivesStyle();
    engine::Transform* content = &f.content->transform();
    engine::Image* heart = UiKit::Picture("BigHeart", content, "Sprites/UI/heart", {0, 120}, {190, 190});
    UiKit::Label("Full", &heart->transform(), "+5", 56, kWhite, {0, 0}, {160, 80});
    UiKit::Label("NextLifeCaption", content, s.String("moreLives.nextLifeText", "Next life in"), 28, kInk, {0, -5},
                 {520, 40}, false);
    engine::Text* countdown = UiKit::Label("NextLife", content, "", 36, kInk, {0, -45}, {520, 50});
    view->timeLeftPopupText = countdown;
    // The button's own caption is empty because icon and label are separate children, placed to
    // the left and right of its middle. The buy button below is put together the same way.
    engine::Button* watch = UiKit::PictureButton("WatchVideo", content,
                                                 s.String("moreLives.videoSprite", "Sprites/Popups/button_blue"),
                                                 {-135, -170}, {240, 110}, "", 40, true);
    UiKit::Picture("AdsIcon", &watch->transform(), "Sprites/Popups/icon_video", {-58, 4}, {64, 64})->SetRaycastTarget(false);
    UiKit::Label("WatchLabel", &watch->transform(), "Free", 38, kWhite, {35, 4}, {130, 60});
    engine::Button* buy = UiKit::PictureButton("BuyLives", content, kButton, {135, -170}, {240, 110}, "", 40, true);
    UiKit::Picture("CoinIcon", &buy->transform(), "Sprites/UI/coin", {-60, 4}, {60, 60});
    UiKit::Label("Price", &buy->transform(), std::to_string(GameDefine::BUY_LIVES_PRICE), 42, kWhite, {30, 4},
                 {130, 60});
    OnClick(watch, ui, &UISelectLevelController::WatchVideo);
    OnClick(buy, ui, &UISelectLevelController::BuyLives);
    f.close->onClick.AddListener(ui->Watch(), [ui] { ui->ExitPopupMoreLive(true); });
    // The close button and the two countdown texts are left out of this list; they only follow the
    // content as a whole.
    popup->scaleObjects = {&f.ribbon->transform(), &heart->transform(), &watch->transform(),
                           &buy->transform()};
    ui->popupMoreLives = popup;
    // moreliveBtn, watchVideoBtn and adsIcon all lead to the one watch button. Hiding the object
    // in adsIcon therefore hides the whole button, not just the small picture on it.
    ui->moreliveBtn = watch;
    ui->watchVideoBtn = watch;
    ui->buyLiveBtn = buy;
    ui->adsIcon = &watch->gameObject();
}

// The work is split between two receivers. The switches for sound, music, marks, full screen,
// adverts and statistics call the popup itself and are bound to the popup's Watch handle, while
// policy, rating, quit and close go to the controller under the controller's handle.
void BuildSettingsPopup(const SceneSettings& s, engine::Transform* parent, UISelectLevelController* ui) {
    Frame f = MakeFrame(s, "settings", parent, "Settings", {600, 700});
    auto* popup = f.root->gameObject().AddComponent<UIPopupSettingsMap>();
    // The returned base pointer is not used, because the fields set below belong to
    // UIPopupSettingsMap.
    AsPopup(f, s, popup);
    popup->style = UIMapPopup::SettingsStyle();
    popup->playSound = PlayCue;
    engine::Transform* content = &f.content->transform();
    // Four buttons of 120 stand 138 apart, which leaves gaps of 18 and spans -267 to 267 inside
    // the default width of 600. A fifth in this row would need new spacing.
    popup->soundFxBtn = UiKit::PictureButton("SoundFx", content, "Sprites/Popups/icon_sound_on", {-207, 195}, {120, 120});
    popup->musicBtn = UiKit::PictureButton("Music", content, "Sprites/Popups/icon_music_on", {-69, 195}, {120, 120});
    popup->colourMarksBtn =
        UiKit::PictureButton("ColourMarks", content, "Sprites/Symbols/icon_marks_off", {69, 195}, {120, 120});
    popup->fullscreenBtn = UiKit::PictureButton("Fullscreen", content, "Sprites/UI/icon_fullscreen_off", {207, 195}, {120, 120});
    popup->adsBtn = UiKit::PictureButton("Adverts", content, "Sprites/Popups/button_blue", {-135, 75}, {250, 80},
                                         "Adverts: on", 26, true);
    popup->statsBtn = UiKit::PictureButton("Statistics", content, "Sprites/Popups/button_blue", {135, 75}, {250, 80},
                                           "Play statistics: on", 22, true);
    popup->adsBtn->onClick.AddListener(popup->Watch(), [popup] { popup->ToggleAdverts(); });
    popup->statsBtn->onClick.AddListener(popup->Watch(), [popup] { popup->ToggleStatistics(); });
    // Each of the four sprite pairs holds the "on" picture first and the "off" picture second. The
    // picture given when a button is created is only its starting look.
    popup->colourMarksSprs = {engine::SpriteLibrary::Load("Sprites/Symbols/icon_marks_on"),
                              engine::SpriteLibrary::Load("Sprites/Symbols/icon_marks_off")};
    popup->fullscreenSprs = {engine::SpriteLibrary::Load("Sprites/UI/icon_fullscreen_on"),
                             engine::SpriteLibrary::Load("Sprites/UI/icon_fullscreen_off")};
    popup->colourMarksBtn->onClick.AddListener(popup->Watch(), [popup] { popup->ToggleColourMarks(); });
    popup->fullscreenBtn->onClick.AddListener(popup->Watch(), [popup] { popup->ToggleFullscreen(); });
    popup->soundFxSprs = {engine::SpriteLibrary::Load("Sprites/Popups/icon_sound_on"),
                          engine::SpriteLibrary::Load("Sprites/Popups/icon_sound_off")};
    popup->musicSprs = {engine::SpriteLibrary::Load("Sprites/Popups/icon_music_on"),
                        engine::SpriteLibrary::Load("Sprites/Popups/icon_music_off")};
    popup->soundFxBtn->onClick.AddListener(popup->Watch(), [popup] { popup->ToggleSound(); });
    popup->musicBtn->onClick.AddListener(popup->Watch(), [popup] { popup->ToggleMusic(); });
    engine::Button* policy = UiKit::PictureButton("Policy", content, "Sprites/Popups/button_blue", {0, -35}, {380, 90},
                                                  "Privacy policy", 34, true);
    engine::Button* rate = UiKit::PictureButton("Rate", content, "Sprites/Popups/button_orange", {0, -140}, {380, 90},
                                                "Rate us", 36, true);
    engine::Button* quit = UiKit::PictureButton("Quit", content, "Sprites/Popups/button_red", {0, -245}, {380, 90},
                                                "Quit game", 36, true);
    OnClick(policy, ui, &UISelectLevelController::OpenPolicyWeb);
    OnClick(rate, ui, &UISelectLevelController::OpenRatingStore);
    OnClick(quit, ui, &UISelectLevelController::QuitGame);
    f.close->onClick.AddListener(ui->Watch(), [ui] { ui->HideSetting(); });
    // The buttons are listed from top to bottom as they appear, and a new button has to be added
    // here to be part of the list.
    popup->scaleObjects = {&popup->soundFxBtn->transform(), &popup->musicBtn->transform(),
                           &popup->colourMarksBtn->transform(), &popup->fullscreenBtn->transform(),
                           &popup->adsBtn->transform(), &popup->statsBtn->transform(), &policy->transform(),
                           &rate->transform(), &quit->transform()};
    ui->popupSettings = popup;
}

// A plain UIMapPopup for which neither a style nor scaleObjects is set, so it keeps the class's
// own defaults, unlike the two popups above.
void BuildUpdatePopup(const SceneSettings& s, engine::Transform* parent, UISelectLevelController* ui) {
    Frame f = MakeFrame(s, "update", parent, "New version", {600, 560});
    auto* popup = AsPopup(f, s, f.root->gameObject().AddComponent<UIMapPopup>());
    engine::Transform* content = &f.content->transform();
    UiKit::Picture("UpdateIcon", content, "Sprites/MapPopup/icon_update", {0, 90}, {150, 150});
    UiKit::Label("UpdateText", content, s.String("update.text", "A new version of Hexpop is ready, with more levels."), 32,
                 kInk, {0, -45}, {500, 110}, false);
    engine::Button* update = UiKit::PictureButton("UpdateButton", content, kButton, {0, -170}, {300, 110}, "Update", 46, true);
    OnClick(update, ui, &UISelectLevelController::OnUpdateClick);
    f.close->onClick.AddListener(ui->Watch(), [ui] { ui->CloseUpdatePopup(); });
    ui->popupUpdate = popup;
}

// Builds the counters and the settings button and returns the view, so that the popup for more
// lives can add its countdown text to it later.
LivesCounterView* BuildTopBar(const SceneSettings& s, engine::Transform* parent, UISelectLevelController* ui) {
    engine::RectTransform* bar = UiKit::Element("MapTopBar", parent);
    // The anchors span the whole top edge and the pivot is at the top. A width delta of 0 thus
    // means as wide as the parent, and the height of 120 hangs down from the edge.
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({0, s.Float("topBar.height", 120)});
    bar->SetAnchoredPosition({0, 0});
    engine::Transform* t = &bar->transform();

    engine::Image* livesBack = UiKit::Picture("LivesBack", t, "Sprites/MapPopup/counter_back", {-175, -10}, {300, 76}, true);
    engine::Image* heart = UiKit::Picture("LivesHeart", &livesBack->transform(), "Sprites/UI/heart", {-125, 0}, {88, 88});
    // The number is a child of the heart and so stays centred on it.
    engine::Text* lives = UiKit::Label("LivesCount", &heart->transform(), "5", 36, kWhite, {0, 2}, {80, 60});
    engine::Text* timeLeft = UiKit::Label("LivesTimeLeft", &livesBack->transform(), "", 30, kWhite, {15, 0}, {170, 60});
    engine::Button* add = UiKit::PictureButton("AddLive", &livesBack->transform(), "Sprites/MapPopup/plus_button",
                                               {130, 0}, {64, 64});
    add->onClick.AddListener(ui->Watch(), [ui] { ui->AddLive(true); });

    engine::Image* coinsBack = UiKit::Picture("CoinsBack", t, "Sprites/MapPopup/counter_back", {150, -10}, {240, 76}, true);
    UiKit::Picture("CoinIcon", &coinsBack->transform(), "Sprites/UI/coin", {-95, 0}, {78, 78});
    engine::Text* coins = UiKit::Label("CoinCount", &coinsBack->transform(), "0", 34, kWhite, {20, 0}, {150, 60});

    engine::Button* settings = UiKit::PictureButton("SettingsButton", t, "Sprites/MapPopup/gear_button", {305, -10}, {88, 88});
    OnClick(settings, ui, &UISelectLevelController::ButtonSetting);

    auto* counter = bar->gameObject().AddComponent<UILiveController>();
    auto* view = bar->gameObject().AddComponent<LivesCounterView>();
    // The view is given its counter and its texts here, since both components sit on the bar's own
    // object and neither is told about the other anywhere else in this layer.
    view->counter = counter;
    view->livesText = lives;
    view->timeLeftText = timeLeft;
    view->coinText = coins;
    view->addLiveButton = add;
    ui->uiLiveCtr = counter;
    // The heart picture marks the place the flying hearts of a refill head for.
    ui->livesTarget = &heart->transform();
    return view;
}

}  // namespace

// The order of the calls decides what covers what, since later children of the canvas lie over
// earlier ones: top bar, advert strip, dimming panel, popups, effects. The scene argument has no
// name because nothing here uses it.
void BuildSelectLevelUi(engine::Scene&, MapLinks& links) {
    // These settings are a file of their own, apart from those of the map scene, so keys such as
    // "ui.sortingOrder" belong there.
    const SceneSettings s = SceneSettings::Load("Scenes/SelectLevelUi");
    // The counters need the lives timer and the switches the sound player, however the map was opened.
    PersistentServices::Ensure();
    PersistentServices::EnsureSoundManager();
    engine::Canvas* canvas = UiKit::CameraCanvas("SelectLevelUi", nullptr, s.Float("ui.planeDistance", 5));
    canvas->SetSortingOrder(s.Int("ui.sortingOrder", 50));
    // Only the top bar is placed inside the safe area. The advert strip, the panel, the popups and
    // the effects hang directly under the canvas and can use its full size.
    engine::RectTransform* safe = UiKit::Element("SafeArea", &canvas->transform());
    safe->Stretch();
    auto* safeArea = safe->gameObject().AddComponent<SafeAreaCanvas>();
    safeArea->rectTransform = safe;

    // The controller has to exist before the builders run, because they write into its fields and
    // take its Watch handle for their listeners.
    auto* ui = canvas->gameObject().AddComponent<UISelectLevelController>();
    ui->canvasScaler = canvas;
    ui->timeShowPopup = s.Float("timeShowPopup", 0.5f);
    ui->timeHidePopup = s.Float("timeHidePopup", 0.4f);
    ui->panelAlpha = s.Float("panelAlpha", 0.6f);
    ui->playSound = PlayCue;
    ui->stopSound = StopCue;
    // The map side fills its links before this layer is built.
    ui->avatarMoving = links.avatarMoving;
    ui->gameModeOf = links.gameModeOf;

    LivesCounterView* view = BuildTopBar(s, &safe->transform(), ui);

    engine::RectTransform* bottom = UiKit::Placed("BottomAds", &canvas->transform(), {0, -395},
                                                  s.Vec2("bottomAds.size", {720, 120}));
    ui->bottomAds = bottom;

    // One panel serves all popups. It comes after the top bar and before the popups, so it can dim
    // the first and stays behind the others. Its colour has alpha 1 by default; the strength of
    // the dimming is given to the controller separately as panelAlpha.
    engine::Image* panel = UiKit::Backdrop("PanelPopup", &canvas->transform(), s.Color("panelColor", {0, 0, 0.08f, 1}));
    ui->panelPopup = &panel->gameObject();
    ui->panelPopupImg = panel;

    BuildSelectLevelPopup(s, &canvas->transform(), ui);
    BuildMoreLivesPopup(s, &canvas->transform(), ui, view);
    BuildSettingsPopup(s, &canvas->transform(), ui);
    BuildUpdatePopup(s, &canvas->transform(), ui);

    // The hearts of a refill fly over everything to the counter.
    engine::RectTransform* effects = UiKit::Element("Effects", &canvas->transform());
    effects->Stretch();
    ui->effectParent = &effects->transform();
    ui->liveBonusEffect = BuildLiveBonusTemplate(s);

    // The links belong to the map's spawner and may be called when the controller is already gone.
    // The handle is therefore tested before ui is touched, and the call then does nothing.
    links.showPopupSelectLevel = [ui, alive = ui->Watch()](int level, bool doFadeIn) {
        if (!alive.expired()) ui->ShowPopupSelectLevel(level, doFadeIn);
    };
    links.isHaveAnyPopupOrAnimShow = [ui, alive = ui->Watch()] {
        // A controller that is gone counts as showing nothing, so the map is not held back by it.
        return !alive.expired() && ui->IsHaveAnyPopupOrAnimShow();
    };
}

}  // namespace hexpop
