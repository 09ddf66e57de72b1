#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "presentation/TypeAudio.h"

namespace hexpop {

class BubbleManager;
class ResultPanel;

// The start and the end of a level until the real popups exist: the level starts a
// moment after the opening pan, a win records the result and shows the plain panel,
// a loss shows it with "Retry", and a level that cannot be read shows why.
class PlainLevelFlow : public engine::Component {
public:
    static inline PlainLevelFlow* Instance = nullptr;

    ResultPanel* panel = nullptr;
    float startDelay = 1.5f;  // from the start of the level to the first shot
    // The catalogue the board plays with; a catalogue that fails its own checks stops the level.
    const BubbleManager* catalogue = nullptr;

    // The rest of the scene, wired by the builder.
    std::function<void()> resetGunForEndGame;
    std::function<void(const std::string& scene)> loadScene;
    // Why the level cannot be played (empty when it can), and what hides the board then.
    std::function<std::string()> levelError;
    std::function<void()> hideLevel;
    std::function<void(TypeAudio)> playSound;
    // The level this scene was built for: the one a win credits, whatever the profile's
    // current level says by then.
    std::function<int()> levelPlayed;
    // The level has started: the first shot may be taken (the flying target's first flight).
    std::function<void()> onLevelStarted;
    // A level with a tutorial opens it instead of starting after the delay; the tutorial
    // starts the level when it ends.
    std::function<void()> openTutorial;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Leaving the application during a level that is not won costs a life.
    void OnApplicationQuit() override;

    // Stand-ins for the start banner, the win bookkeeping and the lose popup.
    void ShowStartGame();
    void GameWin();
    void ShowLose();
    // The level could not be read: no board, the reason on the panel, the profile untouched.
    void ShowError(const std::string& reason);

    void Retry();
    void Next();

    int Level() const;
    bool Ended() const { return ended_; }
    bool Won() const { return won_; }
    const std::string& Error() const { return error_; }
    int Stars() const { return stars_; }

    // Whether a level after this one ships with the game.
    static bool NextLevelExists(int level);

private:
    engine::Routine StartAfter(float delay);
    void ShowPanel(const std::string& title, const std::string& message, bool next);
    std::string CatalogueError() const;
    // The life a level that is given up costs, taken once.
    void TakeLife();

    bool started_ = false;
    bool ended_ = false;
    bool won_ = false;
    bool lifeTaken_ = false;
    int stars_ = 0;
    std::string error_;
};

}  // namespace hexpop
