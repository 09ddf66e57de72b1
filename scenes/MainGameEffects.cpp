/*
 * Prepares the level scene's effect objects ahead of need and leaves the visible ones inactive.
 * Build makes the EffectController first, gives BuildDarkening a reference so it can hand over its
 * sprite, then stores the two cheer objects on the board. The darkening, the sparks and the banner
 * are all children of the camera, so they keep their place in the view when it moves. Board,
 * registry and camera must already be set in the parts, and MainGameLinks::Connect has to come
 * later because it reads parts.effects.
 */
#include "scenes/MainGameEffects.h"

#include <string>
#include <vector>

#include "board/GameController.h"
#include "board/ObjectInstanceManager.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Fonts.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "foundation/GameDefine.h"
#include "presentation/BurstEffect.h"
#include "presentation/EffectController.h"
#include "scenes/MainGameParts.h"
#include "scenes/SceneSettings.h"
#include "presentation/CheerBanner.h"

namespace hexpop {

namespace {

// Order 41 is one above the banner's plate, which uses 40 on the same layer, so the word is drawn
// over the plate. Change the two together. The position is not set here; a caller that wants the
// word elsewhere has to move it.
engine::TextRenderer* Word(engine::Transform& parent, const std::string& text, int fontSize, engine::Color colour) {
    engine::Object* o = engine::Object::Create("Word", &parent);
    auto* word = o->AddComponent<engine::TextRenderer>();
    word->SetText(text);
    word->SetFontSize(fontSize);
    word->SetFont(engine::Fonts::kDefaultBold);
    word->SetColor(colour);
    word->SetSortingLayerName(GameDefine::SL_UI);
    word->SetSortingOrder(41);
    return word;
}

void BuildDarkening(EffectController& effects, engine::Camera& camera) {
    engine::Object* dark = engine::Object::Create("BlackBGEffect", &camera.transform());
    dark->transform().SetLocalPosition({0, 0, 10});
    // Far larger than any view: the camera fit changes the visible size.
    dark->transform().SetLocalScale({60, 60, 1});
    auto* shade = dark->AddComponent<engine::SpriteRenderer>();
    shade->SetSprite(engine::SpriteLibrary::Load("Sprites/Effects/shade"));
    // Black with zero alpha: even when the object is activated, the view stays clear until the
    // alpha is raised.
    shade->SetColor({0, 0, 0, 0});
    shade->SetSortingLayerName(GameDefine::SL_EFFECT);
    shade->SetSortingOrder(-10);
    dark->SetActive(false);
    effects.blackBGEffect = shade;
}

// Sparks over the board with the cheer's word; shown for every cheer.
engine::Object* BuildCheerEffect(engine::Camera& camera, const SceneSettings& s) {
    engine::Object* cheer = engine::Object::Create("CheerEffect", &camera.transform());
    cheer->transform().SetLocalPosition(s.Vec3("cheer.effectPosition", {0, 2.5f, 5}));
    // Offsets from the cheer object, not from the camera. With the default effectPosition the
    // third burst, at y 2.4, ends up 2.5 + 2.4 = 4.9 above the camera's centre. The loop runs over
    // this list and indexes tints with the same i, so a sixth burst needs a sixth tint.
    const std::vector<engine::Vector2> bursts = {{-3.0f, 1.0f}, {3.2f, 0.6f}, {0.0f, 2.4f}, {-1.6f, -1.2f}, {1.8f, -1.4f}};
    const char* tints[] = {"yellow", "pink", "blue", "green", "purple"};
    engine::Scene& templates = engine::SceneManager::TemplateScene();
    for (size_t i = 0; i < bursts.size(); ++i) {
        // The template lives in the template scene and only the copy goes under the cheer, so the
        // scale and spark distance below change that copy alone. They are set before SetActive so
        // the burst has them when it is activated.
        engine::Object* made = BurstEffect::CreateTemplate(std::string("Cheer/") + tints[i], 1.2f, &templates);
        engine::Object* burst = engine::Object::Instantiate(*made, &cheer->transform());
        burst->transform().SetLocalPosition({bursts[i].x, bursts[i].y, 0});
        burst->transform().SetLocalScale({1.8f, 1.8f, 1});
        burst->GetComponent<BurstEffect>()->sparkDistance = 1.2f;
        burst->SetActive(true);
    }
    Word(cheer->transform(), s.String("cheer.word", "Great!"), s.Int("cheer.wordFontSize", 96), {1, 0.92f, 0.35f, 1});
    cheer->SetActive(false);
    return cheer;
}

// The banner of a bigger turn: it drops in from above the view and leaves downward.
engine::Transform* BuildCheerBanner(engine::Camera& camera, const SceneSettings& s) {
    engine::Object* banner = engine::Object::Create("CheerBanner", &camera.transform());
    auto* drop = banner->AddComponent<CheerBanner>();
    // Measured in the camera's local space. It has to stay above the top of the visible area, or
    // the banner would pop into view instead of dropping in.
    drop->startLocalY = s.Float("cheer.bannerStartY", 11.0f);
    auto* plate = banner->AddComponent<engine::SpriteRenderer>();
    plate->SetSprite(engine::SpriteLibrary::Load("Sprites/UI/panel"));
    plate->SetDrawMode(engine::SpriteDrawMode::Sliced);
    plate->SetSize(s.Vec2("cheer.bannerSize", {8.0f, 2.0f}));
    plate->SetColor({0.85f, 0.3f, 0.55f, 0.95f});
    plate->SetSortingLayerName(GameDefine::SL_UI);
    plate->SetSortingOrder(40);
    Word(banner->transform(), s.String("cheer.bannerWord", "Amazing!"), s.Int("cheer.bannerFontSize", 110),
         {1, 1, 1, 1});
    banner->SetActive(false);
    return &banner->transform();
}

}  // namespace

void MainGameEffects::Build(MainGameParts& parts, const SceneSettings& s) {
    engine::Object* holder = engine::Object::Create("EffectController");
    auto* effects = holder->AddComponent<EffectController>();
    effects->bubbleManager = parts.board->bubbleManager;
    effects->gameCtr = parts.board;
    // The controller is published twice: in the registry, and in the parts, where
    // MainGameLinks::Connect picks it up for the board's effect links.
    parts.registry->effectController = effects;
    parts.effects = effects;
    BuildDarkening(*effects, *parts.camera);
    parts.board->cheerEffect = BuildCheerEffect(*parts.camera, s);
    parts.board->cheerObj = BuildCheerBanner(*parts.camera, s);
}

}  // namespace hexpop
