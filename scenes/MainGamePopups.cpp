/*
 * Builds the level's popup canvas in code: the pause button, the low-shots warning, the dimming
 * panel, the start banner and the popups. The small helpers at the top make single elements,
 * MakeShell makes the common frame, and Finish adds the popup's own component to it; each builder
 * then adds its contents and stores pointers to them in that component. Apart from the pause
 * button, presses are not wired here: buttons are only handed over. Creation order matters
 * throughout, because later siblings are drawn over earlier ones. Build hides the popups last and
 * returns both controllers.
 */
#include "scenes/MainGamePopups.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/SceneSettings.h"
#include "ui/UIInGameController.h"
#include "ui/UIPopupController.h"
#include "ui/UIPopupLose.h"
#include "ui/UIPopupNoLives.h"
#include "ui/UIPopupNotice.h"
#include "ui/UIPopupQuitLevel.h"
#include "ui/UIPopupRating.h"
#include "ui/UIPopupSettings.h"
#include "ui/UIPopupWifi.h"
#include "ui/UIPopupWin.h"

namespace hexpop {
namespace {

// Positions and sizes in this code are in units of this 720 by 1280 canvas, not in screen pixels.
constexpr engine::Vector2 kReference{720, 1280};
const engine::Color kTitleColor{1, 1, 1, 1};
const engine::Color kTextColor{0.3f, 0.2f, 0.45f, 1};

engine::SpritePtr Sprite(const std::string& path) { return engine::SpriteLibrary::Find(path); }

// The rectangle comes back without a layout; the caller must follow with Stretch or Place.
engine::RectTransform* Element(const std::string& name, engine::Transform* parent) {
    return engine::Object::Create(name, parent)->AddComponent<engine::RectTransform>();
}

// Anchors to the parent's centre, so "at" is an offset from the middle with y pointing up. Nested
// elements therefore move with their parent, and a panel can be resized without shifting what is
// near its middle.
engine::RectTransform* Placed(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                              engine::Vector2 size) {
    engine::RectTransform* rt = Element(name, parent);
    rt->Place({0.5f, 0.5f}, at, size);
    return rt;
}

// Callers that leave the text empty keep the returned pointer, so the string can be set later.
// Wrapping is on, so long text breaks within the given width.
engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                    int fontSize, engine::Color color, const std::string& text = "") {
    engine::RectTransform* rt = Placed(name, parent, at, size);
    auto* label = rt->gameObject().AddComponent<engine::Text>(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetFont(engine::Fonts::kDefaultBold);
    label->SetWrap(true);
    return label;
}

engine::Image* Picture(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                       const std::string& sprite) {
    engine::RectTransform* rt = Placed(name, parent, at, size);
    auto* image = rt->gameObject().AddComponent<engine::Image>(Sprite(sprite));
    image->SetPreserveAspect(true);
    // Pictures often lie on top of a button, as its icon or coin does; taking no raycasts lets the
    // press reach the button's face below.
    image->SetRaycastTarget(false);
    return image;
}

// A candy button of the popups: sliced face in one of the button colours, an optional
// icon on its left and a caption.
engine::Button* CandyButton(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                            engine::Vector2 size, const std::string& sprite, const std::string& caption,
                            const std::string& icon = "", engine::Text** captionOut = nullptr) {
    engine::RectTransform* rt = Placed(name, parent, at, size);
    auto* face = rt->gameObject().AddComponent<engine::Image>(Sprite(sprite));
    face->SetType(engine::ImageType::Sliced);
    auto* button = rt->gameObject().AddComponent<engine::Button>();
    // The icon's size follows the button's height. For a 300 by 110 button it is 68.2, its centre
    // is at x -97.9 and its left edge 18 inside the button. The caption moves right by half an
    // icon to 34.1 and is 231.8 wide, so its box ends exactly at the right edge, 150. Without an
    // icon the caption is centred but keeps the narrower width.
    const float iconSize = size.y * 0.62f;
    float textX = 0;
    if (!icon.empty()) {
        Picture(name + "Icon", &rt->transform(), {-size.x * 0.5f + iconSize * 0.5f + 18, 4}, {iconSize, iconSize}, icon);
        textX = iconSize * 0.5f;
    }
    // The font size is 0.4 of the height with the fraction dropped: a 96 high button gives 38.4,
    // so 38.
    engine::Text* text = Label(name + "Caption", &rt->transform(), {textX, 4}, {size.x - iconSize, size.y},
                               static_cast<int>(size.y * 0.4f), engine::Color::White(), caption);
    if (captionOut) *captionOut = text;
    return button;
}

// A round button with only an icon (close, pause, the sound switches).
engine::Button* IconButton(const std::string& name, engine::Transform* parent, engine::Vector2 at, float size,
                           const std::string& sprite) {
    engine::RectTransform* rt = Placed(name, parent, at, {size, size});
    auto* image = rt->gameObject().AddComponent<engine::Image>(Sprite(sprite));
    // Unlike Picture, this image keeps its raycast setting, since it is the surface that takes the
    // press.
    image->SetPreserveAspect(true);
    return rt->gameObject().AddComponent<engine::Button>();
}

// What a builder needs from the frame. The popup component goes on root, so hiding that object
// hides the backdrop as well; visible parts go under content, and size lets corner elements be
// placed without asking the layout. The pointers do not own anything.
struct Shell {
    engine::Object* root = nullptr;
    engine::Transform* content = nullptr;
    engine::Text* title = nullptr;
    engine::Transform* ribbon = nullptr;
    engine::Vector2 size;
};

// The frame every popup shares: a full-screen transparent backdrop that takes every press,
// the panel in the middle and the title ribbon across its top.
Shell MakeShell(const SceneSettings& s, const std::string& name, engine::Transform* canvas,
                engine::Vector2 fallbackSize, const std::string& title) {
    Shell shell;
    engine::RectTransform* root = Element(name, canvas);
    root->Stretch();
    auto* blocker = root->gameObject().AddComponent<engine::Image>();
    blocker->SetColor(engine::Color::Clear());
    shell.root = &root->gameObject();
    // The popup's name is part of the settings key, for example "ui.popups.WinPopup.size", as well
    // as the prefix of the object names. Renaming a popup silently drops its configured size and
    // position back to the fallbacks.
    shell.size = s.Vec2("ui.popups." + name + ".size", fallbackSize);
    engine::RectTransform* content = Placed(name + "Content", &root->transform(),
                                            s.Vec2("ui.popups." + name + ".position", {0, 0}), shell.size);
    auto* panel = content->gameObject().AddComponent<engine::Image>(Sprite(s.String("ui.popups.panelSprite", "Sprites/UI/panel")));
    panel->SetType(engine::ImageType::Sliced);
    shell.content = &content->transform();
    const float top = shell.size.y * 0.5f;
    // The ribbon is 30 wider than the panel on each side and its centre is 8 below the panel's top
    // edge. For a 600 by 600 panel it is 660 wide, centred at y 292, and being 110 high it reaches
    // 47 above the panel. It is a child of the content, so it moves with the panel.
    engine::RectTransform* ribbon = Placed(name + "Ribbon", shell.content, {0, top - 8}, {shell.size.x + 60, 110});
    auto* ribbonImage = ribbon->gameObject().AddComponent<engine::Image>(Sprite("Sprites/Popups/ribbon"));
    ribbonImage->SetType(engine::ImageType::Sliced);
    ribbonImage->SetRaycastTarget(false);
    shell.ribbon = &ribbon->transform();
    shell.title = Label(name + "Title", shell.ribbon, {0, 8}, {shell.size.x - 20, 80}, 44, kTitleColor, title);
    return shell;
}

// T must have the popupContent and popupCtr members set here. The component is attached to the
// shell's root, which is what Hide later relies on.
template <typename T>
T* Finish(const Shell& shell, UIPopupController* ctr) {
    auto* popup = shell.root->AddComponent<T>();
    popup->popupContent = shell.content;
    popup->popupCtr = ctr;
    return popup;
}

// The centre lies 26 inside the panel's top right corner, and with a size of 84 the button sticks
// out 16 past both edges. On the 620 by 600 lose popup that is (284, 274). The position uses the
// shell's size, so it follows a size changed in the settings.
engine::Button* CloseButton(const Shell& shell) {
    return IconButton(shell.root->name() + "Close", shell.content,
                      {shell.size.x * 0.5f - 26, shell.size.y * 0.5f - 26}, 84, "Sprites/Popups/close");
}

UIPopupWin* BuildWin(const SceneSettings& s, engine::Transform* canvas, UIPopupController* ctr) {
    Shell shell = MakeShell(s, "WinPopup", canvas, {600, 600}, "Level complete!");
    auto* win = Finish<UIPopupWin>(shell, ctr);
    // Left, middle, right; the middle star is larger (170 against 140) and 40 higher. Each filled
    // star is created after the empty one at the same spot, so it covers it. Only the filled ones
    // are kept in starSlots, and the empty ones remain as the background when a filled star is
    // hidden.
    const engine::Vector2 slots[3] = {{-170, 90}, {0, 130}, {170, 90}};
    for (int i = 0; i < 3; ++i) {
        const float size = i == 1 ? 170.0f : 140.0f;
        Picture("WinStarSlot" + std::to_string(i), shell.content, slots[i], {size, size}, "Sprites/UI/star_empty");
        win->starSlots[i] = Picture("WinStar" + std::to_string(i), shell.content, slots[i], {size, size}, "Sprites/UI/star_filled");
    }
    win->levelText = Label("WinLevel", shell.content, {0, -50}, {500, 60}, 40, kTextColor);
    win->playBtn = CandyButton("WinNext", shell.content, {0, -190}, {300, 110}, "Sprites/UI/button_normal", "Next", "Sprites/Popups/icon_play");
    return win;
}

// Holds two alternative sets of contents under one frame: the offers to keep playing, and the
// give-up choice. Each has its own stretched group object, so a whole set is switched with one
// SetActive, and each has its own list of objects to scale. The ribbon belongs to both lists
// because both sets show it.
UIPopupLose* BuildLose(const SceneSettings& s, engine::Transform* canvas, UIPopupController* ctr) {
    Shell shell = MakeShell(s, "LosePopup", canvas, {620, 600}, "Out of moves!");
    auto* lose = Finish<UIPopupLose>(shell, ctr);
    lose->titleText = shell.title;

    engine::RectTransform* normal = Element("LoseOffers", shell.content);
    normal->Stretch();
    lose->groupBtnNormal = &normal->gameObject();
    Label("LoseOfferText", &normal->transform(), {0, 150}, {540, 90}, 32, kTextColor, "Keep playing with more shots?");
    Picture("LoseCoinIcon", &normal->transform(), {-40, 85}, {52, 52}, "Sprites/UI/coin");
    lose->coinsText = Label("LoseCoins", &normal->transform(), {30, 85}, {120, 52}, 32, kTextColor, "0");
    // The price sits on the right of its button, beside a coin.
    engine::Text* caption = nullptr;
    // The caption pointer is needed because CandyButton returns only the button, and the text has
    // to move left to make room. The coin then covers x 77 to 133 and the price box 125 to 205,
    // inside the button's right edge at 220.
    lose->buyBtn = CandyButton("LoseBuy", &normal->transform(), {0, -15}, {440, 110}, "Sprites/Popups/button_orange",
                               "+8 shots", "", &caption);
    caption->gameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({-70, 4});
    Picture("LoseBuyCoin", &lose->buyBtn->transform(), {105, 4}, {56, 56}, "Sprites/UI/coin");
    lose->priceText = Label("LosePrice", &lose->buyBtn->transform(), {165, 4}, {80, 60}, 38, engine::Color::White());
    lose->videoBtn = CandyButton("LoseVideo", &normal->transform(), {0, -145}, {440, 110}, "Sprites/Popups/button_blue",
                                 "+10 shots", "Sprites/Popups/icon_video");
    lose->refusalText = Label("LoseRefusal", &normal->transform(), {0, -240}, {560, 60}, 26, {0.85f, 0.15f, 0.2f, 1});
    // Starts hidden, since there is nothing to refuse when the popup is first shown.
    lose->refusalText->gameObject().SetActive(false);
    lose->exitBtn = CloseButton(shell);
    lose->scaleObjects = {shell.ribbon, &lose->buyBtn->transform(), &lose->videoBtn->transform(), &lose->exitBtn->transform()};

    engine::RectTransform* forced = Element("LoseGiveUp", shell.content);
    forced->Stretch();
    lose->groupBtnLose = &forced->gameObject();
    Label("LoseGiveUpText", &forced->transform(), {0, 120}, {540, 120}, 32, kTextColor, "No more shots can help here.");
    lose->retryLoseBtn = CandyButton("LoseRetry", &forced->transform(), {0, -40}, {380, 110}, "Sprites/UI/button_normal",
                                     "Retry", "Sprites/Popups/icon_retry");
    lose->exitLoseBtn = CandyButton("LoseExit", &forced->transform(), {0, -170}, {380, 110}, "Sprites/Popups/button_red",
                                    "Give up", "Sprites/Popups/icon_home");
    lose->scaleObjectsLose = {shell.ribbon, &lose->retryLoseBtn->transform(), &lose->exitLoseBtn->transform()};
    // The offers group has no retry button, so this stays null; the retry in the give-up group is
    // retryLoseBtn.
    lose->retryBtn = nullptr;
    // The offers are the set left active after building. Code that shows the give-up group must
    // also hide the offers, as both fill the same content area.
    forced->gameObject().SetActive(false);
    return lose;
}

UIPopupSettings* BuildSettings(const SceneSettings& s, engine::Transform* canvas, UIPopupController* ctr) {
    Shell shell = MakeShell(s, "SettingsPopup", canvas, {600, 640}, "Paused");
    auto* settings = Finish<UIPopupSettings>(shell, ctr);
    settings->levelTxt = Label("SettingsLevel", shell.content, {0, 170}, {500, 56}, 36, kTextColor);
    settings->musicBtn = IconButton("SettingsMusic", shell.content, {-150, 60}, 120, "Sprites/Popups/icon_music_on");
    settings->soundFxBtn = IconButton("SettingsSound", shell.content, {0, 60}, 120, "Sprites/Popups/icon_sound_on");
    settings->colourMarksBtn = IconButton("SettingsColourMarks", shell.content, {150, 60}, 120, "Sprites/Symbols/icon_marks_off");
    // In these three pairs the "on" sprite comes first and the "off" sprite second; swapping them
    // would show the opposite state. The icons given to the buttons above are only what they start
    // with.
    settings->musicSprs = {Sprite("Sprites/Popups/icon_music_on"), Sprite("Sprites/Popups/icon_music_off")};
    settings->soundFxSprs = {Sprite("Sprites/Popups/icon_sound_on"), Sprite("Sprites/Popups/icon_sound_off")};
    settings->colourMarksSprs = {Sprite("Sprites/Symbols/icon_marks_on"), Sprite("Sprites/Symbols/icon_marks_off")};
    settings->closeBtn = CandyButton("SettingsResume", shell.content, {0, -70}, {400, 100}, "Sprites/UI/button_normal",
                                     "Resume", "Sprites/Popups/icon_play");
    // Retry and Quit share a row: each is 200 wide and 105 off centre, which leaves a gap of 10
    // between them.
    settings->replayBtn = CandyButton("SettingsReplay", shell.content, {-105, -195}, {200, 96}, "Sprites/Popups/button_blue",
                                      "Retry", "Sprites/Popups/icon_retry");
    settings->homeBtn = CandyButton("SettingsHome", shell.content, {105, -195}, {200, 96}, "Sprites/Popups/button_red",
                                    "Quit", "Sprites/Popups/icon_home");
    settings->scaleObjects = {shell.ribbon, &settings->musicBtn->transform(), &settings->soundFxBtn->transform(),
                              &settings->colourMarksBtn->transform(), &settings->closeBtn->transform(), &settings->replayBtn->transform(), &settings->homeBtn->transform()};
    return settings;
}

UIPopupQuitLevel* BuildQuitLevel(const SceneSettings& s, engine::Transform* canvas, UIPopupController* ctr) {
    Shell shell = MakeShell(s, "QuitLevelPopup", canvas, {600, 560}, "Leave the level?");
    auto* quit = Finish<UIPopupQuitLevel>(shell, ctr);
    Label("QuitLevelText", shell.content, {0, 120}, {520, 90}, 32, kTextColor, "Leaving costs a life.");
    engine::RectTransform* row = Placed("QuitLevelHearts", shell.content, {0, 20}, {500, 100});
    quit->heartContent = &row->transform();
    for (int i = 0; i < 5; ++i) {
        // The hearts stand at x -200, -100, 0, 100 and 200 inside the row; at 88 wide they are 12
        // apart.
        quit->heartImgs[i] = Picture("QuitLevelHeart" + std::to_string(i), &row->transform(), {-200.0f + 100.0f * i, 0},
                                     {88, 88}, "Sprites/UI/heart");
    }
    // The whole heart is first and the lost one second. The row is the only scale object, so the
    // five hearts scale together rather than one by one.
    quit->hearts = {Sprite("Sprites/UI/heart"), Sprite("Sprites/Popups/heart_lost")};
    quit->quitBtn = CandyButton("QuitLevelLeave", shell.content, {0, -150}, {380, 110}, "Sprites/Popups/button_red",
                                "Leave", "Sprites/Popups/icon_home");
    quit->closeBtn = CloseButton(shell);
    quit->scaleObjects = {quit->heartContent};
    return quit;
}

UIPopupRating* BuildRating(const SceneSettings& s, engine::Transform* canvas, UIPopupController* ctr) {
    Shell shell = MakeShell(s, "RatePopup", canvas, {620, 560}, "Enjoying Hexpop?");
    auto* rate = Finish<UIPopupRating>(shell, ctr);
    engine::Text* prompt = Label("RatePrompt", shell.content, {0, -120}, {520, 70}, 30, kTextColor, "Tap a star to rate the game");
    rate->textObj = &prompt->gameObject();
    Label("RateText", shell.content, {0, 130}, {520, 80}, 30, kTextColor, "How do you like it so far?");
    rate->scaleObjects = {shell.ribbon};
    // Five stars from x -220 to 220 in steps of 110, each 100 wide. They are buttons, despite the
    // array's name, because the player taps them. Each also joins the scale list after the ribbon,
    // so the list keeps their left-to-right order.
    for (int i = 0; i < 5; ++i) {
        rate->starImgs[i] = IconButton("RateStar" + std::to_string(i), shell.content, {-220.0f + 110.0f * i, 20}, 100,
                                       "Sprites/UI/star_empty");
        rate->scaleObjects.push_back(&rate->starImgs[i]->transform());
    }
    // Filled first, empty second, while the stars themselves start with the empty sprite.
    rate->starSprs = {Sprite("Sprites/UI/star_filled"), Sprite("Sprites/UI/star_empty")};
    rate->rateBtn = CandyButton("RateSubmit", shell.content, {0, -150}, {320, 100}, "Sprites/UI/button_normal", "Rate");
    rate->closeBtn = CloseButton(shell);
    return rate;
}

UIPopupWifi* BuildWifi(const SceneSettings& s, engine::Transform* canvas, UIPopupController* ctr) {
    Shell shell = MakeShell(s, "WifiPopup", canvas, {580, 500}, "No connection");
    auto* wifi = Finish<UIPopupWifi>(shell, ctr);
    Picture("WifiIcon", shell.content, {0, 90}, {140, 140}, "Sprites/Popups/wifi_off");
    Label("WifiText", shell.content, {0, -30}, {500, 90}, 30, kTextColor, "Connect to the internet to watch a video.");
    wifi->okBtn = CandyButton("WifiOk", shell.content, {0, -150}, {300, 100}, "Sprites/UI/button_normal", "OK");
    return wifi;
}

UIPopupNotice* BuildNotice(const SceneSettings& s, engine::Transform* canvas, UIPopupController* ctr) {
    Shell shell = MakeShell(s, "NoticePopup", canvas, {620, 520}, "");
    auto* notice = Finish<UIPopupNotice>(shell, ctr);
    // This popup is reused for different messages, so title, message and button caption are
    // created empty and their pointers kept. Whoever shows it has to fill in all three, or the old
    // text stays.
    notice->titleText = shell.title;
    shell.title->SetFontSize(36);
    notice->messageText = Label("NoticeText", shell.content, {0, 40}, {540, 200}, 30, kTextColor);
    notice->actionBtn = CandyButton("NoticeAction", shell.content, {0, -150}, {340, 100}, "Sprites/UI/button_normal", "",
                                    "", &notice->actionText);
    return notice;
}

UIPopupNoLives* BuildNoLives(const SceneSettings& s, engine::Transform* canvas, UIPopupController* ctr) {
    Shell shell = MakeShell(s, "NoLivesPopup", canvas, {600, 600}, "No lives left");
    auto* noLives = Finish<UIPopupNoLives>(shell, ctr);
    Picture("NoLivesHeart", shell.content, {0, 120}, {150, 150}, "Sprites/Popups/heart_lost");
    // Created without text; the popup component holds the pointer so the remaining time can be
    // written into it.
    noLives->countdownText = Label("NoLivesCountdown", shell.content, {0, 0}, {520, 60}, 34, kTextColor);
    noLives->playBtn = CandyButton("NoLivesPlay", shell.content, {0, -110}, {340, 100}, "Sprites/UI/button_normal", "Play",
                                   "Sprites/Popups/icon_play");
    noLives->mapBtn = CandyButton("NoLivesMap", shell.content, {0, -220}, {340, 90}, "Sprites/Popups/button_blue", "Map",
                                  "Sprites/Popups/icon_home");
    return noLives;
}

// Not a popup in the sense of MakeShell: it has no backdrop and no component of its own, and its
// pieces are stored directly on the controller. Its images take no raycasts, so they do not block
// presses.
void BuildStartBanner(const SceneSettings& s, engine::Transform* canvas, UIPopupController* ctr) {
    engine::RectTransform* banner = Placed("StartBanner", canvas, s.Vec2("ui.popups.banner.position", {0, 80}),
                                           s.Vec2("ui.popups.banner.size", {720, 300}));
    auto* image = banner->gameObject().AddComponent<engine::Image>(Sprite("Sprites/Popups/banner"));
    image->SetType(engine::ImageType::Sliced);
    image->SetRaycastTarget(false);
    engine::RectTransform* anim = Placed("StartBannerGoal", &banner->transform(), {0, 50}, {130, 130});
    ctr->targetAnim = &anim->transform();
    // No sprite is given here. The goal's picture differs by level, and MainGameLinks::Connect
    // supplies a goalIcon callback that reads it from the top bar.
    ctr->targetImg = anim->gameObject().AddComponent<engine::Image>();
    ctr->targetImg->SetPreserveAspect(true);
    ctr->targetImg->SetRaycastTarget(false);
    ctr->targetTxt = Label("StartBannerText", &banner->transform(), {0, -70}, {640, 70}, 40, engine::Color::White());
    ctr->startGamePopup = &banner->gameObject();
    banner->gameObject().SetActive(false);
}

void BuildWarning(const SceneSettings& s, engine::Transform* canvas, UIPopupController* ctr) {
    engine::RectTransform* warning = Placed("LowShotsWarning", canvas, s.Vec2("ui.popups.warning.position", {0, -300}),
                                            s.Vec2("ui.popups.warning.size", {520, 110}));
    auto* image = warning->gameObject().AddComponent<engine::Image>(Sprite("Sprites/Popups/ribbon"));
    image->SetType(engine::ImageType::Sliced);
    image->SetRaycastTarget(false);
    // The number is part of a fixed string and no pointer to this label is kept, so the wording
    // does not follow a change in when the warning is shown.
    Label("LowShotsWarningText", &warning->transform(), {0, 8}, {480, 70}, 36, engine::Color::White(), "Only 10 shots left!");
    ctr->warningPopup = &warning->gameObject();
    warning->gameObject().SetActive(false);

    // A sibling of the warning rather than its child, so the two can be shown and hidden
    // separately.
    engine::Image* finger = Picture("RecommendFinger", canvas, s.Vec2("ui.popups.finger.position", {250, -420}),
                                    s.Vec2("ui.popups.finger.size", {110, 110}), "Sprites/Popups/finger");
    ctr->recommendFinger = &finger->gameObject();
    finger->gameObject().SetActive(false);
}

void BuildPauseButton(const SceneSettings& s, engine::Transform* canvas, UIPopupController* ctr) {
    engine::RectTransform* rt = Element("PauseButton", canvas);
    // Anchored to the bottom right corner instead of the centre, so it stays near that corner on
    // screens of other proportions. The default offset is 56 left and 56 up from it.
    rt->Place({1, 0}, s.Vec2("ui.popups.pause.position", {-56, 56}), s.Vec2("ui.popups.pause.size", {88, 88}));
    auto* image = rt->gameObject().AddComponent<engine::Image>(Sprite("Sprites/Popups/icon_pause"));
    image->SetPreserveAspect(true);
    auto* button = rt->gameObject().AddComponent<engine::Button>();
    // The lambda holds the controller as a raw pointer, so it must not be called once the
    // controller is gone.
    button->onClick.AddListener(ctr->Watch(), [ctr] {
        ctr->PlaySound(TypeAudio::Eff_ButtonClick);
        ctr->DoShowPopup(UIPopupController::Settings);
    });
}

// The popup component sits on the shell's root, so this takes the backdrop away too. A backdrop
// left active would go on catching presses meant for the level.
void Hide(UIPopupBase* popup) { popup->gameObject().SetActive(false); }

}  // namespace

MainGamePopups::Built MainGamePopups::Build(const SceneSettings& s) {
    engine::EventSystem::Install();
    engine::Object* canvasObj = engine::Object::Create("PopupCanvas");
    auto* canvas = canvasObj->AddComponent<engine::Canvas>();
    canvas->SetReferenceResolution(kReference);
    engine::Transform* root = &canvasObj->transform();

    auto* ctr = canvasObj->AddComponent<UIPopupController>();
    // The panel's alpha is kept apart from its colour: panelColor below defaults to alpha 0, so
    // the panel starts clear, and this value is handed to the controller.
    ctr->panelAlpha = s.Float("ui.popups.panelAlpha", 0.6f);
    BuildPauseButton(s, root, ctr);
    BuildWarning(s, root, ctr);

    // The panel comes after the controls of the level, so it dims them too, and before
    // the popups, which it sits under.
    engine::RectTransform* panel = Element("PopupPanel", root);
    panel->Stretch();
    ctr->panelPopupImg = panel->gameObject().AddComponent<engine::Image>();
    ctr->panelPopupImg->SetColor(s.Color("ui.popups.panelColor", {0.05f, 0.02f, 0.15f, 0}));
    ctr->panelPopup = &panel->gameObject();
    panel->gameObject().SetActive(false);
    // Created after the panel, so the panel does not dim the banner, and before the popups, so
    // they cover it.
    BuildStartBanner(s, root, ctr);

    // Slots are chosen by the controller's enum, so this order does not affect lookup, but it does
    // set the drawing order: QuitLevel, built after Settings, appears over it. The notice and
    // no-lives popups come last and lie on top of the rest.
    ctr->uiPopupBases[UIPopupController::Win] = BuildWin(s, root, ctr);
    ctr->uiPopupBases[UIPopupController::Settings] = BuildSettings(s, root, ctr);
    ctr->uiPopupBases[UIPopupController::QuitLevel] = BuildQuitLevel(s, root, ctr);
    ctr->uiPopupBases[UIPopupController::Lose] = BuildLose(s, root, ctr);
    ctr->uiPopupBases[UIPopupController::Rate] = BuildRating(s, root, ctr);
    ctr->uiPopupBases[UIPopupController::Wifi] = BuildWifi(s, root, ctr);
    ctr->noticePopup = BuildNotice(s, root, ctr);
    ctr->noLivesPopup = BuildNoLives(s, root, ctr);
    // A slot without a popup is null and is skipped. The notice and no-lives popups are not in
    // this array, so they are hidden separately below; a new popup kept outside the array needs
    // its own Hide call.
    for (UIPopupBase* popup : ctr->uiPopupBases) {
        if (popup) Hide(popup);
    }
    Hide(ctr->noticePopup);
    Hide(ctr->noLivesPopup);

    // Shares the canvas object with the popup controller and gets a pointer to it. The callbacks
    // of both controllers are still unset here; MainGameLinks::Connect assigns them.
    auto* game = canvasObj->AddComponent<UIInGameController>();
    game->popupCtr = ctr;
    return {ctr, game};
}

}  // namespace hexpop
