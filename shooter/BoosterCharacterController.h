#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "presentation/TypeAudio.h"
#include "shooter/CharacterDice.h"
#include "shooter/BulletType.h"

namespace engine {
class Object;
class SkeletonAnimation;
class Transform;
}  // namespace engine

namespace hexpop {

// The helper character that carries the in-board booster. When the booster bar is full
// it is handed the booster ball and shows it; on the trigger tap it throws the ball onto
// the launcher, where the loaded bubble becomes the booster. Each animal has its own
// clips and idles (OwlController, SquirrelController).
class BoosterCharacterController : public engine::Component {
public:
    enum class CharacterState { None = 0, Idle = 1, Win = 2, Fail = 3 };

    engine::SkeletonAnimation* skeletonAnimation = nullptr;
    std::vector<std::string> idleAnimStr;
    std::vector<std::string> activeBoosterStr;  // [0] the ball is shown
    std::vector<std::string> activeAnimStr;     // [0] the throw
    std::vector<std::string> winAnimStr;
    std::vector<std::string> failAnimStr;
    engine::Transform* boosterViewPos = nullptr;  // where the carried ball sits
    engine::Object* boosterTrans = nullptr;       // the carried ball
    engine::Transform* triggerArea = nullptr;     // centre of the tap area that uses the booster
    BulletType boosterType = BulletType::None;
    CharacterState state = CharacterState::None;
    bool inUse = false;
    bool playingAnim = false;
    bool shown = false;

    // ---- the rest of the level, wired by the scene -------------------------------------
    std::function<void(TypeAudio)> playSound;
    std::function<void(bool)> setSwitchingBooster;         // the launcher locks aiming and swapping
    std::function<engine::Vector3()> loadedBubblePosition;  // where the ball lands
    std::function<void(BulletType)> loadBooster;           // the loaded bubble becomes the booster
    std::function<void()> hideBoosterBar;
    std::function<void(engine::Object*)> returnToPool;
    std::function<bool()> isGameWon;
    std::function<bool()> keepsBallAfterExtraMoves;  // false in the mode whose ball is not shown again

    void LateUpdate() override;
    void OnDisable() override;

    // Chosen for the level: shown, idling without a booster.
    void Show();
    // The bar is full: `ball` is carried, hidden, at boosterViewPos, and shown by the clip.
    void TakeBooster(engine::Object* ball, BulletType type);
    void SetIdleAnimation();
    void ReActiveBooster();
    virtual void PlayIdleBoosterAnimation();
    virtual void PlayIdleNoBoosterAnimation();
    virtual void PlayActiveBoosterAnimaton();
    virtual void PlayWinAnimation();
    virtual void PlayFailAnimation();
    virtual void ThrowBallToGun();

    // The ball's flight to the launcher.
    static constexpr float kThrowDelay = 0.35f;
    static constexpr float kBallFlight = 0.5f;
    static constexpr float kJumpHeight = 2.0f;

protected:
    float Play(const std::string& name, bool loop);
    float Duration(const std::string& name) const;
    const std::string& Clip(const std::vector<std::string>& names, std::size_t i) const;
    void Sound(TypeAudio cue) const;
    void ShowBall(bool show);
    bool Won() const { return state == CharacterState::Win || (isGameWon && isGameWon()); }
    // Loops clip a for `aTimes` its length, then clip b (or c, half the time) for `bTimes`.
    engine::Routine IdleCycle(std::string a, float aTimes, std::string b, std::string c, float bTimes);
    // The ball shown `showAfter` into the show clip; booster idle when it is over.
    engine::Routine ShowBallSequence(float showAfter);
    engine::Routine ThrowSequence();
    void LandBall();
    void StopRoutines();

    engine::RoutineHandle idleRoutine = 0;
    CharacterDice dice_;

private:
    std::string ballLayer_;
    int ballOrder_ = 0;
};

// The owl: four idles (the last while it carries a ball), shows the ball 0.35 s into its clip.
class OwlController : public BoosterCharacterController {
public:
    void PlayIdleBoosterAnimation() override;
    void PlayIdleNoBoosterAnimation() override;
    void PlayActiveBoosterAnimaton() override;
    void PlayWinAnimation() override;
    void PlayFailAnimation() override;
};

// The squirrel: a still idle without a ball, a fidgeting one with it; shows the ball after 0.5 s.
class SquirrelController : public BoosterCharacterController {
public:
    void PlayIdleBoosterAnimation() override;
    void PlayIdleNoBoosterAnimation() override;
    void PlayActiveBoosterAnimaton() override;
    void PlayWinAnimation() override;
    void PlayFailAnimation() override;

private:
    engine::Routine FailThenLoop(float after);
};

}  // namespace hexpop
