/*
 * Runs the board's short-lived visuals. Bursts go through a pool: SetData builds a template and
 * idle copies per key, ShowEffect takes one and places it, and ReturnAfter puts it back once its
 * time is up. The no-match mark is a single instance moved from bubble to bubble, the dark overlay
 * fades through one routine at a time, and RocketFlight steers a rocket frame by frame. Objects
 * can be destroyed while a routine waits, so pooled visuals and rockets are checked again before
 * use.
 */
#include "presentation/EffectController.h"

#include <algorithm>
#include <cmath>

#include "board/GameController.h"
#include "board/ObjectInstanceManager.h"
#include "bubble/Bubble.h"
#include "bubble/MissileController.h"
#include "engine/core/Random.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/BubbleManager.h"
#include "foundation/EnumNames.h"
#include "foundation/GameDefine.h"
#include "presentation/BurstEffect.h"
#include "presentation/PoolObj.h"
#include "presentation/SoundManager.h"

namespace hexpop {

namespace {
constexpr BubbleKey kFallbackKey{BubbleType::Normal, BubbleColor::Blue};
}  // namespace

void EffectController::Awake() {
    thisT = &transform();
    // Registered here rather than in Start, so the controller can already be found when other
    // objects run their Start.
    if (ObjectInstanceManager* registry = ObjectInstanceManager::Get()) registry->effectController = this;
    if (!effNoMatch) {
        effNoMatch = engine::Object::Create("EffectNoMatch", &engine::SceneManager::TemplateScene());
        auto* mark = effNoMatch->AddComponent<engine::SpriteRenderer>();
        mark->SetSprite(engine::SpriteLibrary::Load("Sprites/Effects/no_match"));
        mark->SetSortingLayerName(GameDefine::SL_EFFECT);
        mark->SetSortingOrder(30);
        effNoMatch->SetActive(false);
    }
}

void EffectController::Start() {
    ObjectInstanceManager* registry = ObjectInstanceManager::Get();
    if (registry) {
        // References set beforehand are kept; the registry only fills the gaps.
        if (!bubbleManager) bubbleManager = registry->bubbleManager;
        if (!gameCtr) gameCtr = registry->gameController;
    }
    if (gameCtr) thisT->SetParent(&gameCtr->transform(), true);
    // A list that is already filled means SetData has run or entries were supplied, so the
    // catalogue does not overwrite it.
    if (bubbleManager && listEffTypes.empty()) {
        const EffectTable& table = bubbleManager->GetEffectTable();
        SetData(table.dataFix, table.list);
    }
}

void EffectController::OnDestroy() {
    // Clears the entry only if it still points here, so a controller that registered later is not
    // removed by an older one's destruction.
    if (ObjectInstanceManager::instance && ObjectInstanceManager::instance->effectController == this) {
        ObjectInstanceManager::instance->effectController = nullptr;
    }
}

void EffectController::SetData(const std::map<BubbleKey, BubbleKey>& fix, const std::vector<EffectType>& listType) {
    dataFix = fix;
    listEffTypes = listType;
    engine::Scene& templates = engine::SceneManager::TemplateScene();
    for (size_t i = 0; i < listEffTypes.size(); ++i) {
        EffectType& entry = listEffTypes[i];
        entry.name = std::string(ToString(entry.type));
        const BubbleKey key{entry.type, entry.color};
        engine::Object* made = BurstEffect::CreateTemplate(entry.effectTemplate, entry.duration, &templates);
        std::vector<PoolEntry>& idle = effDatas[key];
        for (int n = 0; n < static_cast<int>(entry.preloadNumber); ++n) {
            engine::Object* copy = engine::Object::Instantiate(*made, thisT);
            copy->SetActive(false);
            idle.emplace_back(copy);
        }
        effDataTemplates[key] = made;
        // Stores a position in listEffTypes, through which ShowEffect finds the duration, so that
        // list must not be reordered or shortened afterwards.
        effDataTimes[key] = static_cast<int>(i);
    }
}

// Follows at most one redirect: if A maps to B and B to C, A resolves to B. A result without a
// template falls back to the blue normal burst.
BubbleKey EffectController::ResolvedKey(BubbleKey type) const {
    auto fixed = dataFix.find(type);
    BubbleKey key = fixed == dataFix.end() ? type : fixed->second;
    return effDataTemplates.count(key) ? key : kFallbackKey;
}

std::size_t EffectController::IdleCount(BubbleKey type) const {
    auto it = effDatas.find(ResolvedKey(type));
    return it == effDatas.end() ? 0 : it->second.size();
}

// Takes the most recently returned copy and discards entries whose object has been destroyed,
// which can happen when a copy was attached to a parent that died. With no live copy left it
// clones the template, so the pool grows on demand; null means the key has no template.
engine::Object* EffectController::TakeEffect(BubbleKey key) {
    std::vector<PoolEntry>& idle = effDatas[key];
    while (!idle.empty()) {
        PoolEntry entry = idle.back();
        idle.pop_back();
        if (entry.Exists()) return entry.object;
    }
    auto it = effDataTemplates.find(key);
    return it == effDataTemplates.end() ? nullptr : engine::Object::Instantiate(*it->second, thisT);
}

void EffectController::ShowEffect(BubbleKey type, engine::Vector2 pos, engine::Transform* parent) {
    const BubbleKey key = ResolvedKey(type);
    engine::Object* effect = TakeEffect(key);
    if (!effect) return;
    engine::Transform& t = effect->transform();
    // Reparenting with the world pose kept can alter the local scale, so a reused copy is set back
    // to the template's scale.
    const engine::Vector3 scale = effDataTemplates[key]->transform().localScale();
    if (t.localScale() != scale) t.SetLocalScale(scale);
    t.SetPosition({pos.x, pos.y, 0});
    // Rotation comes from the requested type, not the resolved key, so variants sharing one effect
    // can still be turned differently.
    t.SetRotation(bubbleManager ? static_cast<float>(bubbleManager->GetBubbleRotation(type)) : 0.0f);
    if (parent) t.SetParent(parent, true);
    // Activated last, so the burst's OnEnable runs with the copy already in place.
    effect->SetActive(true);
    const float duration = listEffTypes[effDataTimes[key]].duration;
    // The extra tenth of a second lets the fade finish before the copy is hidden: a 0.5 second
    // burst returns after 0.6.
    StartCoroutine(ReturnAfter(PoolEntry(effect), key, duration + 0.1f));
}

engine::Routine EffectController::ReturnAfter(PoolEntry entry, BubbleKey key, float seconds) {
    co_await engine::WaitSeconds(seconds);
    // The copy may have been destroyed along with its parent during the wait; such an entry is not
    // put back.
    if (!entry.Exists()) co_return;
    entry.object->SetActive(false);
    entry.object->transform().SetParent(thisT, true);
    effDatas[key].push_back(entry);
}

void EffectController::ShowEffectNoMatch(Bubble& bubble) {
    // The mark hangs under a bubble while visible and can be destroyed with it, so a fresh one is
    // made when it no longer exists.
    if (!effNoMatchInstance.Exists()) effNoMatchInstance = PoolEntry(engine::Object::Instantiate(*effNoMatch, thisT));
    engine::Object* mark = effNoMatchInstance.object;
    engine::Transform* picture = bubble.ball ? bubble.ball : &bubble.transform();
    mark->transform().SetParent(picture, false);
    mark->transform().SetLocalPosition({0, 0, 0});
    mark->transform().SetLocalScale({1, 1, 1});
    mark->SetActive(true);
    // Without this, the timer of an earlier mark would hide the new one too soon: a second miss
    // after 0.3 seconds would show for only 0.1.
    StopCoroutine(noMatchRoutine_);
    noMatchRoutine_ = StartCoroutine(HideNoMatch());
}

engine::Routine EffectController::HideNoMatch() {
    co_await engine::WaitSeconds(kNoMatchSeconds);
    if (!effNoMatchInstance.Exists()) co_return;
    effNoMatchInstance.object->SetActive(false);
    // Moved back under the controller so that the mark no longer depends on the bubble's lifetime.
    effNoMatchInstance.object->transform().SetParent(thisT, false);
}

bool EffectController::NoMatchShowing() const {
    return effNoMatchInstance.Exists() && effNoMatchInstance.object->activeInHierarchy();
}

void EffectController::ShowBGEffect() {
    if (!blackBGEffect || blackBGEffect->gameObject().activeSelf()) return;
    blackBGEffect->SetAlpha(0);
    blackBGEffect->gameObject().SetActive(true);
    // Both fades write the same alpha, so the running one is stopped before another starts.
    StopCoroutine(darkRoutine_);
    darkRoutine_ = StartCoroutine(FadeDark(kDarkAlpha, false));
}

void EffectController::HideBGEffect() {
    if (!blackBGEffect || !blackBGEffect->gameObject().activeSelf()) return;
    StopCoroutine(darkRoutine_);
    darkRoutine_ = StartCoroutine(FadeDark(0, true));
}

engine::Routine EffectController::FadeDark(float to, bool hideAfter) {
    // Starts from the current alpha, so a fade that interrupts another continues without a jump.
    const float from = blackBGEffect->GetAlpha();
    for (float t = 0; t < kDarkFadeSeconds; t += engine::Time::deltaTime()) {
        blackBGEffect->SetAlpha(from + (to - from) * (t / kDarkFadeSeconds));
        co_await engine::WaitFrame();
    }
    // The loop ends before the last step reaches the target, so the exact value is set here.
    blackBGEffect->SetAlpha(to);
    if (hideAfter) blackBGEffect->gameObject().SetActive(false);
}

// A straight line plus a sine arch that is zero at both ends and highest in the middle. From (0,
// 0) to (4, 0) with height 3.5, t = 0.5 gives (2, 3.5).
engine::Vector3 EffectController::SampleParabola(engine::Vector3 start, engine::Vector3 end, float height, float t,
                                                 bool) {
    engine::Vector3 p = start + (end - start) * t;
    p.y += std::sin(engine::math::kPi * t) * height;
    return p;
}

void EffectController::FlyPlaneToTarget(engine::Object* obj, engine::Transform* element, Bubble* target,
                                        std::function<void()> onFinished, engine::Object* targetEffect) {
    // Without a rocket or a starting element there is no flight, and onFinished is not called.
    if (!obj || !element) return;
    StartCoroutine(RocketFlight(obj, element, target, std::move(onFinished), targetEffect));
}

engine::Routine EffectController::RocketFlight(engine::Object* obj, engine::Transform* element, Bubble* target,
                                               std::function<void()> onFinished, engine::Object* targetEffect) {
    // The routine belongs to this controller, not to the rocket, so the rocket can be destroyed
    // while it waits.
    const engine::LifeWatch rocketLife = obj->Watch();
    auto* missile = obj->GetComponent<MissileController>();
    const float delay = missile ? missile->StartFlyAnim() : 0.0f;
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(TypeAudio::Eff_BirdRocketStart);
    const engine::Vector3 start = element->localPosition();
    const bool flyOut = target == nullptr;
    Vec2 targetCell;
    engine::Vector3 end;
    if (flyOut) {
        // With no target the rocket heads for a randomly chosen side edge, ending 8 units above
        // its start.
        end = {engine::Random::Range(0, 2) == 0 ? MissileController::kLeftEdge : MissileController::kRightEdge,
               start.y + 8, start.z};
    } else {
        end = target->transform().localPosition();
        // The cell is copied before the first wait. Later checks look at the board through it, so
        // the target pointer is not used once the bubble may be gone.
        targetCell = {target->row, target->col};
    }
    const float height = std::max(3.5f, std::fabs(end.y - start.y));
    std::vector<engine::Vector3> path{start};
    for (int i = 0; i <= 100; ++i) path.push_back(SampleParabola(start, end, height, i / 100.0f));
    path.push_back(end);
    // Summing the short pieces approximates the arc's length, which sets the flight time: 18 units
    // take 2 seconds towards a bubble and 1.5 when flying out.
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += (path[i] - path[i - 1]).Length();
    engine::Transform& rocket = obj->transform();
    rocket.SetLocalPosition(start);
    // The flight begins 0.35 seconds before the delay from StartFlyAnim runs out, so a delay of 1
    // second waits 0.65. Shorter delays start at once.
    if (delay > 0.35f) co_await engine::WaitSeconds(delay - 0.35f);
    const float duration = length / (flyOut ? 12.0f : 9.0f);
    float turnRate = 1;
    float elapsed = 0;
    size_t segment = 1;
    float walked = 0;
    while (rocketLife.lock() && elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        const float k = engine::math::Clamp01(elapsed / duration);
        // A slow start that speeds up: at half the time only about 29% of the path is covered.
        const float eased = 1.0f - std::cos(k * engine::math::kPi * 0.5f);  // ease in-sine
        const float goal = eased * length;
        // walked is the length of all pieces before the current one. The goal only grows, so the
        // search resumes where the last frame stopped, and it never runs past the final piece.
        while (segment + 1 < path.size() && walked + (path[segment] - path[segment - 1]).Length() < goal) {
            walked += (path[segment] - path[segment - 1]).Length();
            ++segment;
        }
        const engine::Vector3 from = path[segment - 1];
        const engine::Vector3 to = path[segment];
        const float piece = (to - from).Length();
        // The start and end points are stored twice, which makes pieces of zero or almost zero
        // length; the check avoids dividing by zero.
        const engine::Vector3 at = piece > 0 ? from + (to - from) * ((goal - walked) / piece) : to;
        const engine::Vector3 travel = at - rocket.localPosition();
        if (travel.x != 0 || travel.y != 0) {
            // Zero degrees points up and angles grow to the left: moving straight left gives 90,
            // straight right -90.
            const float want = std::atan2(-travel.x, travel.y) * engine::math::kRad2Deg;
            const float now = rocket.localRotation();
            rocket.SetLocalRotation(now + (want - now) * engine::math::Clamp01(turnRate * engine::Time::deltaTime()));
        }
        // The rate rises by one per frame up to 50, so the rocket turns lazily at launch and
        // follows its path more tightly later.
        if (turnRate < 50) turnRate += 1;
        rocket.SetLocalPosition(at);
        // The target cell has been emptied by something else. The target's visual is returned, the
        // missile takes over the exit, and onFinished is skipped because nothing was hit.
        if (!flyOut && gameCtr && !gameCtr->At(targetCell)) {
            if (targetEffect) SetObj(targetEffect);
            if (missile) missile->SetFlyOut();
            co_return;
        }
        co_await engine::WaitFrame();
    }
    // Reached when the time is up or the rocket was destroyed; only a surviving rocket reports its
    // arrival.
    if (rocketLife.lock() && onFinished) onFinished();
}

void EffectController::SetObj(engine::Object* obj) {
    if (!obj) return;
    // Children hidden during use are switched on again, so the next user of the pooled object gets
    // it complete. Without a pool the object is just hidden.
    for (engine::Transform* child : obj->transform().children()) child->gameObject().SetActive(true);
    if (PoolObj::instance) PoolObj::instance->SetObj(obj); else obj->SetActive(false);
}

}  // namespace hexpop
