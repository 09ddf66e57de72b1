#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"
#include "shooter/TaughtAction.h"
#include "ui/TutorialData.h"

namespace engine {
class Camera;
class Object;
class SpotlightOverlay;
class Transform;
}  // namespace engine

namespace hexpop {

class UIPopupTutorial;

// The level scene's tutorials: the authored records, the spotlight that shrinks onto a
// point of the board or of the interface, and the end of a tutorial. While a tutorial
// runs (GameManager::HELP_GAME) the launcher takes no shot; once the spotlight is down
// it lets through only the record's taught action, and that action ends the tutorial.
// Each tutorial is shown once per profile.
class TutorialManager : public engine::Component {
public:
    using TutorialType = TutorialData::TutorialType;

    static inline TutorialManager* instance = nullptr;

    std::vector<TutorialData> tutorialDatas;
    engine::Object* tutorialMasking = nullptr;         // the darkening layer
    engine::SpotlightOverlay* highlightMask = nullptr;  // its hole is the spotlight
    UIPopupTutorial* popupTutorial = nullptr;
    bool onHighlightAnim = false;
    engine::Camera* camera = nullptr;  // the board's camera, for points of the board

    float coverScale = 80.0f;  // the spotlight's scale while it covers the screen
    float pointScale = 5.0f;   // its scale on the point
    float shrinkTime = 1.0f;

    // ---- what the rest of the scene provides (wired by the scene builder) ---------------
    // The scene's named points a highlight can show ("swapArea", "boosterHelper", ...).
    std::map<std::string, std::function<engine::Transform*()>> highlightPoints;
    std::function<int()> levelPlayed;         // the level this scene was built for
    std::function<void()> playMainIdle;       // the main character's mid idle animation
    // The tutorial is over and the level is being played: what the start of a level
    // without a tutorial would have done (the flying target's first move).
    std::function<void()> onTutorialFinished;
    // A scripted run that was recorded without a tutorial (its profile had been shown it)
    // leaves it out: the level starts exactly as one without a tutorial.
    std::function<bool(const TutorialData&)> leaveOut;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The first record of `level`, or none.
    const TutorialData* GetTutorialData(int level) const;
    // The level has a tutorial this profile has not been shown yet.
    bool LevelHasTutorial(int level) const;
    // The record of the level this scene plays, or none.
    const TutorialData* CurrentTutorial() const;

    void ShowHighlight(const std::string& target, engine::Vector3 offset);
    // The same after `seconds` of real time, if the tutorial still runs then.
    void ShowHighlightAfter(float seconds, const std::string& target, engine::Vector3 offset);
    void HideHighlight();
    bool HighlightShown() const;

    // What the launcher may do now: the taught action while the spotlight is down.
    TaughtAction WaitingAction() const;

    // Ends the running tutorial and starts the level's play: the tutorial is remembered
    // as shown, HELP_GAME is cleared and the state becomes Ingame (unless the level is won).
    void FinishTutorial();

    // The profile key that remembers a tutorial was shown.
    static std::string SeenKey(const TutorialData& data);
    static bool Seen(const TutorialData& data);

private:
    engine::Routine HighlightRoutine(std::string target, engine::Vector3 offset);
    engine::Routine HighlightAfter(float seconds, std::string target, engine::Vector3 offset);
    engine::Transform* Point(const std::string& name) const;
    void SetSpotScale(float scale);
    void FollowTarget();

    std::string target_;  // the point the spotlight follows
    float spotScale_ = 80.0f;
    engine::TweenPtr spotTween_;
    engine::RoutineHandle highlightRoutine_ = 0;
};

}  // namespace hexpop
