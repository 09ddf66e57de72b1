#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "presentation/TypeAudio.h"
#include "ui/VictoryParts.h"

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
    // A release of the pointer during the pipe: the shots not yet fired stay unfired and
    // the celebration starts at once. Only while `canSkip`, and once.
    void SkipVictoryEffect();

    static constexpr int MAX_BAR_VALUE = 6;  // slots of the pipe

    ThemeManager* themeManager = nullptr;
    CameraController* cameraCtr = nullptr;
    GameController* gameCtr = nullptr;
    GunController* gunCtr = nullptr;
    engine::Object* launcherObj = nullptr;
    engine::Object* victoryObj = nullptr;  // the pipe's canvas, with its dimming panel
    engine::Image* victoryPanelBG = nullptr;
    VictoryPipe* victoryPipe = nullptr;  // six slots, three stars and the crown
    engine::CanvasGroup* victoryPipeGroup = nullptr;
    engine::CanvasGroup* uiTop = nullptr;  // the top bar, which makes room for the pipe
    engine::Transform* bubbleVictoryPos = nullptr;  // the pipe's mouth
    engine::Object* tapToSkip = nullptr;
    engine::Object* victorySceneObj = nullptr;
    std::array<engine::Object*, 3> victoryScenes{};  // buddies, chest, queen
    engine::SpriteRenderer* topBG = nullptr;        // the sky the camera rises into
    engine::Transform* cloudsObj = nullptr;
    engine::Transform* birdsGroup = nullptr;
    engine::Object* queenStageObj = nullptr;
    engine::SkeletonAnimation* victoryRibbon = nullptr;
    engine::Transform* clearBubbleModeAnim = nullptr;
    std::array<engine::Image*, 3> stars{};  // the win popup's stars, lit one by one
    // The win moment of the goal figures (the queen: the level's TargetAnimController
    // unless one is given).
    ChestFigure* chestFigure = nullptr;
    TargetAnimController* queenFigure = nullptr;

    // Authored (the "victory" section of the scene settings).
    VictoryTuning tuning;
    float topCameraPos = 33.5f;
    float starWinAnimTime = 0.35f;
    float starWinDelayTime = 0.15f;

    int currentBubblesProgress = 0;       // bubbles in the pipe, at most MAX_BAR_VALUE
    int currentBubblesProgressCount = 0;  // every bubble that arrived
    bool isPipeBarRunning = false;
    bool onFireBubble = false;
    bool canSkip = false;
    bool isSkipped = false;
    engine::RoutineHandle showVictoryEffect = 0;
    engine::RoutineHandle runProgressPipe = 0;
    // The celebration has reached the win popup.
    bool VictoryFinished() const { return victoryFinished_; }

private:
    engine::Routine EnterVictory();
    engine::Routine FadeInVictoryEffect(float delay);
    void FireBubbleWin();
    engine::Routine LaunchBubbleWin(engine::Object* bubble, std::vector<engine::Vector3> path, float delay);
    void OnCompleteMoveBubble(engine::Object* bubble);
    engine::Routine RunProgressPipe();
    engine::Routine CompleteAfterSkip();
    void ActiveCrownEffect();
    engine::Routine CompletePipeProgress(float delay);
    void StartWinSceneUptoTop(int sceneIndex);
    void StartWinSceneDowntoBottom(int sceneIndex);
    engine::Routine WinSceneUptoTop(int sceneIndex);
    engine::Routine WinSceneDowntoBottom(int sceneIndex);
    engine::Routine RibbonThenWinPopup();
    void CreateEffectStarWin(engine::Image* objStar, int index, float time);
    void CalculateCloudPosition();
    void EnableWinClouds(bool active);
    // Waits out an interstitial at a natural break, when one is loaded.
    engine::Routine OfferInterstitial();
    void SlidePipeOut();
    void MoveCameraY(float y, float duration, float delay);
    void PlayCue(TypeAudio cue);

    bool victoryStarted_ = false;
    bool victoryFinished_ = false;
    bool pipeCompleted_ = false;
    int bubblesInFlight_ = 0;
    bool interstitialClosed_ = false;

public:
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
