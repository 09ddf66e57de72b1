/*
 * Loads a buddy's skin by colour and kind, and moves it with tweens while the buddy waits.
 * Enabling the component starts a coroutine that breathes, then wiggles or hops, round after
 * round, with waits as long as the tweens they follow. Collecting or disabling ends that
 * coroutine, kills the skin's tweens and puts the skin back at rest, so the next motion starts
 * from a clean pose.
 */
#include "bubble/ColorBuddy.h"

#include <array>

#include "bubble/IdleDice.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameDefine.h"

namespace hexpop {

namespace {
constexpr float kBreath = 0.8f;  // one breath, in and out
constexpr float kWiggle = 0.2f;  // one swing of the wiggle
constexpr float kHop = 0.4f;     // one hop, up and down
constexpr std::array<const char*, kRealColorCount> kSkinNames = {"blue", "red",    "yellow", "green",
                                                                  "pink", "purple", "brown"};
}  // namespace

// A colour outside the seven skins takes a random one from the game's own random numbers, not from
// IdleDice. Index 1 on a RocketBuddy gives "Sprites/Bubbles/bubble_rocket_buddy_red".
std::string ColorBuddy::SkinSprite(BubbleColor colour, BubbleType kind) {
    int index = static_cast<int>(colour);
    if (index < 0 || index >= kRealColorCount) index = engine::Random::Range(0, kRealColorCount);
    const char* prefix = kind == BubbleType::RocketBuddy ? "Sprites/Bubbles/bubble_rocket_buddy_"
                                                         : "Sprites/Bubbles/bubble_buddy_";
    return std::string(prefix) + kSkinNames[static_cast<std::size_t>(index)];
}

void ColorBuddy::InitSkinData(BubbleColor colour, BubbleType kind) {
    // Stored even without a skin. Idle reads it only after its first wait of at least half a
    // second, so the kind may still be set just after enabling.
    kind_ = kind;
    if (!skin) return;
    skin->SetSprite(engine::SpriteLibrary::Load(SkinSprite(colour, kind)));
    skin->SetSortingLayerName(GameDefine::SL_DEFAULT);
    skin->SetSortingOrder(kSortingOrder);
}

void ColorBuddy::StartCollectAnim() {
    // Must come before the jump, since StopIdle kills the tweens on the same transform and would
    // end the jump too.
    StopIdle();
    state_ = BuddyState::Collect;
    // A jump for joy as it leaves.
    if (skin) engine::Tweens::LocalMoveY(skin->transform(), 0.2f, 0.15f)->SetLoops(2, engine::LoopType::Yoyo);
}

void ColorBuddy::OnEnable() {
    state_ = BuddyState::Idle;
    idle_ = StartCoroutine(Idle());
}

void ColorBuddy::OnDisable() {
    StopIdle();
    state_ = BuddyState::None;
}

engine::Routine ColorBuddy::Idle() {
    // A random start keeps buddies that appear together from moving in step.
    co_await engine::WaitSeconds(IdleDice::Range(0.5f, 1.0f));
    const bool rocket = kind_ == BubbleType::RocketBuddy;
    while (state_ == BuddyState::Idle && skin) {
        engine::Transform& t = skin->transform();
        // Breathes, a little longer for a rocket buddy.
        const int breaths = rocket ? 4 : 3;
        // Yoyo counts each direction as a loop, so three breaths are six loops of 0.4 s, the 2.4 s
        // waited below. An even count ends where it began.
        engine::Tweens::ScaleY(t, 1.06f, kBreath * 0.5f)->SetLoops(2 * breaths, engine::LoopType::Yoyo)
            ->SetEase(engine::Ease::InOutSine);
        co_await engine::WaitSeconds(breaths * kBreath);
        // The upper bound is left out, so this is an even choice between wiggle and hop.
        if (IdleDice::Range(0, 2) == 0) {
            engine::Tweens::LocalRotate(t, 10.0f, kWiggle)->SetLoops(6, engine::LoopType::Yoyo)
                ->SetEase(engine::Ease::InOutSine);
            co_await engine::WaitSeconds(6 * kWiggle);
        } else {
            // A plain buddy hops twice in 0.8 s, a rocket buddy once in 0.4 s.
            const int hops = rocket ? 1 : 2;
            engine::Tweens::LocalMoveY(t, 0.12f, kHop * 0.5f)->SetLoops(2 * hops, engine::LoopType::Yoyo)
                ->SetEase(engine::Ease::OutQuad);
            co_await engine::WaitSeconds(hops * kHop);
        }
        // Clears what the tweens may have left over, so small errors do not add up from round to
        // round.
        t.SetLocalRotation(0.0f);
        t.SetLocalPosition({0, 0, 0});
        t.SetLocalScale({1, 1, 1});
    }
}

// Can be called again without harm, as when a collected buddy is later disabled. The tweens die
// before the reset, or they would write over it in the next frame.
void ColorBuddy::StopIdle() {
    if (idle_) StopCoroutine(idle_);
    idle_ = 0;
    if (!skin) return;
    engine::Transform& t = skin->transform();
    engine::TweenManager::Kill(&t);
    t.SetLocalRotation(0.0f);
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
}

void ColorBuddy::RemapReferences(const engine::CloneMap& map) { skin = map.Map(skin); }

engine::Object* ColorBuddy::CreateTemplate(engine::Scene* scene) {
    engine::Object* root = engine::Object::Create("ColorBuddy", scene);
    engine::Object* skinObject = engine::Object::Create("skin", &root->transform());
    auto* buddy = root->AddComponent<ColorBuddy>();
    buddy->skin = skinObject->AddComponent<engine::SpriteRenderer>();
    return root;
}

}  // namespace hexpop
