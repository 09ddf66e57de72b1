/*
 * Decides whether a level may be played and settles what its end does to the profile. Start checks
 * the bubble catalogue, the level and the lives, in that order, and stops at the first that fails.
 * After that, three pieces of state steer the rest: ended_ blocks a win, won_ makes a win final,
 * and a non-empty error_ marks a level that was not played. A loss sets ended_ and can be taken
 * back, while a win or an error cannot.
 */
#include "ui/UIInGameController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "foundation/BubbleManager.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/GameState.h"
#include "foundation/LiveManager.h"
#include "foundation/MapLoader.h"
#include "foundation/PlayerData.h"
#include "services/Analytics.h"
#include "services/FireBaseController.h"
#include "ui/UIPopupController.h"
#include "ui/UIPopupNoLives.h"

namespace hexpop {

void UIInGameController::Awake() { Instance = this; }

void UIInGameController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void UIInGameController::Start() {
    std::string reason = CatalogueError();
    // The level is asked about only if the catalogue passed, so a catalogue fault is the one
    // reported.
    if (reason.empty() && levelError) reason = levelError();
    if (!reason.empty()) {
        if (hideLevel) hideLevel();
        ShowError(reason);
        return;
    }
    if (!UIPopupNoLives::CanStartLevel()) {
        // Nothing is played and nothing is taken: the level waits for a life.
        ended_ = true;
        // A non-empty error_ keeps GiveUpLevel from charging for this level and LevelContinued
        // from reopening it.
        error_ = "no lives left: the next life comes back within " +
                 std::to_string(LiveManager::minutes_to_bonus_live_value) + " minutes";
        engine::Log::Warning("Level " + std::to_string(Level()) + " not started: " + error_);
        if (popupCtr) popupCtr->ShowNoLives();
    }
}

// Names the first fault and counts the rest: three faults read as the first "and 2 more". With no
// catalogue set, there is nothing to check and the level goes on.
std::string UIInGameController::CatalogueError() const {
    if (!catalogue) return {};
    const std::vector<std::string> faults = catalogue->Validate();
    if (faults.empty()) return {};
    return "the bubble catalogue is incomplete (" + faults.front() +
           (faults.size() > 1 ? " and " + std::to_string(faults.size() - 1) + " more" : std::string()) + ")";
}

int UIInGameController::Level() const { return levelPlayed ? levelPlayed() : PlayerData::CurrentLevel(); }

void UIInGameController::OnApplicationQuit() { GiveUpLevel(); }

void UIInGameController::GiveUpLevel() {
    // ended_ is not asked here: a lost level still costs its life when the player leaves.
    // lifeTaken_ keeps quitting the application after giving up from costing a second one.
    if (lifeTaken_ || won_ || !error_.empty()) return;
    lifeTaken_ = true;
    LiveManager::MinusLive();
}

bool UIInGameController::ShouldOfferRating() const {
    return PlayerData::GetValueRate() == 0 && FireBaseController::game_play_poup_rate_value &&
           PlayerData::GetCountLevelRate() >= FireBaseController::game_play_level_pass_to_rate_value;
}

void UIInGameController::GameWin() {
    // A level whose loss is on screen is ended too, so a win counts again only after
    // LevelContinued.
    if (ended_) return;
    ended_ = true;
    won_ = true;
    // Read once before the win is recorded, so the record and the analytics name the same level
    // even if recording moves the profile's current one.
    const int level = Level();
    // Taken before the gun is reset, and a count below zero is recorded as 0.
    const int shotsLeft = std::max(0, GameDefine::NUMBER_SHOTS);
    if (resetGunForEndGame) resetGunForEndGame();
    if (playMainWin) playMainWin();

    // Everything a win leaves in the profile reaches the disk together: killed at any
    // moment, the profile is from before this level or after it, never half of it.
    bool offerRating = false;
    engine::Prefs::Atomically([&] {
        const PlayerData::WinRecord record = PlayerData::RecordWin(level, shotsLeft);
        if (record.newBestLevel) GameManager::UNLOCK_NEW_LEVEL = true;
        starCount = record.stars;
        // Decided before the next line writes the count, because the decision reads that same
        // count.
        offerRating = ShouldOfferRating();
        PlayerData::SetCountLevelRate(offerRating ? 0 : 1);
        if (popupCtr) popupCtr->LogDuration("game_scene_level_win_duration");
    });
    if (playHelperWin) playHelperWin();

    if (offerRating && popupCtr) {
        // The victory sequence starts when the rating popup closes.
        popupCtr->DoShowPopup(UIPopupController::Rate, true);
    } else {
        // Also taken when a rating is due but there is no popup controller, as no popup would then
        // close to start the sequence.
        ShowVictory();
    }
    Analytics::LogEvent("game_scene_win_star_number", "star_number", starCount);
    Analytics::LogEvent("game_scene_win", "level_name", Analytics::LevelName(level));
    ++FireBaseController::countPlayWin;
}

void UIInGameController::LevelLost() {
    // A loss reported after the win or on an unplayable level changes nothing.
    if (won_ || !error_.empty()) return;
    ended_ = true;
}

void UIInGameController::LevelContinued() {
    if (won_ || !error_.empty()) return;
    // Lets GameWin run again for the moves that were bought.
    ended_ = false;
}

void UIInGameController::ShowError(const std::string& reason) {
    ended_ = true;
    // error_ must not stay empty: the other methods recognise an unplayable level by its text.
    error_ = reason.empty() ? "the level could not be read" : reason;
    engine::Log::Error("Level " + std::to_string(Level()) + " cannot be played: " + error_);
    if (popupCtr) popupCtr->ShowLevelError(error_);
}

void UIInGameController::LoadScene(const std::string& scene) {
    if (loadScene) {
        loadScene(scene);
    } else {
        engine::SceneManager::LoadScene(scene);
    }
}

// Without a registered map scene the level scene itself is loaded again, so the player is not left
// without a way on.
void UIInGameController::LoadMapOrLevel() {
    if (engine::SceneManager::IsRegistered(GameManager::SCENE_SELECTMAP)) {
        LoadScene(GameManager::SCENE_SELECTMAP);
    } else {
        LoadScene(GameManager::SCENE_MAINSCENE);
    }
}

bool UIInGameController::NextLevelExists(int level) {
    // The limit is tested first, so at MAX_LEVEL the answer is no even if a further file exists.
    // Below it the next file decides: level 5 looks for the file of level 6.
    return level < GameDefine::MAX_LEVEL &&
           engine::Resources::Exists(MapLoader::LevelResourceName(level + 1), {".json"});
}

}  // namespace hexpop
