// One offscreen frame at 720 x 1280 with the game's load: a background, 200 bubbles,
// 300 effect sprites (turned, scaled, fading) and a full interface (top bar, texts, icons,
// a masked charge bar, buttons). Target: at most 8 ms per frame. The parts are measured
// alone as well, to see where the time goes.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/backend/offscreen/OffscreenBackend.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Fonts.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Each part is one bit, so a scene is chosen by or-ing them: kBackground | kEffects is 5, and
// Build tests every bit on its own. A new part needs the next free bit, 16, and kAll has to grow
// with it to 31.
enum Part : int { kBackground = 1, kBubbles = 2, kEffects = 4, kInterface = 8, kAll = 15 };

SpriteRenderer* Sprite(const std::string& path, Vector3 at, const char* layer, float scale = 1) {
    Object* o = Object::Create("sprite");
    o->transform().SetPosition(at);
    o->transform().SetLocalScale({scale, scale, 1});
    auto* r = o->AddComponent<SpriteRenderer>(SpriteLibrary::Load(path));
    r->SetSortingLayerName(layer);
    return r;
}

Object* Element(Transform& parent, Vector2 anchor, Vector2 position, Vector2 size) {
    Object* o = Object::Create("ui", &parent);
    o->AddComponent<RectTransform>()->Place(anchor, position, size);
    return o;
}

// The label has no size of its own: it stretches over its parent, so callers set the text's box
// through the Element they pass in.
void Label(Transform& parent, const std::string& text, int size) {
    Object* o = Object::Create("label", &parent);
    o->AddComponent<RectTransform>()->Stretch();
    o->AddComponent<Text>(text)->SetFontSize(size);
}

void BuildInterface() {
    Object* root = Object::Create("Canvas");
    root->AddComponent<Canvas>();
    Transform& ui = root->transform();
    Object* top = Element(ui, {0.5f, 1}, {0, -84}, {720, 168});
    top->AddComponent<Image>(SpriteLibrary::Load("Sprites/UI/topbar_bg"))->SetType(ImageType::Sliced);
    Label(Element(top->transform(), {0.5f, 0.5f}, {0, 10}, {300, 60})->transform(), "Level 127", 40);
    Label(Element(top->transform(), {0, 0.5f}, {120, 0}, {160, 50})->transform(), "Moves 23", 30);
    Label(Element(top->transform(), {1, 0.5f}, {-120, 0}, {160, 50})->transform(), "12 / 30", 30);
    // The anchors come out at 0.3, 0.5 and 0.7 of the bar's width; the first two stars are filled
    // and the last is empty.
    for (int i = 0; i < 3; ++i) {
        Element(top->transform(), {0.3f + 0.2f * i, 0}, {0, 10}, {48, 48})
            ->AddComponent<Image>(SpriteLibrary::Load(i == 2 ? "Sprites/UI/star_empty" : "Sprites/UI/star_filled"));
    }
    Element(ui, {0, 1}, {40, -200}, {56, 56})->AddComponent<Image>(SpriteLibrary::Load("Sprites/UI/coin"));
    Element(ui, {1, 1}, {-40, -200}, {56, 56})->AddComponent<Image>(SpriteLibrary::Load("Sprites/UI/heart"));

    Object* bar = Element(ui, {0, 0}, {140, 220}, {200, 40});
    bar->AddComponent<Image>(SpriteLibrary::Load("Sprites/UI/panel"))->SetType(ImageType::Sliced);
    Object* mask = Element(bar->transform(), {0.5f, 0.5f}, {0, 0}, {184, 24});
    mask->AddComponent<RectMask>();
    // The fill is as wide as its mask, 184, but sits 60 to the left, so 60 units stick out and 124
    // stay visible. That overhang is what gives the mask something to cut; centred, the fill would
    // fit exactly.
    Element(mask->transform(), {0.5f, 0.5f}, {-60, 0}, {184, 24})->AddComponent<Image>()->SetColor({0.3f, 0.9f, 0.3f, 1});

    for (int i = 0; i < 3; ++i) {
        Object* b = Element(ui, {0.2f + 0.3f * i, 0}, {0, 70}, {180, 90});
        b->AddComponent<Image>(SpriteLibrary::Load("Sprites/UI/button_normal"))->SetType(ImageType::Sliced);
        b->AddComponent<Button>();
        Label(b->transform(), i == 0 ? "Swap" : (i == 1 ? "Boost" : "Pause"), 30);
    }
}

