#include "ui/PlainLevelFlow.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/GameState.h"
#include "foundation/MapLoader.h"
#include "foundation/PlayerData.h"
#include "ui/ResultPanel.h"

namespace hexpop {

void PlainLevelFlow::Awake() { Instance = this; }

void PlainLevelFlow::Start() {
    const std::string reason = levelError ? levelError() : std::string();
    if (reason.empty()) return;
    if (hideLevel) hideLevel();
    ShowError(reason);
}

void PlainLevelFlow::ShowPanel(const std::string& title, const std::string& message, bool next) {
    if (!panel) return;
    panel->onRetry = [this] { Retry(); };
    panel->onNext = [this] { Next(); };
    panel->Show(title, message, next);
}

void PlainLevelFlow::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void PlainLevelFlow::ShowStartGame() {
    if (started_ || ended_) return;
    started_ = true;
    StartCoroutine(StartAfter(startDelay));
}

engine::Routine PlainLevelFlow::StartAfter(float delay) {
    co_await engine::WaitRealSeconds(delay);
    if (GameState::state == State::Waiting) GameState::state = State::Ingame;
}

void PlainLevelFlow::GameWin() {
    if (ended_) return;
    ended_ = true;
    won_ = true;
    PlayerData::SetCurrentCoin(PlayerData::CurrentCoin() + GameDefine::COIN_PER_WIN_LEVEL);
    if (resetGunForEndGame) resetGunForEndGame();
    const int current = PlayerData::CurrentLevel();
    if (playSound) playSound(TypeAudio::Eff_UIPopupWin);
    if (PlayerData::BestLevelFinish() < current) {
        PlayerData::SetBestLevelFinish(current);
        GameManager::UNLOCK_NEW_LEVEL = true;
    }
    const int shotsLeft = GameDefine::NUMBER_SHOTS;
    stars_ = PlayerData::StarsForRemainBubbles(shotsLeft);
    // The record only improves.
    if (PlayerData::GetNumberRemainBubbles(current) < shotsLeft) PlayerData::SetNumberRemainBubbles(current, shotsLeft);
    ShowPanel("Level " + std::to_string(current) + " complete!",
              std::to_string(stars_) + (stars_ == 1 ? " star, " : " stars, ") + std::to_string(shotsLeft) +
                  (shotsLeft == 1 ? " shot left" : " shots left"),
              NextLevelExists(current));
}

void PlainLevelFlow::ShowLose() {
    if (ended_ || GameState::state != State::GameOver) return;
    ended_ = true;
    ShowPanel("Out of shots", "Level " + std::to_string(PlayerData::CurrentLevel()) + " is not cleared yet", false);
}

void PlainLevelFlow::ShowError(const std::string& reason) {
    ended_ = true;
    error_ = reason.empty() ? "the level could not be read" : reason;
    ShowPanel("This level cannot be played", error_, false);
}

void PlainLevelFlow::Retry() {
    if (playSound) playSound(TypeAudio::Eff_ButtonClick);
    if (loadScene) loadScene(GameManager::SCENE_MAINSCENE);
}

void PlainLevelFlow::Next() {
    const int current = PlayerData::CurrentLevel();
    if (!NextLevelExists(current)) return;
    if (playSound) playSound(TypeAudio::Eff_ButtonClick);
    PlayerData::SetCurrentLevel(std::min(current + 1, GameDefine::MAX_LEVEL));
    if (loadScene) loadScene(GameManager::SCENE_MAINSCENE);
}

bool PlainLevelFlow::NextLevelExists(int level) {
    return level < GameDefine::MAX_LEVEL &&
           engine::Resources::Exists(MapLoader::LevelResourceName(level + 1), {".json"});
}

}  // namespace hexpop
