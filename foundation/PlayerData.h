#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/GameEnums.h"

namespace hexpop {

// The player's profile in the engine's key-value store: progress, coins, lives and
// settings. Key names, value types and text encodings are those existing installations
// hold, so they never change. Every setter writes at once.
class PlayerData {
public:
    PlayerData() = delete;

    // Transient: lost when the process ends.
    static inline std::vector<MapBoosterType> currentMapBoosters;  // chosen for the next level
    static inline bool retryOnLose = false;                        // reopen the select-level popup

    // Reads of CurrentLevel, CurrentCoin, BestLevelFinish, GetSound, GetMusic,
    // GetTimePlayForDuration and GetDuration_Avg write their default when the key is absent.
    static int CurrentLevel();
    static void SetCurrentLevel(int level);
    static int CurrentCoin();
    static void SetCurrentCoin(int coins);
    // Adds to the balance in one step of the store, saturating at the int range.
    static int AddCoins(int delta);
    static int CurrentBoosterProgress();
    static void SetCurrentBoosterProgress(int progress);  // stored as at most 3
    static int BestLevelFinish();
    static void SetBestLevelFinish(int level);

    static int GetNumberStar(int levelID);
    static void SetNumberStar(int levelID, int starNum);
    static int GetNumberRemainBubbles(int levelID);
    static void SetNumberRemainBubbles(int levelID, int count);
    // Stars shown for a remaining-bubbles record: 6+ -> 3, 3..5 -> 2, 1..2 -> 1, else 0.
    static int StarsForRemainBubbles(int remain);
    static bool HasCrown(int remain);

    // What a won level leaves in the profile.
    struct WinRecord {
        bool newBestLevel = false;  // the level was past the best level won so far
        int stars = 0;
    };
    // The whole outcome of a win of `level` with `shotsLeft` shots left, saved as one
    // batch: the coins, the best level and the level's record (which only improves).
    static WinRecord RecordWin(int level, int shotsLeft);

    // True while the old star records still have to be converted ("converted_old_data" is 0).
    static bool IsConvertedOldData();
    static void SetConvertedOldData();

    static int GetLives();
    static void SetLives(int lives);  // clamped to 0..MAX_LIVE
    static int GetMaxLive();
    static bool GetUnLimitLive();
    static void SetUnLimitLive(int val);
    static int64_t GetTimeUnLimitLive();
    static void SetTimeUnLimitLive(int64_t time);

    static int GetSound();
    static void SetSound(int value);
    static int GetMusic();
    static void SetMusic(int value);

    static int GetTimePlayForDuration();
    static void SetTimePlayForDuration(int value);
    static int GetDuration_Avg();
    static void SetDuration_Avg(int value);

    static void SetValueRate();
    static int GetValueRate();
    // 1 counts one more win; any other value starts the count again from 0.
    static void SetCountLevelRate(int value);
    static int GetCountLevelRate();

    static bool IsFirstTimeOpenApp();
    static void SetFirstTimeOpenApp();

    // Plain pass-throughs to the store.
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetString(std::string_view key, std::string_view value);
    static void RemoveKey(std::string_view key);

    // 64-bit tick values are kept as decimal text. Absent or unreadable text gives
    // `fallback` (unreadable text is logged).
    static int64_t GetTicks(std::string_view key, int64_t fallback);
    static void SetTicks(std::string_view key, int64_t ticks);

    // Transient values back to their start, for tests.
    static void Reset();
};

}  // namespace hexpop
