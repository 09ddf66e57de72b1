/*
 * Assembles a demo scene entirely in code and registers its builder with the scene manager under
 * kSceneName. Build runs a series of helpers that create world objects, looping tweens, a physics
 * drop, an animated character and a canvas. The helpers share no globals; the one value passed
 * between them is the character, which the interface needs so that a button click can play an
 * animation on it. After building, tweens, physics and the click handler drive the scene, with no
 * per-frame code here.
 */
#include "scenes/ShowcaseScene.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Fonts.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace showcase {
namespace {

// Names the object after the last path segment, so "Sprites/UI/coin" would give "coin"; without a
// slash, rfind returns npos, adding 1 wraps to 0 and the whole path is used. Sprites sharing a
// path therefore share a name. The renderer is returned so that callers can reach the object and
// its transform for tweens, masks or physics.
SpriteRenderer* AddSprite(const std::string& path, Vector3 at, const std::string& layer, int order,
                          float scale = 1.0f) {
    Object* o = Object::Create(path.substr(path.rfind('/') + 1));
    o->transform().SetPosition(at);
    o->transform().SetLocalScale({scale, scale, 1});
    auto* r = o->AddComponent<SpriteRenderer>(SpriteLibrary::Load(path));
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
    return r;
}

void AddCamera() {
    Object* o = Object::Create("Main Camera");
    o->SetTag("MainCamera");
    o->transform().SetPosition(kCameraPosition);
    auto* camera = o->AddComponent<Camera>();
    // With an orthographic view, depth does not change drawn size. The layer-stack bubbles at z
    // offsets -5, 0 and 5 therefore differ in size through their scale constants, not their
    // distance.
    camera->SetOrthographicSize(kCameraSize);
    camera->SetBackgroundColor({0.08f, 0.1f, 0.2f, 1});
}

// Default layer: the background, the walls, the bubbles.
void AddBoard() {
    // x 5.5 is midway between the walls at 0 and 11; the launcher uses the same centre line. Order
    // -100 keeps the background under the walls at -10 and the bubbles at 0 within the Default
    // layer.
    AddSprite("Sprites/Backgrounds/bg_beach", {5.5f, 0, 50}, "Default", -100);
    AddSprite("Sprites/Board/wall_left", {0, 2, 0}, "Default", -10, 1.6f);
    AddSprite("Sprites/Board/wall_right", {11, 2, 0}, "Default", -10, 1.6f);

    const char* colours[] = {"blue", "red", "yellow", "green", "pink", "purple", "brown"};
    for (int i = 0; i < 7; ++i) {
        // Bubbles sit one unit apart, at x offsets 0 to 6. The loop bound must match the length of
        // the array above.
        Vector3 at = kColourRowStart + Vector3{static_cast<float>(i), 0, 0};
        AddSprite(std::string("Sprites/Bubbles/bubble_") + colours[i], at, "Default", 0);
    }
    const char* specials[] = {"glass", "iron", "rainbow", "bomb", "waterball", "buddy"};
    for (int i = 0; i < 6; ++i) {
        // Half a unit across and 0.866 down puts each special one unit from its upper neighbours,
        // since 0.5² + 0.866² is about 1. The two rows interlock as a hexagonal grid; changing one
        // offset alone would open gaps or overlap the bubbles.
        Vector3 at = kColourRowStart + Vector3{0.5f + i, -0.866f, 0};
        AddSprite(std::string("Sprites/Bubbles/bubble_") + specials[i], at, "Default", 0);
    }
    // An overlay on the glass bubble, on the effect layer.
    AddSprite("Sprites/Overlays/overlay_ice", kColourRowStart + Vector3{0.5f, -0.866f, 0}, "Effect", 0);

    // Sorting layers beat depth: the yellow bubble is farthest but on the top layer.
    AddSprite("Sprites/Bubbles/bubble_red", kLayerStack + Vector3{0, 0, -5}, "Default", 0, kStackRedScale);
    AddSprite("Sprites/Bubbles/bubble_blue", kLayerStack, "Effect", 0, kStackBlueScale);
    AddSprite("Sprites/Bubbles/bubble_yellow", kLayerStack + Vector3{0, 0, 5}, "UI", 0, kStackYellowScale);
}

// A tween of each kind on world objects.
void AddMotion() {
    auto* mover = AddSprite("Sprites/Bubbles/bubble_green", {6.5f, 2.5f, 0}, "Default", 1);
    // A loop count of -1 repeats without end, and Yoyo plays alternate passes backwards: 1.5
    // seconds out to x 9.5, then 1.5 back to 6.5.
    Tweens::MoveX(mover->transform(), 9.5f, 1.5f)->SetLoops(-1, LoopType::Yoyo)->SetEase(Ease::InOutSine);

    auto* pulse = AddSprite("Sprites/Bubbles/bubble_pink", {8, 0.2f, 0}, "Default", 1);
    Tweens::Scale(pulse->transform(), 1.3f, 0.6f)->SetLoops(-1, LoopType::Yoyo)->SetEase(Ease::InOutQuad);

    auto* spark = AddSprite("Sprites/Effects/particle_spark", {8, 0.2f, 0}, "Effect", 0, 2.0f);
    // Each Incremental pass carries on from where the last one ended. Linear easing keeps the
    // speed constant across the joins, where an eased turn would slow down once per revolution.
    Tweens::RotateBy(spark->transform(), 360, 2.0f)->SetLoops(-1, LoopType::Incremental)->SetEase(Ease::Linear);

    // Offset 3 lands on the fourth colour in the row, green, and the Effect layer draws the glow
    // over it.
    auto* glow = AddSprite("Sprites/Effects/particle_glow", kColourRowStart + Vector3{3, 0, 0}, "Effect", 0, 2.2f);
    Tweens::Fade(*glow, 0.2f, 0.8f)->SetLoops(-1, LoopType::Yoyo);

    auto* traveller = AddSprite("Sprites/Bubbles/bubble_purple", {3, -2.3f, 0}, "Default", 1);
    // The bubble's own position is the start of the path, so the list holds only the points that
    // follow. Yoyo retraces the route instead of snapping back to the start.
    Tweens::Path(traveller->transform(), {{4.5f, -1.5f, 0}, {6, -3.5f, 0}, {8.2f, -2.5f, 0}}, 2.5f)
        ->SetLoops(-1, LoopType::Yoyo);

    auto* jumper = AddSprite("Sprites/Bubbles/bubble_yellow", {2.5f, -4.5f, 0}, "Default", 1);
    auto sequence = Tweens::Sequence(jumper->gameObject());
    // The steps run one after another: hop to x 5, shake there, hop back to 2.5. Ending at the
    // starting position lets the sequence repeat without a visible jump, so keep the last target
    // equal to the spawn point.
    sequence->Append(Tweens::Jump(jumper->transform(), {5, -4.5f, 0}, 1.2f, 2, 1.0f))
        ->Append(Tweens::ShakePosition(jumper->transform(), 0.4f, 0.15f))
        ->Append(Tweens::Jump(jumper->transform(), {2.5f, -4.5f, 0}, 1.2f, 2, 1.0f))
        ->SetLoops(-1);

    // The launcher sweeps its barrel like a player aiming.
    AddSprite("Sprites/Launcher/launcher_base", {5.5f, -6.3f, 0}, "Default", 2);
    auto* barrel = AddSprite("Sprites/Launcher/launcher_barrel", {5.5f, -6.1f, 0}, "Default", 1);
    // The tween starts from the current rotation, so this sets the other end of the sweep. Without
    // it the barrel would swing between 0 and 40 instead of -40 and 40.
    barrel->transform().SetRotation(-40);
    Tweens::Rotate(barrel->transform(), 40, 1.6f)->SetLoops(-1, LoopType::Yoyo)->SetEase(Ease::InOutSine);
    for (int i = 0; i < 6; ++i) {
        // Six dots run straight up from y -4.6 to -1.1. They are not children of the barrel and do
        // not turn with it.
        AddSprite("Sprites/Launcher/aim_dot", {5.5f, -4.6f + 0.7f * i, 0}, "Effect", 0);
    }

    // A world-space fill: the charge bar under a moving mask.
    auto* bar = AddSprite("Sprites/Bubbles/bubble_waterball", {9.3f, -5.8f, 0}, "Default", 3, 1.2f);
    auto* mask = Object::Create("charge mask")->AddComponent<SpriteMask>();
    mask->SetSize({1.6f, 1.6f});
    // The mask is 1.6 high and starts 1.6 below the bubble's centre, so it covers y -8.2 to -6.6.
    // Rising to -5.8 makes it cover -6.6 to -5.0, revealing the bubble from the bottom up. A
    // change to the bubble's position must be repeated here and in the tween target.
    mask->transform().SetPosition({9.3f, -7.4f, 0});
    bar->SetMask(mask);
    Tweens::MoveY(mask->transform(), -5.8f, 1.2f)->SetLoops(-1, LoopType::Yoyo);

}

// A bubble that falls under gravity and bounces on a floor.
void AddPhysics() {
    Object* floor = Object::Create("floor");
    floor->transform().SetPosition(kFloorPosition);
    // The object's scale carries the floor's size; the collider is given no size of its own.
    floor->transform().SetLocalScale({kFloorSize.x, kFloorSize.y, 1});
    auto* floorLook = floor->AddComponent<SpriteRenderer>(Sprite::FromTexture(Texture::White(), {0.5f, 0.5f}, 4.0f));
    floorLook->SetColor({0.45f, 0.3f, 0.2f, 1});
    auto* floorShape = floor->AddComponent<BoxCollider2D>();  // static scenery: no body
    floorShape->SetSharedMaterial({0.4f, 0.5f});

    auto* ball = AddSprite("Sprites/Bubbles/bubble_red", kFallStart, "Default", 1);
    // AddSprite named this bubble_red, like the red ones in the colour row and the layer stack, so
    // a separate name tells it apart.
    ball->gameObject().SetName(kFallingBubbleName);
    auto* body = ball->gameObject().AddComponent<Rigidbody2D>();
    // Keeps the sprite upright, as contact friction could otherwise set the round body spinning.
    body->SetFreezeRotation(true);
    auto* shape = ball->gameObject().AddComponent<CircleCollider2D>();
    shape->SetRadius(0.45f);
    shape->SetSharedMaterial({0.4f, 0.6f});
}

// A character idling; the button makes it cheer.
SkeletonAnimation* AddCharacter() {
    Object* o = Object::Create(kCharacterName);
    o->transform().SetPosition({1.2f, -3.4f, 0});
    o->transform().SetLocalScale({1.2f, 1.2f, 1});
    auto* cat = o->AddComponent<SkeletonAnimation>();
    cat->Load("Animations/Characters/cat");
    cat->SetSortingOrder(5);
    cat->SetAnimation(0, "idle", true);
    return cat;
}

void AddWorldText() {
    Object* o = Object::Create("title");
    o->transform().SetPosition(kTitlePosition);
    auto* text = o->AddComponent<TextRenderer>();
    text->SetText("Hexpop");
    text->SetFont(Fonts::kDefaultBold);
    text->SetFontSize(110);
    text->SetColor({1, 1, 1, 1});
    text->SetSortingLayerName("UI");
    Tweens::Scale(o->transform(), 1.08f, 0.9f)->SetLoops(-1, LoopType::Yoyo)->SetEase(Ease::InOutSine);
}

// Places an element by a single anchor point, with position as the offset from it. The star, for
// example, uses anchor {1, 0.5} and offset {-80, 0}, which is 80 units in from the bar's right
// edge at mid height.
Object* UiElement(const std::string& name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size) {
    Object* o = Object::Create(name, &parent);
    o->AddComponent<RectTransform>()->Place(anchor, position, size);
    return o;
}

// The label stretches over its parent, so it follows the parent's size and callers choose only the
// font size.
Text* Label(Transform& parent, const std::string& text, int size) {
    Object* o = Object::Create("label", &parent);
    o->AddComponent<RectTransform>()->Stretch();
    auto* label = o->AddComponent<Text>(text);
    label->SetFont(Fonts::kDefaultBold);
    label->SetFontSize(size);
    return label;
}

void AddInterface(SkeletonAnimation* cat) {
    Object* root = Object::Create("Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetMatchWidthOrHeight(0);
    Transform& ui = root->transform();

    // Top bar, stretched across the top.
    Object* top = Object::Create("top bar", &ui);
    auto* topRect = top->AddComponent<RectTransform>();
    // Both anchors lie on the top edge, at its left and right ends, so a width delta of 0 means
    // full width at any canvas size. With the pivot at the top, the 168 units of height hang
    // downwards.
    topRect->SetAnchors({0, 1}, {1, 1});
    topRect->SetPivot({0.5f, 1});
    topRect->SetSizeDelta({0, 168});
    topRect->SetAnchoredPosition({0, 0});
    auto* topImage = top->AddComponent<Image>(SpriteLibrary::Load("Sprites/UI/topbar_bg"));
    topImage->SetType(ImageType::Sliced);
    Label(top->transform(), "Showcase", 44)->SetAlignment(TextAnchor::MiddleCenter);

    // Coins and hearts fading together through a canvas group.
    Object* group = UiElement("group", top->transform(), {0, 0.5f}, {90, 0}, {120, 60});
    // One tween on the group's alpha fades both icons together, so new icons parented here join in
    // without tweens of their own.
    auto* fade = group->AddComponent<CanvasGroup>();
    Tweens::Fade(*fade, 0.25f, 1.0f)->SetLoops(-1, LoopType::Yoyo);
    UiElement("coin", group->transform(), {0, 0.5f}, {30, 0}, {56, 56})
        ->AddComponent<Image>(SpriteLibrary::Load("Sprites/UI/coin"));
    UiElement("heart", group->transform(), {1, 0.5f}, {-30, 0}, {56, 56})
        ->AddComponent<Image>(SpriteLibrary::Load("Sprites/UI/heart"));

    // A radial fill counting round, and a bar filling under a mask.
    auto* star = UiElement("star", top->transform(), {1, 0.5f}, {-80, 0}, {84, 84})
                     ->AddComponent<Image>(SpriteLibrary::Load("Sprites/UI/star_filled"));
    star->SetType(ImageType::Filled);
    star->SetFillMethod(FillMethod::Radial360);
    star->SetFillOrigin(2);
    // Without Yoyo the fill returns to 0 after each full turn. The lambda holds star as a raw
    // pointer, so this tween must not keep running once the star is gone.
    Tweens::Value(*star, 0, 1, 2.0f, [star](float v) { star->SetFillAmount(v); })->SetLoops(-1);

    Object* barBack = UiElement("bar", ui, {0.5f, 0}, {0, 40}, {440, 44});
    barBack->AddComponent<Image>(SpriteLibrary::Load("Sprites/UI/panel"))->SetType(ImageType::Sliced);
    Object* barMask = UiElement("bar mask", barBack->transform(), {0, 0.5f}, {214, 0}, {420, 28});
    barMask->AddComponent<RectMask>();
    auto* barFill = UiElement("bar fill", barMask->transform(), {0.5f, 0.5f}, {-420, 0}, {420, 28})
                        ->AddComponent<Image>();
    barFill->SetColor({0.35f, 0.85f, 0.3f, 1});
    // The fill is as wide as its mask, 420, and starts 420 to the left, fully clipped. Sliding
    // towards 0 uncovers it: at -210 half the mask is filled. Changing the width means changing
    // both sizes and the start offset.
    Tweens::LocalMoveX(barFill->transform(), 0, 1.5f)->SetLoops(-1, LoopType::Yoyo);

    // The button and the indicator it switches.
    auto* indicator = UiElement("indicator", ui, {0, 0}, kIndicatorCenter, kIndicatorSize)->AddComponent<Image>();
    indicator->SetColor({0.5f, 0.5f, 0.5f, 1});
    indicator->SetRaycastTarget(false);

    Object* buttonObject = UiElement("button", ui, {1, 0}, kButtonCenter, kButtonSize);
    auto* buttonImage = buttonObject->AddComponent<Image>(SpriteLibrary::Load("Sprites/UI/button_normal"));
    buttonImage->SetType(ImageType::Sliced);
    auto* button = buttonObject->AddComponent<Button>();
    Text* caption = Label(buttonObject->transform(), "Tap me", 40);
    auto* clickSound = buttonObject->AddComponent<AudioSource>();
    clickSound->SetClip(AudioClip::Load("Sounds/click"));
    // The count is shared by the click handler and the delayed call, which both run after this
    // function has returned; a captured reference to a local would dangle.
    auto clicks = std::make_shared<int>(0);
    // The character lives outside the canvas, so its lifetime is separate from the button's. The
    // handler tests this watch before it touches the raw cat pointer.
    LifeWatch catAlive = cat->Watch();
    button->onClick.AddListener(indicator->Watch(), [indicator, caption, clicks, buttonObject, clickSound, cat,
                                                     catAlive] {
        ++*clicks;
        clickSound->Play();
        if (!catAlive.expired()) {
            // The cheer plays once on track 0 and idle is queued behind it, so the character
            // returns to its loop instead of stopping at the end of the cheer.
            cat->SetAnimation(0, "cheer", false);
            cat->AddAnimation(0, "idle", true, 0);
        }
        indicator->SetColor({0.2f, 0.85f, 0.25f, 1});
        caption->SetText("Clicked " + std::to_string(*clicks));
        Tweens::ShakeScale(buttonObject->transform(), 0.3f, 0.15f);
    });
    // A delayed call: the caption changes once the scene has run a second.
    Tweens::DelayedCall(*caption, 1.0f, [caption, clicks] {
        // A click within the first second has already set the caption to "Clicked 1"; the test
        // stops this call from overwriting it.
        if (*clicks == 0) caption->SetText("Tap me!");
    });
}

// AddCharacter must run before AddInterface, which calls Watch() on the returned pointer straight
// away and so needs it to be non-null. The other helpers exchange no data.
void Build(Scene&) {
    AddCamera();
    AddBoard();
    AddMotion();
    AddPhysics();
    SkeletonAnimation* cat = AddCharacter();
    AddWorldText();
    AddInterface(cat);
}

}  // namespace

// Creates no objects itself. It has to be called before the scene is requested by name.
void RegisterShowcaseScene() { SceneManager::Register(kSceneName, Build); }

}  // namespace showcase
