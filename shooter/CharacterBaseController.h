#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "presentation/TypeAudio.h"
#include "shooter/CharacterDice.h"

namespace engine {
class SkeletonAnimation;
}

namespace hexpop {

// The main character beside the launcher. It only reacts to play: an entrance when
// play starts, an idle loop with fidgets, a warning when moves run low, and a cheer or
// a sulk when the level ends. The clips are named by the lists the scene fills.
class CharacterBaseController : public engine::Component {
public:
    enum class CharacterState { IdleStart = 0, Idle = 1, Fail = 2, Win = 3, Warning = 4 };

    engine::SkeletonAnimation* skeletonAnimation = nullptr;
    std::vector<std::string> idleAnims;  // [0] the idle, [1] and [2] the fidgets
    std::vector<std::string> winAnims;
    std::vector<std::string> loseAnims;
    std::string startAnim;
    std::string warningAnim;
    CharacterState state = CharacterState::Idle;
    std::string currentAnimName;
    engine::RoutineHandle playIdleAnim = 0;
    std::function<void(TypeAudio)> playSound;

    void OnEnable() override;
    void OnDisable() override;

    virtual void PlayIdleAnimation();
    virtual void StopIdleAnimation();
    virtual void PlayWinAnimation();
    virtual void PlayLoseAnimation();
    virtual void StartIdleMidAnimation();
    virtual void PlayIdleShootAnim() {}
    virtual void StartUp();
    void PlayWarningAnim();

protected:
    // Plays a named clip on track 0 and remembers it; 0 s when the clip is missing.
    float Play(const std::string& name, bool loop);
    float Duration(const std::string& name) const;
    const std::string& Pick(const std::vector<std::string>& names, std::size_t first, std::size_t second);
    void Sound(TypeAudio cue) const;
    engine::Routine IdleLoop();
    engine::Routine ThenIdle(float after);

    CharacterDice dice_;

private:
    bool started_ = false;
};

// The white cat: its entrance is its start clip with its call; it cheers or sulks in a loop.
class WhiteCatController : public CharacterBaseController {
public:
    void StartIdleMidAnimation() override;
    void PlayWinAnimation() override;
    void PlayLoseAnimation() override;
};

}  // namespace hexpop
