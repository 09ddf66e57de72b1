/*
 * Builds what the win sequence shows ahead of time and leaves it switched off. Build fills the
 * UIInGameController's tuning and links from the level's parts, then makes three groups: the pipe
 * canvas with its stars and crown, the sky with clouds and birds, and the celebration scenes with
 * their ribbon. The builders write the objects they make straight into the controller, which is
 * the state they share, so it has to exist first. Interface pieces are placed in reference units
 * from their parent's centre, the celebration in world units around one root.
 */
#include "scenes/MainGameVictory.h"

#include <string>

#include "board/figures/ChestFigure.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Fonts.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/GameDefine.h"
#include "presentation/ThemeManager.h"
#include "scenes/MainGameParts.h"
#include "scenes/SceneSettings.h"
#include "shooter/GunController.h"
#include "ui/UIInGameController.h"
#include "ui/UITopController.h"
#include "ui/VictoryPipe.h"

namespace hexpop {
namespace {

using engine::Vector2;
using engine::Vector3;

// The same reference size and plane distance setting as the top bar's canvas, so a length in
// interface units means the same on both.
constexpr Vector2 kReference{720, 1280};
// Over the emptied board and the launcher, under the characters, who cheer in front.
constexpr int kCelebrationOrder = 1;
// Well above the celebration's own orders, which run from kCelebrationOrder to three above it, so
// the ribbon and its text cover every scene.
constexpr int kRibbonOrder = 30;

// ---- interface pieces ------------------------------------------------------------------

engine::RectTransform* Element(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size) {
    engine::Object* o = engine::Object::Create(name, parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->Place({0.5f, 0.5f}, at, size);
    return rt;
}

// An empty sprite name leaves the image without a sprite. The picture keeps its proportions inside
// the given size, so the size is a limit and not always what is drawn; a caller that needs the
// full rect has to switch that off again.
engine::Image* Picture(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size,
                       const std::string& sprite) {
    auto* image = Element(name, parent, at, size)->gameObject().AddComponent<engine::Image>();
    if (!sprite.empty()) image->SetSprite(engine::SpriteLibrary::Load(sprite));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

engine::Text* Caption(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size, int fontSize,
                      engine::Color color, const std::string& text) {
    auto* label = Element(name, parent, at, size)->gameObject().AddComponent<engine::Text>(text);
    label->SetFontSize(fontSize);
    label->SetFont(engine::Fonts::kDefaultBold);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

// The stars sit over the slot that lights them; their numbers under the pipe.
void BuildStars(VictoryPipe& pipe, const SceneSettings& s, engine::Transform* parent, float channelWidth) {
    const float starSize = s.Float("victory.pipe.starSize", 112);
    const float starY = s.Float("victory.pipe.starY", 62);
    const float numberY = s.Float("victory.pipe.numberY", -78);
    const engine::Color unlitColor = s.Color("victory.pipe.numberColor", {0.75f, 0.72f, 0.9f, 1});
    const engine::Color litColor = s.Color("victory.pipe.numberLitColor", {1, 0.86f, 0.3f, 1});
    // The same index goes into each of the pipe's star and number arrays, so they need an entry
    // for every element of kStarSlots.
    for (size_t i = 0; i < VictoryPipe::kStarSlots.size(); ++i) {
        // The slots count from 1, so this is the share of the channel filled once the slot is
        // full. The cast keeps the fraction, which whole-number division would cut to 0 for every
        // slot but the last.
        const float slotEnd = static_cast<float>(VictoryPipe::kStarSlots[i]) / VictoryPipe::kSlots;
        // Goes from the channel's left end to the slot's right edge, then back half a slot to its
        // middle. If there were 10 slots in a channel of 576, slot 1 would give -288 + 57.6 - 28.8
        // = -259.2.
        const float x = -channelWidth * 0.5f + channelWidth * slotEnd - channelWidth / (2.0f * VictoryPipe::kSlots);
        const std::string n = std::to_string(i + 1);
        pipe.starActiveEffects[i] =
            Picture("StarBurst" + n, parent, {x, starY}, {starSize * 1.6f, starSize * 1.6f}, "Sprites/Effects/particle_spark");
        // The lit and unlit stars share one place and size, so changing from one to the other does
        // not shift the star.
        pipe.starsUnactive[i] = Picture("StarUnlit" + n, parent, {x, starY}, {starSize, starSize}, "Sprites/UI/star_empty");
        pipe.starsActive[i] = Picture("StarLit" + n, parent, {x, starY}, {starSize, starSize}, "Sprites/UI/star_filled");
        pipe.starsGlow[i] =
            Picture("StarGlow" + n, parent, {x, starY}, {starSize * 1.5f, starSize * 1.5f}, "Sprites/Victory/star_glow");
        pipe.numbersUnactive[i] = Caption("NumberUnlit" + n, parent, {x, numberY}, {80, 56}, 40, unlitColor, n);
        pipe.numbersActive[i] = Caption("NumberLit" + n, parent, {x, numberY}, {80, 56}, 44, litColor, n);
    }
}

// Returns the pipe, but also sets the controller's victoryPipeGroup and bubbleVictoryPos on the
// way. All the pieces hang on one root, so fading its group or moving the root takes the whole
// pipe along.
VictoryPipe* BuildPipe(UIInGameController& game, const SceneSettings& s, engine::Transform* canvas) {
    const Vector2 size = s.Vec2("victory.pipe.size", {640, 120});
    engine::RectTransform* root = Element("VictoryPipe", canvas, s.Vec2("victory.pipe.position", {0, 40}), size);
    game.victoryPipeGroup = root->gameObject().AddComponent<engine::CanvasGroup>();
    auto* pipe = root->gameObject().AddComponent<VictoryPipe>();
    engine::Transform* t = &root->transform();

    const Vector2 mouthSize = s.Vec2("victory.pipe.mouthSize", {140, 110});
    const Vector2 mouthAt = s.Vec2("victory.pipe.mouthPosition", {0, -98});
    pipe->pipeGlowEffect = Picture("MouthGlow", t, mouthAt, mouthSize * 1.8f, "Sprites/Effects/particle_glow");
    engine::Image* mouth = Picture("PipeMouth", t, mouthAt, mouthSize, "Sprites/Victory/pipe_mouth");
    // The mouth's own transform is handed over, not a copy of its position, so it stays right when
    // the pipe is moved or scaled.
    game.bubbleVictoryPos = &mouth->transform();
    Picture("PipeTube", t, {0, 0}, size, "Sprites/Victory/pipe_tube");
    pipe->victoryPipeBar = Picture("PipeFill", t, {0, 0}, size, "Sprites/Victory/pipe_fill");
    pipe->victoryPipeBar->SetType(engine::ImageType::Filled);
    pipe->victoryPipeBar->SetFillMethod(engine::FillMethod::Horizontal);
    // Picture keeps proportions by default. The fill has to cover its whole rect, so that a share
    // of the fill amount is the same share of the width.
    pipe->victoryPipeBar->SetPreserveAspect(false);

    const Vector2 crownSize = s.Vec2("victory.pipe.crownSize", {190, 147});
    const Vector2 crownAt = s.Vec2("victory.pipe.crownPosition", {0, 200});
    pipe->crownUnactive = Picture("CrownUnlit", t, crownAt, crownSize, "Sprites/Victory/crown_unlit");
    pipe->crownActive = Picture("CrownLit", t, crownAt, crownSize, "Sprites/Victory/crown_lit");
    // The stars are spread over the channel inside the tube, not over the whole tube: with the
    // defaults 640 * 0.9 = 576 units. If the tube picture changes, channelFraction has to follow
    // or the stars drift off their slots.
    BuildStars(*pipe, s, t, size.x * s.Float("victory.pipe.channelFraction", 0.9f));
    // Comes last because the fill, crown, star and number fields are all set by now.
    pipe->Prepare();
    return pipe;
}

void BuildPipeCanvas(UIInGameController& game, const SceneSettings& s, engine::Camera* camera) {
    engine::Object* canvasObj = engine::Object::Create("VictoryCanvas");
    auto* canvas = canvasObj->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::CanvasRenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(s.Float("ui.planeDistance", 5));
    canvas->SetReferenceResolution(kReference);
    canvas->SetSortingLayerName(GameDefine::SL_UI);
    canvas->SetSortingOrder(0);
    // Presses go on to the launcher, whose release skips the sequence.
    canvasObj->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    engine::Transform* root = &canvasObj->transform();

    // The zero size is only a placeholder; Stretch on the next line makes the panel follow the
    // canvas on every screen shape.
    engine::RectTransform* panel = Element("VictoryPanel", root, {0, 0}, {0, 0});
    panel->Stretch();
    game.victoryPanelBG = panel->gameObject().AddComponent<engine::Image>();
    game.victoryPanelBG->SetColor(s.Color("victory.panelColor", {0.05f, 0.02f, 0.15f, 1}));
    game.victoryPanelBG->SetRaycastTarget(false);

    game.victoryPipe = BuildPipe(game, s, root);

    engine::Text* skip = Caption("TapToSkip", root, s.Vec2("victory.tapToSkip.position", {0, -470}), {520, 70},
                                 s.Int("victory.tapToSkip.fontSize", 36), engine::Color::White(), "Tap to skip");
    // Pulses without end between the starting alpha and 0.35, taking 0.6 each way.
    engine::Tweens::Fade(*skip, 0.35f, 0.6f)->SetLoops(-1, engine::LoopType::Yoyo)->SetUpdate(true);
    game.tapToSkip = &skip->gameObject();
    // Has its own switch, so turning on the canvas does not yet show the hint.
    game.tapToSkip->SetActive(false);
    game.victoryObj = canvasObj;
    // Switched off only after the whole tree is built and its pointers are stored. The controller
    // gets the canvas object as victoryObj to switch it on again.
    canvasObj->SetActive(false);
}

// ---- the celebration -------------------------------------------------------------------

engine::SpriteRenderer* Sprite(const std::string& name, engine::Transform* parent, Vector3 at, float scale,
                               const std::string& sprite, int order) {
    // Without a parent the object stands at the top of the scene, and the local position set next
    // is then a world position. BuildQueenScene relies on this for the stage.
    engine::Object* o = parent ? engine::Object::Create(name, parent) : engine::Object::Create(name);
    o->transform().SetLocalPosition(at);
    o->transform().SetLocalScale({scale, scale, 1});
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::SpriteLibrary::Load(sprite));
    r->SetSortingLayerName(GameDefine::SL_EFFECT);
    r->SetSortingOrder(order);
    return r;
}

// A figure of the celebration hops in place, each a little out of step with the others.
void Hop(engine::Transform& t, float height, float period, float delay) {
    // The height is added to where the figure stands now, so it must be placed before this call.
    // One tween covers only the way up and the yoyo loop brings it down, hence half the period: a
    // period of 0.8 rises for 0.4 and falls for 0.4.
    engine::Tweens::LocalMoveY(t, t.localPosition().y + height, period * 0.5f)
        ->SetEase(engine::Ease::OutQuad)
        ->SetLoops(-1, engine::LoopType::Yoyo)
        ->SetDelay(delay)
        ->SetUpdate(true);
}

void BuildSky(UIInGameController& game, const SceneSettings& s, ThemeManager* theme) {
    // Behind the climb, from the top of the field to above the highest celebration.
    const Vector2 from = s.Vec2("victory.sky.bottomLeft", {-3, 11});
    const Vector2 to = s.Vec2("victory.sky.topRight", {14, 48});
    engine::Object* skyObj = engine::Object::Create("VictorySky");
    // The sprite is placed by its middle, so the two corners are turned into a centre and a size.
    // The defaults give a centre of (5.5, 29.5) and a size of 17 by 37.
    skyObj->transform().SetPosition({(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f, 0});
    auto* sky = skyObj->AddComponent<engine::SpriteRenderer>();
    sky->SetSprite(engine::SpriteLibrary::Load("Sprites/Victory/sky"));
    sky->SetDrawMode(engine::SpriteDrawMode::Sliced);
    sky->SetSize({to.x - from.x, to.y - from.y});
    sky->SetSortingOrder(-99);  // just over the level's background
    game.topBG = sky;
    // The theme manager is optional. Without one the sky is still built and reaches the controller
    // as topBG.
    if (theme) theme->winBG = skyObj;
    skyObj->SetActive(false);

    engine::Object* clouds = engine::Object::Create("VictoryClouds");
    const std::vector<Vector3> cloudAt = {{1.0f, 19.5f, 0}, {9.5f, 22.5f, 0}, {3.5f, 27.5f, 0}, {10.0f, 31.0f, 0},
                                          {0.5f, 35.0f, 0}, {7.0f, 40.5f, 0}, {2.5f, 44.0f, 0}};
    for (size_t i = 0; i < cloudAt.size(); ++i) {
        // The scale runs through 1.2, 1.45 and 1.7 and starts again, so neighbouring clouds differ
        // in size while sharing one picture.
        engine::SpriteRenderer* cloud = Sprite("Cloud" + std::to_string(i), &clouds->transform(), cloudAt[i],
                                               1.2f + 0.25f * static_cast<float>(i % 3), "Sprites/Victory/cloud", -98);
        // Sprite puts everything on the effect layer, which is meant for things in front of the
        // board. Clouds and birds go back to the Default layer, where -98 and -97 keep the birds
        // over the clouds.
        cloud->SetSortingLayerName("Default");
        cloud->SetColor({1, 1, 1, 0.92f});
    }
    game.cloudsObj = &clouds->transform();
    clouds->SetActive(false);

    engine::Object* birds = engine::Object::Create("VictoryBirds");
    const std::vector<Vector3> birdAt = {{-2.0f, 36.5f, 0}, {-3.3f, 37.6f, 0}, {-4.2f, 35.8f, 0}, {-5.6f, 38.4f, 0}};
    for (size_t i = 0; i < birdAt.size(); ++i) {
        engine::SpriteRenderer* bird =
            Sprite("Bird" + std::to_string(i), &birds->transform(), birdAt[i], 0.9f, "Sprites/Victory/bird", -97);
        bird->SetSortingLayerName("Default");
        // Each bird hops in its own local space, so the group can be moved as a whole without
        // disturbing the hops. Bird 0 has a period of 0.5 and no delay, bird 3 a period of 0.8 and
        // a delay of 0.21.
        Hop(bird->transform(), 0.25f, 0.5f + 0.1f * static_cast<float>(i), 0.07f * static_cast<float>(i));
    }
    game.birdsGroup = &birds->transform();
    birds->SetActive(false);
}

// Rolling hills, a nearer one in front, down past the bottom of the tallest screen.
void Hills(engine::Transform* scene) {
    // Sprite takes one scale for both axes, so the stretched height is set afterwards and replaces
    // it.
    Sprite("Hill", scene, {0, -10.0f, 0}, 1.0f, "Sprites/Victory/hill", kCelebrationOrder + 1)
        ->transform()
        .SetLocalScale({1.0f, 1.7f, 1});
    // The negative x scale mirrors the picture, so the same hill does not look repeated. Both
    // hills have the same sorting order; the small negative z is what sets this one apart.
    Sprite("NearHill", scene, {0.8f, -13.5f, -0.005f}, 1.0f, "Sprites/Victory/hill", kCelebrationOrder + 1)
        ->transform()
        .SetLocalScale({-1.1f, 1.7f, 1});
}

// The freed buddies cheer on a hill under a rainbow.
engine::Object* BuildBuddiesScene(engine::Transform* root) {
    engine::Object* scene = engine::Object::Create("BuddiesScene", root);
    Sprite("Rainbow", &scene->transform(), {0, -10.6f, 0}, 1.0f, "Sprites/Victory/rainbow", kCelebrationOrder);
    Hills(&scene->transform());
    const char* colours[] = {"red", "yellow", "green", "blue", "pink", "purple", "brown"};
    // The count has to match the colour list above, which is indexed by i.
    for (int i = 0; i < 7; ++i) {
        // Seven places 1.4 apart, even about the scene's middle: -4.2, -2.8 and so on up to 4.2.
        const float x = -4.2f + 1.4f * static_cast<float>(i);
        // Mixes the heights so the row looks like a crowd: (i * 3) % 4 gives 0, 3, 2, 1, 0, 3, 2,
        // which lifts the buddies by 0, 1.05, 0.7, 0.35, 0, 1.05 and 0.7.
        const float y = -10.6f + 0.35f * static_cast<float>((i * 3) % 4);
        engine::SpriteRenderer* buddy =
            Sprite(std::string("Buddy_") + colours[i], &scene->transform(), {x, y, -0.01f}, 1.05f,
                   std::string("Sprites/Bubbles/bubble_buddy_") + colours[i], kCelebrationOrder + 2);
        Hop(buddy->transform(), 0.55f, 0.6f + 0.05f * static_cast<float>(i % 3), 0.09f * static_cast<float>(i));
    }
    return scene;
}

// The chest's gold on an island in the sky.
engine::Object* BuildChestScene(UIInGameController& game, engine::Transform* root, const SceneSettings& s) {
    engine::Object* scene = engine::Object::Create("ChestScene", root);
    Sprite("Island", &scene->transform(), {0, 17.9f, 0}, 1.0f, "Sprites/Victory/island", kCelebrationOrder);
    // Gets a scale but no position here, so it starts at the scene's origin, far below the island
    // at 17.9. The controller receives its transform, and the tuning carries clearModeAnimPos.
    engine::Object* chest = engine::Object::Create("ClearBubbleModeAnim", &scene->transform());
    chest->transform().SetLocalScale({1.3f, 1.3f, 1});
    auto* skeleton = chest->AddComponent<engine::SkeletonAnimation>();
    skeleton->Load(s.String("chest.animation", "Animations/Characters/chest"));
    skeleton->SetSortingLayerName(GameDefine::SL_EFFECT);
    skeleton->SetSortingOrder(kCelebrationOrder + 2);
    // The skeleton has to be loaded before an animation can be picked by name. This one loops on
    // track 0.
    skeleton->SetAnimation(0, "Idle_after", true);
    game.clearBubbleModeAnim = &chest->transform();
    for (int i = 0; i < 5; ++i) {
        engine::SpriteRenderer* spark =
            Sprite("Sparkle" + std::to_string(i), &scene->transform(),
                   {-3.0f + 1.5f * static_cast<float>(i), 19.3f + 0.4f * static_cast<float>(i % 2), -0.02f}, 0.5f,
                   "Sprites/Effects/particle_spark", kCelebrationOrder + 3);
        // Each sparkle fades at its own pace, from 0.45 for the first to 0.85 for the last, so
        // they fall out of step without any delays.
        engine::Tweens::Fade(*spark, 0.1f, 0.45f + 0.1f * static_cast<float>(i))
            ->SetLoops(-1, engine::LoopType::Yoyo)
            ->SetUpdate(true);
    }
    return scene;
}

// The stage the queen jumps down to.
engine::Object* BuildQueenScene(UIInGameController& game, engine::Transform* root) {
    // The root must already be in its final place, because the stage below takes a world position
    // from it once and does not follow it later.
    engine::Object* scene = engine::Object::Create("QueenScene", root);
    Sprite("Rainbow", &scene->transform(), {0, -10.9f, 0}, 1.0f, "Sprites/Victory/rainbow", kCelebrationOrder);
    Hills(&scene->transform());
    // Shown on its own as the queen jumps down, before the rest of her scene.
    engine::SpriteRenderer* stage = Sprite("QueenStage", nullptr, root->position() + Vector3{0, -9.6f, -0.01f}, 1.0f,
                                           "Sprites/Victory/stage", kCelebrationOrder + 2);
    // The stage has no parent, so switching the queen's scene or the celebration root on or off
    // leaves it alone; it needs this switch of its own. With the default root at (5.5, 9.75) it
    // stands at (5.5, 0.15).
    game.queenStageObj = &stage->gameObject();
    game.queenStageObj->SetActive(false);
    return scene;
}

void BuildCelebration(UIInGameController& game, const SceneSettings& s) {
    engine::Object* root = engine::Object::Create("VictoryScene");
    // Set before the scenes are built, since the queen's stage reads this position while it is
    // being made.
    root->transform().SetPosition(s.Vec3("victory.scenePosition", {5.5f, 9.75f, 0}));
    // The order is part of the contract with the controller, which gets a plain list: 0 is the
    // buddies, 1 the chest, 2 the queen.
    game.victoryScenes = {BuildBuddiesScene(&root->transform()), BuildChestScene(game, &root->transform(), s),
                          BuildQueenScene(game, &root->transform())};
    for (engine::Object* scene : game.victoryScenes) scene->SetActive(false);

    engine::Object* ribbonObj = engine::Object::Create("VictoryRibbon", &root->transform());
    auto* ribbon = ribbonObj->AddComponent<engine::SkeletonAnimation>();
    ribbon->Load(s.String("victory.ribbon.animation", "Animations/Victory/ribbon"));
    ribbon->SetSortingLayerName(GameDefine::SL_EFFECT);
    ribbon->SetSortingOrder(kRibbonOrder);
    // The words ride on the banner's body, so they unroll with it.
    engine::Transform* body = ribbon->FindBone("body");
    // Bones can be looked up only once the skeleton is loaded. If it has no bone of that name, the
    // words hang on the ribbon object instead: still shown, but not moving with the banner's body.
    engine::Object* words = engine::Object::Create("RibbonText", body ? body : &ribbonObj->transform());
    words->transform().SetLocalPosition({0, 0.12f, -0.01f});
    auto* text = words->AddComponent<engine::TextRenderer>();
    text->SetText(s.String("victory.ribbon.text", "Well done!"));
    text->SetFont(engine::Fonts::kDefaultBold);
    text->SetFontSize(s.Int("victory.ribbon.fontSize", 64));
    text->SetColor(engine::Color::White());
    text->SetSortingLayerName(GameDefine::SL_EFFECT);
    text->SetSortingOrder(kRibbonOrder + 1);
    game.victoryRibbon = ribbon;
    ribbonObj->SetActive(false);
    game.victorySceneObj = root;
    // The scenes and the ribbon are already off one by one, so switching on the root alone shows
    // nothing; the scene wanted has to be switched on as well.
    root->SetActive(false);
}

// The shots left fly through nothing on their way to the pipe.
void KeepWinBubblesApart() {
    const int win = engine::LayerMask::NameToLayer(GameDefine::LAYER_BUBBLE_WIN);
    // A negative number means the project has no layer of that name. There is then nothing to set
    // apart, and the number must not be used as a layer index.
    if (win < 0) return;
    // The loop also meets the win layer itself, so these bubbles pass through one another too.
    for (int layer = 0; layer < engine::LayerMask::kMaxLayers; ++layer) engine::Physics2D::IgnoreLayerCollision(win, layer);
}

}  // namespace

VictoryTuning MainGameVictory::ReadTuning(const SceneSettings& s) {
    VictoryTuning t;
    // The field's present value is passed as the fallback, so a missing key keeps the default from
    // VictoryTuning. The prefix is added here: "fillStep" reads "victory.fillStep". The whole
    // number and the vectors below do not fit this float helper and spell out their keys.
    auto read = [&s](const char* key, float& value) { value = s.Float(std::string("victory.") + key, value); };
    read("panelFadeTime", t.panelFadeTime);
    read("panelAlpha", t.panelAlpha);
    read("pipeFadeTime", t.pipeFadeTime);
    read("pipeScaleTime", t.pipeScaleTime);
    read("starsScaleTime", t.starsScaleTime);
    read("stepWait", t.stepWait);
    read("fireInterval", t.fireInterval);
    read("bubbleScale", t.bubbleScale);
    read("bubbleScaleTime", t.bubbleScaleTime);
    read("bubbleFlyTime", t.bubbleFlyTime);
    read("fillStep", t.fillStep);
    read("fullPipeWait", t.fullPipeWait);
    read("pipeLeaveDelay", t.pipeLeaveDelay);
    read("pipeLeaveTime", t.pipeLeaveTime);
    read("pipeLeaveX", t.pipeLeaveX);
    read("afterPipeWait", t.afterPipeWait);
    read("interstitialWait", t.interstitialWait);
    t.skipFromLevelsAfterAds = s.Int("victory.skipFromLevelsAfterAds", t.skipFromLevelsAfterAds);
    t.targetRestPos = s.Vec2("victory.targetRestPos", t.targetRestPos);
    read("targetTurnTime", t.targetTurnTime);
    read("targetMoveTime", t.targetMoveTime);
    read("afterRescueWait", t.afterRescueWait);
    read("chestOpenWait", t.chestOpenWait);
    read("queenStageRise", t.queenStageRise);
    read("queenStageScale", t.queenStageScale);
    read("queenStageMoveTime", t.queenStageMoveTime);
    read("queenStageWait", t.queenStageWait);
    read("topBGFadeTime", t.topBGFadeTime);
    read("cameraRiseTime", t.cameraRiseTime);
    read("cameraRiseDelay", t.cameraRiseDelay);
    read("sceneRevealDelay", t.sceneRevealDelay);
    read("cameraDropTime", t.cameraDropTime);
    read("cameraDropDelay", t.cameraDropDelay);
    read("cameraDropBelow", t.cameraDropBelow);
    read("birdsFlyTime", t.birdsFlyTime);
    read("birdsFlyDelay", t.birdsFlyDelay);
    read("birdsTargetX", t.birdsTargetX);
    read("winMusicFadeTime", t.winMusicFadeTime);
    t.ribbonTopPos = s.Vec3("victory.ribbonTopPos", t.ribbonTopPos);
    t.ribbonBottomPos = s.Vec3("victory.ribbonBottomPos", t.ribbonBottomPos);
    t.clearModeAnimPos = s.Vec3("victory.clearModeAnimPos", t.clearModeAnimPos);
    read("ribbonTopThinRaise", t.ribbonTopThinRaise);
    read("clearModeAnimThinRaise", t.clearModeAnimThinRaise);
    read("ribbonBottomThinRaiseTall", t.ribbonBottomThinRaiseTall);
    read("ribbonBottomThinRaise", t.ribbonBottomThinRaise);
    return t;
}

void MainGameVictory::Build(MainGameParts& parts, const SceneSettings& s) {
    UIInGameController* game = parts.game;
    // Without the controller there is nowhere to store the pieces, so nothing is built and the
    // collision layers stay as they were.
    if (!game) return;
    KeepWinBubblesApart();
    game->tuning = ReadTuning(s);
    // These three are the controller's own fields rather than part of the tuning, but follow the
    // same rule: no setting, no change.
    game->topCameraPos = s.Float("victory.topCameraPos", game->topCameraPos);
    game->starWinAnimTime = s.Float("victory.starWinAnimTime", game->starWinAnimTime);
    game->starWinDelayTime = s.Float("victory.starWinDelayTime", game->starWinDelayTime);
    game->themeManager = parts.theme;
    game->cameraCtr = parts.cameraController;
    game->gameCtr = parts.board;
    game->gunCtr = parts.launcher.gun;
    game->launcherObj = parts.launcher.launcher;
    // BuildTopBar puts the UITopController on the canvas object, so this group covers the whole
    // top canvas, the lives and the progress notice included. With no top bar, uiTop is left as it
    // was.
    if (parts.top) game->uiTop = parts.top->gameObject().AddComponent<engine::CanvasGroup>();
    // Looked up in the scene rather than taken from the parts, so the level's figures have to be
    // in place before Build is called.
    game->chestFigure = engine::Object::FindObjectOfType<ChestFigure>(true);

    BuildPipeCanvas(*game, s, parts.camera);
    BuildSky(*game, s, parts.theme);
    BuildCelebration(*game, s);
}

}  // namespace hexpop
