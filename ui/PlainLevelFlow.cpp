/*
 * Takes a level from its start to its result panel. ShowStartGame opens the tutorial or waits out
 * the delay and then switches GameState from Waiting to Ingame. GameWin, ShowLose and ShowError
 * each set ended_, after which neither a win nor a loss is accepted. The panel's buttons lead back
 * to Retry and Next, which load the main scene again.
 */
#include "ui/PlainLevelFlow.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "foundation/BubbleManager.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/GameState.h"
#include "foundation/LiveManager.h"
#include "foundation/MapLoader.h"
#include "foundation/PlayerData.h"
#include "ui/ResultPanel.h"

namespace hexpop {

void PlainLevelFlow::Awake() { Instance = this; }

void PlainLevelFlow::Start() {
    std::string reason = CatalogueError();
    if (reason.empty() && levelError) reason = levelError();
    if (reason.empty()) return;
    if (hideLevel) hideLevel();
    ShowError(reason);
}

// Names the first fault and counts the rest: with three faults the text ends in "(first fault and
// 2 more)".
std::string PlainLevelFlow::CatalogueError() const {
    if (!catalogue) return {};
    const std::vector<std::string> faults = catalogue->Validate();
    if (faults.empty()) return {};
    return "the bubble catalogue is incomplete (" + faults.front() +
           (faults.size() > 1 ? " and " + std::to_string(faults.size() - 1) + " more" : std::string()) + ")";
}

int PlainLevelFlow::Level() const { return levelPlayed ? levelPlayed() : PlayerData::CurrentLevel(); }

void PlainLevelFlow::TakeLife() {
    // Retry and quitting both come here, so lifeTaken_ keeps one level from costing two lives. A
    // won level or one that showed an error costs none.
    if (lifeTaken_ || won_ || !error_.empty()) return;
    lifeTaken_ = true;
    LiveManager::MinusLive();
}

void PlainLevelFlow::OnApplicationQuit() { TakeLife(); }

void PlainLevelFlow::ShowPanel(const std::string& title, const std::string& message, bool next) {
    if (!panel) return;
    panel->onRetry = [this] { Retry(); };
    panel->onNext = [this] { Next(); };
    panel->Show(title, message, next);
}

void PlainLevelFlow::OnDestroy() {
    // A newer flow may already have registered itself in Awake; its pointer must survive the end
    // of this one.
    if (Instance == this) Instance = nullptr;
}

void PlainLevelFlow::ShowStartGame() {
    if (started_ || ended_) return;
    started_ = true;
    if (GameManager::HELP_GAME && openTutorial) {
        openTutorial();
        return;
    }
    StartCoroutine(StartAfter(startDelay));
}

engine::Routine PlainLevelFlow::StartAfter(float delay) {
    co_await engine::WaitRealSeconds(delay);
    // The state can change during the wait; a level that has left Waiting must not be put back in
    // play.
    if (GameState::state != State::Waiting) co_return;
    GameState::state = State::Ingame;
    if (onLevelStarted) onLevelStarted();
}

void PlainLevelFlow::GameWin() {
    if (ended_) return;
    // Set before anything is recorded, so a second call cannot credit the win twice.
    ended_ = true;
    won_ = true;
    if (resetGunForEndGame) resetGunForEndGame();
    if (playSound) playSound(TypeAudio::Eff_UIPopupWin);
    const int current = Level();
    const int shotsLeft = std::max(0, GameDefine::NUMBER_SHOTS);
    const PlayerData::WinRecord record = PlayerData::RecordWin(current, shotsLeft);
    if (record.newBestLevel) GameManager::UNLOCK_NEW_LEVEL = true;
    stars_ = record.stars;
    ShowPanel("Level " + std::to_string(current) + " complete!",
              std::to_string(stars_) + (stars_ == 1 ? " star, " : " stars, ") + std::to_string(shotsLeft) +
                  (shotsLeft == 1 ? " shot left" : " shots left"),
              NextLevelExists(current));
}

void PlainLevelFlow::ShowLose() {
    if (ended_ || GameState::state != State::GameOver) return;
    ended_ = true;
    ShowPanel("Out of shots", "Level " + std::to_string(Level()) + " is not cleared yet", false);
}

void PlainLevelFlow::ShowError(const std::string& reason) {
    ended_ = true;
    // error_ must not stay empty, because TakeLife reads it to tell an unplayable level from one
    // given up.
    error_ = reason.empty() ? "the level could not be read" : reason;
    ShowPanel("This level cannot be played", error_, false);
}

void PlainLevelFlow::Retry() {
    if (playSound) playSound(TypeAudio::Eff_ButtonClick);
    // Playing a lost level again gives it up.
    TakeLife();
    if (loadScene) loadScene(GameManager::SCENE_MAINSCENE);
}

void PlainLevelFlow::Next() {
    const int current = Level();
    if (!NextLevelExists(current)) return;
    if (playSound) playSound(TypeAudio::Eff_ButtonClick);
    // Stored before the scene loads. After level 12 the profile points at 13, even if it named
    // another level meanwhile.
    PlayerData::SetCurrentLevel(std::min(current + 1, GameDefine::MAX_LEVEL));
    if (loadScene) loadScene(GameManager::SCENE_MAINSCENE);
}

bool PlainLevelFlow::NextLevelExists(int level) {
    return level < GameDefine::MAX_LEVEL &&
           engine::Resources::Exists(MapLoader::LevelResourceName(level + 1), {".json"});
}

}  // namespace hexpop
