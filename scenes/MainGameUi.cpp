/*
 * Puts together the bar at the top of the level screen as a tree of interface objects on one
 * canvas drawn through the game camera. BuildTopBar is the way in: it lays out the goal, its
 * count, the level and the score, gives the bar to BuildLivesCounter and the whole canvas to
 * BuildProgressNotice, and adds the UITopController last, when the pieces it points to exist.
 * Values that change later reach the texts through the callbacks and pointers handed over here.
 */
#include "scenes/MainGameUi.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/SceneSettings.h"
#include "foundation/UILiveController.h"
#include "ui/LivesCounterView.h"
#include "ui/ProgressNotice.h"
#include "ui/UITopController.h"

namespace hexpop {
namespace {

constexpr engine::Vector2 kReference{720, 1280};

engine::RectTransform* Element(const std::string& name, engine::Transform* parent) {
    engine::Object* o = engine::Object::Create(name, parent);
    return o->AddComponent<engine::RectTransform>();
}

// The rect is stretched over the parent, so the text takes its place and size from the parent
// alone. To move a label, move what it hangs on.
engine::Text* Label(const std::string& name, engine::Transform* parent, int fontSize, engine::Color color,
                    const std::string& text = "") {
    engine::RectTransform* rt = Element(name, parent);
    rt->Stretch();
    auto* label = rt->gameObject().AddComponent<engine::Text>(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetFont(engine::Fonts::kDefaultBold);
    return label;
}

}  // namespace

UITopController* MainGameUi::BuildTopBar(const SceneSettings& s, engine::Camera* camera) {
    engine::Object* canvasObj = engine::Object::Create("TopCanvas");
    auto* canvas = canvasObj->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::CanvasRenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(s.Float("ui.planeDistance", 5));
    canvas->SetReferenceResolution(kReference);
    canvas->SetSortingLayerName("UI");

    engine::RectTransform* bar = Element("TopBar", &canvasObj->transform());
    const float barHeight = s.Float("ui.topBar.height", 150);
    // Both anchors lie on the canvas's top edge, so a width delta of 0 means full width, and the
    // pivot at the top makes the height grow downwards. On the reference screen the defaults give
    // a bar of 720 by 150.
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({0, barHeight});
    bar->SetAnchoredPosition({0, 0});
    auto* barImage = bar->gameObject().AddComponent<engine::Image>();
    barImage->SetSprite(engine::SpriteLibrary::Find(s.String("ui.topBar.sprite", "Sprites/UI/topbar_bg")));
    barImage->SetColor(s.Color("ui.topBar.color", {0.16f, 0.22f, 0.42f, 0.92f}));

    engine::RectTransform* goal = Element("Goal", &bar->transform());
    goal->Place({0.5f, 0.5f}, s.Vec2("ui.topBar.goalPosition", {-60, -6}), s.Vec2("ui.topBar.goalSize", {96, 96}));
    auto* icon = goal->gameObject().AddComponent<engine::Image>();
    icon->SetPreserveAspect(true);

    engine::RectTransform* count = Element("GoalCount", &bar->transform());
    count->Place({0.5f, 0.5f}, s.Vec2("ui.topBar.countPosition", {50, -6}), s.Vec2("ui.topBar.countSize", {140, 90}));
    auto* countText = count->gameObject().AddComponent<engine::Text>("0");
    countText->SetFontSize(s.Int("ui.topBar.countFontSize", 60));
    countText->SetFont(engine::Fonts::kDefaultBold);

    engine::RectTransform* level = Element("LevelNumber", &bar->transform());
    // Level and score share a column 250 units right of the bar's centre, one 16 above the middle
    // and one 16 below. With a width of 200 the column ends at 350, just inside the reference half
    // width of 360.
    level->Place({0.5f, 0.5f}, s.Vec2("ui.topBar.levelPosition", {250, 16}), s.Vec2("ui.topBar.levelSize", {200, 36}));
    auto* levelText = level->gameObject().AddComponent<engine::Text>("");
    levelText->SetFontSize(s.Int("ui.topBar.levelFontSize", 26));
    levelText->SetFont(engine::Fonts::kDefaultBold);
    levelText->SetColor(s.Color("ui.topBar.levelColor", {1.0f, 0.86f, 0.45f, 1}));

    engine::RectTransform* score = Element("Score", &bar->transform());
    score->Place({0.5f, 0.5f}, s.Vec2("ui.topBar.scorePosition", {250, -16}), s.Vec2("ui.topBar.scoreSize", {200, 40}));
    auto* scoreText = score->gameObject().AddComponent<engine::Text>("0");
    scoreText->SetFontSize(s.Int("ui.topBar.scoreFontSize", 32));
    scoreText->SetFont(engine::Fonts::kDefaultBold);

    BuildLivesCounter(s, &bar->transform());
    BuildProgressNotice(s, &canvasObj->transform());

    auto* top = canvasObj->AddComponent<UITopController>();
    top->fallbackTargetIcons = s.Strings("ui.topBar.fallbackGoalIcons", {});
    top->targetIcon = icon;
    top->canvas = canvas;
    // Both fields hold the one goal transform, so whatever animates targetAnim also acts on the
    // place that targetTr gives.
    top->targetTr = &goal->transform();
    top->targetAnim = &goal->transform();
    // The texts outlive nothing of the bar, but the bar may go before a late update.
    const auto show = [](engine::Text* text) {
        // The raw pointer is followed only while the watch handle has not expired. A value that
        // comes after the text is destroyed is dropped without a sign.
        return [text, alive = text->Watch()](const std::string& value) {
            if (!alive.expired()) text->SetText(value);
        };
    };
    top->targetCountTxt = show(countText);
    top->scoreTxt = show(scoreText);
    top->levelTxt = show(levelText);
    return top;
}

void MainGameUi::BuildLivesCounter(const SceneSettings& s, engine::Transform* bar) {
    // Until the map screen exists, the level's top bar carries the lives counter.
    engine::RectTransform* heart = Element("Lives", bar);
    heart->Place({0.5f, 0.5f}, s.Vec2("ui.lives.heartPosition", {-300, 0}), s.Vec2("ui.lives.heartSize", {64, 64}));
    auto* heartImage = heart->gameObject().AddComponent<engine::Image>();
    heartImage->SetSprite(engine::SpriteLibrary::Find(s.String("ui.lives.heartSprite", "Sprites/UI/heart")));
    heartImage->SetPreserveAspect(true);
    engine::Text* count = Label("LivesCount", &heart->transform(), s.Int("ui.lives.countFontSize", 30),
                                engine::Color::White());

    engine::RectTransform* time = Element("LivesTimeLeft", bar);
    // A sibling of the heart, not its child, so it is placed from the bar's centre. By default it
    // starts at -205 - 60 = -265, and the heart ends at -300 + 32 = -268; moving one means moving
    // the other.
    time->Place({0.5f, 0.5f}, s.Vec2("ui.lives.timeLeftPosition", {-205, 0}),
                s.Vec2("ui.lives.timeLeftSize", {120, 60}));
    auto* timeText = time->gameObject().AddComponent<engine::Text>();
    timeText->SetFontSize(s.Int("ui.lives.timeLeftFontSize", 26));
    timeText->SetFont(engine::Fonts::kDefaultBold);

    auto* counter = heart->gameObject().AddComponent<UILiveController>();
    auto* view = heart->gameObject().AddComponent<LivesCounterView>();
    view->counter = counter;
    view->livesText = count;
    view->timeLeftText = timeText;
}

void MainGameUi::BuildProgressNotice(const SceneSettings& s, engine::Transform* canvas) {
    engine::RectTransform* box = Element("ProgressNotSaved", canvas);
    // Just under the top bar, clear of the board's opening rows and of the launcher.
    box->SetAnchors({0, 1}, {1, 1});
    box->SetPivot({0.5f, 1});
    box->SetSizeDelta({0, s.Float("ui.notSaved.height", 56)});
    // The setting is a distance down from the canvas's top edge, but y grows upwards, hence the
    // minus: 84 becomes -84.
    box->SetAnchoredPosition({0, -s.Float("ui.notSaved.top", 84)});
    auto* backing = box->gameObject().AddComponent<engine::Image>();
    backing->SetColor(s.Color("ui.notSaved.color", {0.6f, 0.1f, 0.1f, 0.85f}));
    Label("ProgressNotSavedText", &box->transform(), s.Int("ui.notSaved.fontSize", 26), engine::Color::White(),
          "Progress is not being saved");
    // The component sits on the canvas and not on the box it controls, so switching the box off
    // does not also switch off the code that has to bring it back.
    auto* notice = canvas->gameObject().AddComponent<ProgressNotice>();
    notice->banner = &box->gameObject();
}

}  // namespace hexpop
