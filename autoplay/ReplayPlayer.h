#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "autoplay/LauncherParts.h"
#include "autoplay/Replay.h"
#include "autoplay/TutorialGuide.h"
#include "engine/core/Component.h"
#include "engine/input/ScriptedInput.h"

namespace hexpop {
struct TutorialData;
}

namespace autoplay {

// Plays a replay's actions through the real input path, as a finger would: for a shot it
// presses above the launcher, drags to the aim and lets go; for a swap it taps below the
// launcher. An action with a frame lets go on that frame (counted from the level scene's
// start, as the recorder counts); one without lets go as soon as the game takes input.
// When the actions are used up and the level goes on, it says so and stops.
class ReplayPlayer : public engine::Component {
public:
    std::vector<ReplayAction> actions;
    // Frames the finger takes to drag from straight up to the aim.
    int dragFrames = 18;

    // A replay that does not begin with a tutorial's taught action was recorded without
    // the tutorial (on a profile that had been shown it): it is played without it too.
    static bool RecordedWithout(const hexpop::TutorialData& tutorial, const std::vector<ReplayAction>& actions);

    void Start() override;
    void Update() override;

    bool RanOut() const { return ranOut_; }
    size_t ActionsTaken() const { return taken_; }

private:
    enum class Phase { Waiting, Acting, Checking, Done };

    int LevelFrame() const;
    bool TryStart(const ReplayAction& action);
    // A tutorial holds the level: its popup's pages are turned and the highlight waits for
    // the replay's recorded taught action.
    bool HoldForTutorial();
    static bool TutorialWaitsFor(const ReplayAction& action);
    static bool Teaches(hexpop::TaughtAction taught, const ReplayAction& action);
    void Begin(const ReplayAction& action, int releaseFrame);
    bool ActionSeen(const ReplayAction& action) const;
    void Refused(const ReplayAction& action, const std::string& why);
    void Next();
    void CheckRanOut();
    std::string Describe(const ReplayAction& action) const;

    LauncherParts parts_;
    engine::ScriptedInput finger_;
    TutorialGuide tutorialGuide_;
    Phase phase_ = Phase::Waiting;
    size_t next_ = 0;
    size_t taken_ = 0;
    bool retrying_ = false;  // the action's frame passed without effect: now as soon as possible
    int startFrame_ = 0;
    int checkFrames_ = 0;
    int quietFrames_ = 0;
    bool ranOut_ = false;
    bool wasFlying_ = false;
    bool wasSwapping_ = false;
    bool sawFlight_ = false;
    bool sawSwap_ = false;
    bool wasThrowing_ = false;
    bool sawThrow_ = false;
};

}  // namespace autoplay