// Runs as the scene's builder, from the callback OpenScene registers. The camera is made whatever
// the parts are.
void Build(int parts) {
    Object* camera = Object::Create("camera");
    camera->transform().SetPosition({5.5f, 0, -10});
    camera->AddComponent<Camera>()->SetOrthographicSize(10);
    if (parts & kBackground) Sprite("Sprites/Backgrounds/bg_beach", {5.5f, 0, 50}, "Default");
    const char* colours[] = {"blue", "red", "yellow", "green", "pink", "purple", "brown"};
    if (parts & kBubbles) {
        // Twenty rows of ten on the hexagonal grid.
        for (int i = 0; i < 200; ++i) {
            // Odd rows shift right by half a cell, and rows lie 0.866 apart, about half the square
            // root of 3, as for touching circles of diameter 1. Bubble 57 is row 5, column 7, at x
            // 8.0 and y 4.67.
            int row = i / 10, col = i % 10;
            float x = 0.5f + col + (row % 2) * 0.5f, y = 9.0f - row * 0.866f;
            Sprite(std::string("Sprites/Bubbles/bubble_") + colours[i % 7], {x, y, 0}, "Default");
        }
    }
    if (parts & kEffects) {
        // Seeding inside this branch gives the same 300 sprites in every run and every combination
        // of parts, so their timings can be compared. Adding or reordering a Random call below
        // changes the whole picture.
        Random::InitState(7);
        for (int i = 0; i < 300; ++i) {
            // Braces evaluate their values from left to right, so x is drawn before y with any
            // compiler; plain function arguments would not promise that order.
            Vector3 at{Random::Range(0.0f, 11.0f), Random::Range(-9.0f, 9.0f), 0};
            auto* r = Sprite(i % 2 ? "Sprites/Effects/particle_glow" : "Sprites/Effects/particle_spark", at, "Effect",
                             Random::Range(0.3f, 0.9f));
            r->transform().SetRotation(Random::Range(0.0f, 360.0f));
            r->SetColor({1, 1, 1, Random::Range(0.3f, 1.0f)});
        }
    }
    if (parts & kInterface) BuildInterface();
}

// Starts from a reset runtime because each benchmark call builds its scene anew. The scene must be
// registered before it is loaded, and parts is copied into the callback so that it stays valid
// after this function returns.
std::unique_ptr<OffscreenBackend> OpenScene(int parts) {
    Runtime::Reset();
    auto backend = OffscreenBackend::Create(720, 1280);
    SceneManager::Register("RenderBench", [parts](Scene&) { Build(parts); });
    SceneManager::LoadScene("RenderBench");
    Runtime::RunFrames(1);
    RenderSystem::RenderFrame(*backend);  // decoding, uploads and glyphs out of the way
    return backend;
}

// Every frame drawn whole: what a frame costs when everything on it changed.
void BM_OffscreenFrame(benchmark::State& state) {
    auto backend = OpenScene(static_cast<int>(state.range(0)));
    // Nothing in this scene is changed between iterations, so without a full redraw the loop would
    // measure an idle screen, which is the other benchmark's case.
    backend->SetFullRedraw(true);
    for (auto _ : state) RenderSystem::RenderFrame(*backend);
    // Holds the count of the last frame only, and is read before the reset.
    state.counters["draw calls"] = RenderSystem::lastDrawCalls();
    Runtime::Reset();
}

// Only what changed redrawn: nothing (an idle screen), or one bubble moving each frame.
void BM_OffscreenFrameDamageOnly(benchmark::State& state) {
    auto backend = OpenScene(kAll);
    bool moving = state.range(0) != 0;
    // Created in both cases, so the idle and the moving run draw the same scene and differ only in
    // the movement.
    SpriteRenderer* mover = Sprite("Sprites/Bubbles/bubble_red", {1, 0, -1}, "Effect");
    float x = 1;
    for (auto _ : state) {
        // At 0.05 per frame the bubble needs about 180 frames from 1 to 10. The check comes after
        // the move, so one frame just past 10 is still drawn before x returns to 1.
        if (moving) mover->transform().SetPosition({x += 0.05f, 0, -1});
        if (x > 10) x = 1;
        RenderSystem::RenderFrame(*backend);
    }
    Runtime::Reset();
}

}  // namespace

BENCHMARK(BM_OffscreenFrameDamageOnly)->ArgName("moving")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole frame comes first, then each part alone, then pairs. Setting a pair's time against the
// sum of its two parts shows what drawing one over the other adds or saves.
BENCHMARK(BM_OffscreenFrame)
    ->ArgName("parts")
    ->Arg(kAll)
    ->Arg(kBackground)
    ->Arg(kBubbles)
    ->Arg(kEffects)
    ->Arg(kInterface)
    ->Arg(kBackground | kEffects)
    ->Arg(kBubbles | kEffects)
    ->Arg(kBackground | kBubbles)
    ->Unit(benchmark::kMillisecond);
