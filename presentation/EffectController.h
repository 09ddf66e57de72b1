#pragma once
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "foundation/BubbleKey.h"
#include "presentation/EffectType.h"
#include "presentation/PoolEntry.h"

namespace engine {
class Object;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace hexpop {

class Bubble;
class BubbleManager;
class GameController;
class MissileController;

// The short effects of the board: the burst of each bubble variant (pooled per
// (kind, colour), variants that share an effect share one idle list), the mark on a
// shot that matched nothing, the darkening of the board while a booster acts, and the
// rocket's flight. One per level scene, registered in ObjectInstanceManager.
class EffectController : public engine::Cloneable<EffectController> {
public:
    static constexpr float kNoMatchSeconds = 0.4f;
    static constexpr float kDarkAlpha = 0.6f;
    static constexpr float kDarkFadeSeconds = 0.25f;

    BubbleManager* bubbleManager = nullptr;
    GameController* gameCtr = nullptr;
    engine::SpriteRenderer* blackBGEffect = nullptr;
    std::vector<EffectType> listEffTypes;
    std::map<BubbleKey, std::vector<PoolEntry>> effDatas;
    std::map<BubbleKey, engine::Object*> effDataTemplates;
    std::map<BubbleKey, int> effDataTimes;
    std::map<BubbleKey, BubbleKey> dataFix;
    engine::Object* effNoMatch = nullptr;  // template
    PoolEntry effNoMatchInstance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Receives the catalogue's effect table; makes each entry's template and its preloaded copies.
    void SetData(const std::map<BubbleKey, BubbleKey>& fix, const std::vector<EffectType>& listType);
    void ShowEffect(BubbleKey type, engine::Vector2 pos, engine::Transform* parent = nullptr);
    void ShowEffectNoMatch(Bubble& bubble);
    void ShowBGEffect();
    void HideBGEffect();

    // The rocket `obj` (its missile controller starts the fly animation) flies from
    // `element` to `target`'s bubble on an arc; when the target's cell empties on the way
    // it flies out of the board instead and `onFinished` is not called.
    void FlyPlaneToTarget(engine::Object* obj, engine::Transform* element, Bubble* target,
                          std::function<void()> onFinished, engine::Object* targetEffect = nullptr);
    static engine::Vector3 SampleParabola(engine::Vector3 start, engine::Vector3 end, float height, float t,
                                          bool complicated = false);
    // Returns a pooled visual and shows its children again.
    static void SetObj(engine::Object* obj);
    // Score numbers are not shown in this game.
    static void CreatEffectScore(engine::Vector3, int, bool) {}

    // The pair whose effect (kind, colour) shows; (Normal, Blue) for a pair without one.
    BubbleKey ResolvedKey(BubbleKey type) const;
    std::size_t IdleCount(BubbleKey type) const;
    bool NoMatchShowing() const;

private:
    engine::Object* TakeEffect(BubbleKey key);
    engine::Routine ReturnAfter(PoolEntry entry, BubbleKey key, float seconds);
    engine::Routine HideNoMatch();
    engine::Routine FadeDark(float to, bool hideAfter);
    engine::Routine RocketFlight(engine::Object* obj, engine::Transform* element, Bubble* target,
                                 std::function<void()> onFinished, engine::Object* targetEffect);
    engine::RoutineHandle noMatchRoutine_ = 0;
    engine::RoutineHandle darkRoutine_ = 0;
    engine::Transform* thisT = nullptr;
};

}  // namespace hexpop
