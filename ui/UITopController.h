#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"
#include "presentation/TypeAudio.h"

namespace engine {
class Canvas;
class Object;
class Image;
class Transform;
}  // namespace engine

namespace hexpop {

class BubbleManager;

// The top bar: the level goal's icon and the count of targets still to collect. It
// counts the targets the board reports and declares the win when the goal is reached.
class UITopController : public engine::Component {
public:
    static inline UITopController* Instance = nullptr;

    std::vector<engine::Object*> targetsTop;  // goal frames, index = ModeGame
    engine::Transform* targetTr = nullptr;    // where collected targets fly to
    engine::Transform* targetAnim = nullptr;  // the goal frame that pulses on arrival
    engine::Image* targetIcon = nullptr;
    engine::Canvas* canvas = nullptr;  // the bar's canvas; laid out before a flight reads its goal
    int targetTotal = 0;
    int targetRemain = 0;
    int targetCurrent = 0;
    bool isWin = false;
    bool isCollecting = false;
    BubbleManager* bubbleManager = nullptr;
    // Goal icons to show (same order as the catalogue's) when the catalogue's picture is not shipped.
    std::vector<std::string> fallbackTargetIcons;

    // What the count, the score and the level number show; the texts themselves are
    // drawn by whoever listens.
    std::function<void(const std::string&)> targetCountTxt;
    std::function<void(const std::string&)> scoreTxt;
    std::function<void(const std::string&)> levelTxt;
    // The rest of the level, wired by the scene.
    std::function<void()> clearAll;                   // the board bursts everything left
    std::function<void()> resetDirectLineFinishGame;  // the gun's aim ends for good
    std::function<void()> gameWin;                    // the win flow, 1 s after the last target
    std::function<void(int)> addScore;                // the board's score
    std::function<int()> currentScore;                // ... as it stands
    std::function<void(TypeAudio)> playSound;
    std::function<void(engine::Object*)> returnToPool;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;

    void SetTargetCount();
    void UpdateTargetTotal();
    void UpdateTargetCount(int value);
    void UpdateTargetUI(bool playSoundToo);
    void UpdateScore(int value, bool useNumberSuccess);
    void CollectTarget(engine::Object* targetObj);
    void CollectTargetBellCat(engine::Object* targetObj);
    engine::Routine StartCollectTarget(engine::Object* targetObj, engine::Vector3 startPos, engine::Vector3 targetPos,
                                       float scale);
    void SetLayerAnimal(engine::Object* targetObj);

    // The number the top bar shows right now.
    int ShownCount() const { return shownCount_; }
    int ShownScore() const { return shownScore_; }
    // Seconds a collected target flies to the top bar.
    static float FlightDuration(engine::Vector3 startPos, engine::Vector3 targetPos);

private:
    void WinDetected();
    void ShowCount(int value);
    engine::Routine CollectAfter(engine::Object* targetObj, float delay, bool voice);
    engine::Routine WinFlowAfter(float delay);
    engine::Routine CollectingFor(float seconds);

    int shownCount_ = 0;
    int shownScore_ = 0;
    engine::TweenPtr pulse_;
};

}  // namespace hexpop
