#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "presentation/TypeAudio.h"

namespace hexpop {

class BubbleManager;
class UIPopupController;

// The end of a level: the win bookkeeping and the rating offer on a win, the life a
// given-up level costs, the level that cannot be played, and the one way out of the level
// scene. Headless runs, the bot, the turn report and replays ask it whether the level is
// over.
class UIInGameController : public engine::Component {
public:
    static inline UIInGameController* Instance = nullptr;

    UIPopupController* popupCtr = nullptr;
    // The catalogue the board plays with; a catalogue that fails its own checks stops the level.
    const BubbleManager* catalogue = nullptr;
    int starCount = 0;

    // ---- what the rest of the scene provides (wired by the scene builder) --------------
    std::function<void()> resetGunForEndGame;  // ResetFinishGame
    std::function<void()> playMainWin;         // the main character's win animation
    std::function<void()> playHelperWin;       // the helper character's, when one is out
    std::function<int()> levelPlayed;          // the level this scene was built for
    std::function<std::string()> levelError;   // why the level cannot be played (empty: it can)
    std::function<void()> hideLevel;           // hides the board of a level that cannot be played
    // Scene loads go through here; by default SceneManager::LoadScene.
    std::function<void(const std::string& scene)> loadScene;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Leaving the application during a level that is not won costs a life.
    void OnApplicationQuit() override;

    // The goal is reached: coins, best level, the level's record, stars, the rating offer,
    // then the victory sequence. Runs once per level.
    void GameWin();
    // The loss is on screen (the lose popup opened) or was taken back (moves bought).
    void LevelLost();
    void LevelContinued();
    // The level could not be read: no board, the reason on screen, the profile untouched.
    void ShowError(const std::string& reason);

    // Giving the level up (exit or retry on the lose popup, quit from the quit popup) costs
    // one life, taken at most once per level and never for a won level.
    void GiveUpLevel();

    // The one way out of the level scene.
    void LoadScene(const std::string& scene);
    // Back to the level map when it exists, else straight into the current level.
    void LoadMapOrLevel();

    int Level() const;
    bool Ended() const { return ended_; }
    bool Won() const { return won_; }
    const std::string& Error() const { return error_; }
    int Stars() const { return starCount; }

    // Whether a level after this one ships with the game.
    static bool NextLevelExists(int level);

    // Victory sequence
    // The shots left fly into the pipe, the celebration plays, and the win popup opens.
    void ShowVictory();
    // (fields and methods of the victory sequence go here)
    // End of victory sequence

private:
    std::string CatalogueError() const;
    bool ShouldOfferRating() const;

    bool ended_ = false;
    bool won_ = false;
    bool lifeTaken_ = false;
    std::string error_;
};

}  // namespace hexpop
