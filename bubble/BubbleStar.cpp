/*
 * Shows a star picture in the bubble's colour and moves it with tweens, in an endless idle or a
 * closing spin. InitSkinData picks the sprite and starts the Idle coroutine, which launches a
 * tween and then waits out its length, round after round. PlayActiveAnimation ends that and plays
 * the spin, growth and fade. StopMotion is the common step between motions: it stops the coroutine
 * and returns `body` to rest.
 */
#include "bubble/BubbleStar.h"

#include <string>

#include "bubble/IdleDice.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "foundation/EnumNames.h"

namespace hexpop {

namespace {
constexpr float kBreath = 1.0f;    // one breath, there and back
constexpr float kWiggle = 0.25f;   // one swing of the wiggle
constexpr float kTwinkle = 0.6f;   // one full turn
constexpr float kActive = 0.5f;
}  // namespace

void BubbleStar::InitSkinData(BubbleColor colour) {
    if (skin) {
        std::string name(ToString(colour));
        for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        // None is drawn as blue, so it loads bubble_star_blue.
        if (colour == BubbleColor::None) name = "blue";
        skin->SetSprite(engine::SpriteLibrary::Load("Sprites/Bubbles/bubble_star_" + name));
        skin->SetAlpha(1.0f);
    }
    // Ends any earlier idle first, so two routines never move the same body.
    StopMotion();
    if (gameObject().activeInHierarchy()) idle_ = StartCoroutine(Idle(true));
}

engine::Routine BubbleStar::Idle(bool firstWait) {
    if (firstWait) co_await engine::WaitSeconds(IdleDice::Range(0.5f, 1.0f));
    if (!body) co_return;
    for (;;) {
        // Breathes for two to five seconds.
        const int seconds = IdleDice::Range(2, 6);
        // One loop is half a breath, so a draw of 4 swells and shrinks twice in 4 * 1.0 * 0.5 = 2
        // s, the same as the wait below. An odd draw ends at 1.06.
        engine::Tweens::Scale(*body, 1.06f, kBreath * 0.5f)->SetLoops(seconds, engine::LoopType::Yoyo)
            ->SetEase(engine::Ease::InOutSine);
        co_await engine::WaitSeconds(static_cast<float>(seconds) * kBreath * 0.5f);
        if (IdleDice::Range(0, 2) == 0) {
            // Four swings go to 12 degrees, back, out and back, which takes 1 s and ends upright.
            engine::Tweens::LocalRotate(*body, 12.0f, kWiggle)->SetLoops(4, engine::LoopType::Yoyo)
                ->SetEase(engine::Ease::InOutSine);
            co_await engine::WaitSeconds(4 * kWiggle);
        } else {
            engine::Tweens::RotateBy(*body, 360.0f, kTwinkle)->SetEase(engine::Ease::InOutQuad);
            co_await engine::WaitSeconds(kTwinkle);
        }
        // Each round starts from rest, so an enlarged body or leftover angle does not carry into
        // the next one.
        body->SetLocalRotation(0.0f);
        body->SetLocalScale({1, 1, 1});
    }
}

void BubbleStar::PlayActiveAnimation() {
    StopMotion();
    if (!body) return;
    // The growth takes 0.5 s and the two turns 1 s; the fade waits for the turns and ends at 1.5
    // s.
    engine::Tweens::RotateBy(*body, 720.0f, kActive * 2)->SetEase(engine::Ease::OutQuad);
    engine::Tweens::Scale(*body, 1.35f, kActive)->SetEase(engine::Ease::OutBack);
    if (skin) engine::Tweens::Fade(*skin, 0.0f, kActive, *this)->SetDelay(kActive * 2);
}

void BubbleStar::SetLayer(int order) {
    if (skin) skin->SetSortingOrder(order);
}

void BubbleStar::StopMotion() {
    // The routine is stopped before the tweens are killed, so it cannot start another one on the
    // body.
    if (idle_) StopCoroutine(idle_);
    idle_ = 0;
    if (!body) return;
    engine::TweenManager::Kill(body);
    body->SetLocalRotation(0.0f);
    body->SetLocalScale({1, 1, 1});
}

void BubbleStar::OnEnable() {
    // The closing fade leaves the skin at zero alpha, so a reused star has to be made visible
    // again.
    if (skin) skin->SetAlpha(1.0f);
}

void BubbleStar::OnDisable() {
    StopMotion();
    // StopMotion reaches only the body's tweens; a fade still running on the skin is ended here.
    if (skin) engine::TweenManager::Kill(skin);
}

void BubbleStar::RemapReferences(const engine::CloneMap& map) {
    // A clone must point at its own child objects, not at those of the template.
    skin = map.Map(skin);
    body = map.Map(body);
}

engine::Object* BubbleStar::CreateTemplate(engine::Scene* scene) {
    engine::Object* root = engine::Object::Create("BubbleStar", scene);
    engine::Object* bodyObject = engine::Object::Create("body", &root->transform());
    auto* star = root->AddComponent<BubbleStar>();
    star->body = &bodyObject->transform();
    star->skin = bodyObject->AddComponent<engine::SpriteRenderer>();
    return root;
}

}  // namespace hexpop
