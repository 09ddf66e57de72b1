/*
 * Maps the player's profile onto string keys in engine::Prefs, so nearly every getter and setter
 * is a single store call. Some getters create their key with a default on first read, while others
 * just return a fallback. RecordWin combines several of these calls into one batch, and tick
 * values take a detour through decimal text. The two transient members live in memory only, and
 * Reset touches nothing else.
 */
#include "foundation/PlayerData.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "foundation/GameDefine.h"

namespace hexpop {
namespace {

// These strings are the storage format: changing one makes the value saved under the old key
// unreachable.
constexpr const char* kLevel = "level";
constexpr const char* kBestLevelFinish = "BestLevelFinish";
constexpr const char* kRemainBubblesPrefix = "RemainBubbles_";
constexpr const char* kNumberStarPrefix = "NumberStar_";
constexpr const char* kCurrentCoin = "current_coin";
constexpr const char* kCurrentLive = "current_live";
constexpr const char* kUnlimitLive = "unlimit_live";
constexpr const char* kTimeUnlimitLive = "time_unlimit_live";
constexpr const char* kBoosterProgress = "current_booster_progress";
constexpr const char* kSettingSound = "setting_sound";
constexpr const char* kSettingMusic = "setting_music";
constexpr const char* kFirstOpenApp = "is_firt_open_app";  // spelled so in stored profiles
constexpr const char* kConvertedOldData = "converted_old_data";
constexpr const char* kTimePlayDuration = "timeplayduration";
constexpr const char* kDurationAvg = "durationavg";
constexpr const char* kRateGame = "RateGame";
constexpr const char* kCountLevelRate = "CountLevelRate";

constexpr int kMaxBoosterProgress = 3;

// Builds one key per level, so level 12 keeps its record under "RemainBubbles_12".
std::string LevelKey(const char* prefix, int levelID) { return prefix + std::to_string(levelID); }

// Reads an int, writing `fallback` first when the key is absent.
int GetOrCreate(const char* key, int fallback) {
    // The write makes a plain getter change the store: after the first read HasKey is true for
    // this key, even if no setter ever ran.
    if (!engine::Prefs::HasKey(key)) engine::Prefs::SetInt(key, fallback);
    return engine::Prefs::GetInt(key, fallback);
}

}  // namespace

int PlayerData::CurrentLevel() { return GetOrCreate(kLevel, 1); }
void PlayerData::SetCurrentLevel(int level) { engine::Prefs::SetInt(kLevel, level); }
int PlayerData::CurrentCoin() { return GetOrCreate(kCurrentCoin, 0); }
void PlayerData::SetCurrentCoin(int coins) { engine::Prefs::SetInt(kCurrentCoin, coins); }
int PlayerData::AddCoins(int delta) {
    return engine::Prefs::AddInt(kCurrentCoin, delta);
}

// The returned stars describe this win, not the stored record: with 4 shots left the result is 2
// stars, even if the level's record is already 7. Coins are paid on every call, including replays.
// The current level and the "NumberStar_" entry are left for the caller to handle.
PlayerData::WinRecord PlayerData::RecordWin(int level, int shotsLeft) {
    WinRecord record;
    // A negative count is treated as 0, which earns no stars and cannot replace a record.
    const int shots = std::max(0, shotsLeft);
    record.stars = StarsForRemainBubbles(shots);
    // The nested getters and setters run inside this batch, so the coins, best level and record
    // are saved together.
    engine::Prefs::Atomically([&] {
        AddCoins(GameDefine::COIN_PER_WIN_LEVEL);
        // Strictly less, so replaying the best level does not report a new best. With a best of 6,
        // winning level 7 stores 7 and sets the flag; winning 6 again does neither.
        if (BestLevelFinish() < level) {
            SetBestLevelFinish(level);
            record.newBestLevel = true;
        }
        // An absent record reads as 0, so a first win with 0 shots left writes no record.
        if (GetNumberRemainBubbles(level) < shots) SetNumberRemainBubbles(level, shots);
    });
    return record;
}

int PlayerData::CurrentBoosterProgress() { return engine::Prefs::GetInt(kBoosterProgress, 0); }
void PlayerData::SetCurrentBoosterProgress(int progress) {
    // Only the upper end is limited: 5 is stored as 3, while a negative value is stored unchanged.
    engine::Prefs::SetInt(kBoosterProgress, std::min(progress, kMaxBoosterProgress));
}
int PlayerData::BestLevelFinish() { return GetOrCreate(kBestLevelFinish, 0); }
void PlayerData::SetBestLevelFinish(int level) { engine::Prefs::SetInt(kBestLevelFinish, level); }

int PlayerData::GetNumberStar(int levelID) { return engine::Prefs::GetInt(LevelKey(kNumberStarPrefix, levelID), 0); }
void PlayerData::SetNumberStar(int levelID, int starNum) {
    engine::Prefs::SetInt(LevelKey(kNumberStarPrefix, levelID), starNum);
}
int PlayerData::GetNumberRemainBubbles(int levelID) {
    return engine::Prefs::GetInt(LevelKey(kRemainBubblesPrefix, levelID), 0);
}
void PlayerData::SetNumberRemainBubbles(int levelID, int count) {
    engine::Prefs::SetInt(LevelKey(kRemainBubblesPrefix, levelID), count);
}

// Tested from the highest threshold down, because a count that earns three stars also passes the
// lower tests.
int PlayerData::StarsForRemainBubbles(int remain) {
    if (remain >= GameDefine::REMAIN_BUBBLE_3_STAR) return 3;
    if (remain >= GameDefine::REMAIN_BUBBLE_2_STAR) return 2;
    if (remain >= GameDefine::REMAIN_BUBBLE_1_STAR) return 1;
    return 0;
}
bool PlayerData::HasCrown(int remain) { return remain >= GameDefine::REMAIN_BUBBLE_CROWN; }

// Reads opposite to its name: true means the conversion is still to be done, and it turns false
// once SetConvertedOldData has stored 1.
bool PlayerData::IsConvertedOldData() { return engine::Prefs::GetInt(kConvertedOldData, 0) == 0; }
void PlayerData::SetConvertedOldData() { engine::Prefs::SetInt(kConvertedOldData, 1); }

// A profile without the key starts with full lives; this read does not create the key.
int PlayerData::GetLives() {
    // Kept within range on the way out too, so a damaged store cannot break the lives rules.
    return std::clamp(engine::Prefs::GetInt(kCurrentLive, GameDefine::MAX_LIVE), 0, GameDefine::MAX_LIVE);
}
void PlayerData::SetLives(int lives) {
    engine::Prefs::SetInt(kCurrentLive, std::clamp(lives, 0, GameDefine::MAX_LIVE));
}
int PlayerData::GetMaxLive() { return GameDefine::MAX_LIVE; }
// Only the exact value 1 switches unlimited lives on; any other stored number counts as off.
bool PlayerData::GetUnLimitLive() { return engine::Prefs::GetInt(kUnlimitLive, 0) == 1; }
void PlayerData::SetUnLimitLive(int val) { engine::Prefs::SetInt(kUnlimitLive, val); }
int64_t PlayerData::GetTimeUnLimitLive() { return GetTicks(kTimeUnlimitLive, 0); }
void PlayerData::SetTimeUnLimitLive(int64_t time) { SetTicks(kTimeUnlimitLive, time); }

int PlayerData::GetSound() { return GetOrCreate(kSettingSound, 1); }
void PlayerData::SetSound(int value) { engine::Prefs::SetInt(kSettingSound, value); }
int PlayerData::GetMusic() { return GetOrCreate(kSettingMusic, 1); }
void PlayerData::SetMusic(int value) { engine::Prefs::SetInt(kSettingMusic, value); }

int PlayerData::GetTimePlayForDuration() { return GetOrCreate(kTimePlayDuration, 0); }
void PlayerData::SetTimePlayForDuration(int value) { engine::Prefs::SetInt(kTimePlayDuration, value); }
int PlayerData::GetDuration_Avg() { return GetOrCreate(kDurationAvg, 0); }
void PlayerData::SetDuration_Avg(int value) { engine::Prefs::SetInt(kDurationAvg, value); }

void PlayerData::SetValueRate() { engine::Prefs::SetInt(kRateGame, 1); }
int PlayerData::GetValueRate() { return engine::Prefs::GetInt(kRateGame, 0); }
// The argument is a command, not the new count: passing 1 three times after a reset gives 3, and
// passing 5 gives 0.
void PlayerData::SetCountLevelRate(int value) {
    if (value == 1) {
        engine::Prefs::AddInt(kCountLevelRate, 1);
    } else {
        engine::Prefs::SetInt(kCountLevelRate, 0);
    }
}
int PlayerData::GetCountLevelRate() { return engine::Prefs::GetInt(kCountLevelRate, 0); }

// Stays true until SetFirstTimeOpenApp is called; asking does not change the answer.
bool PlayerData::IsFirstTimeOpenApp() { return engine::Prefs::GetInt(kFirstOpenApp, 0) == 0; }
void PlayerData::SetFirstTimeOpenApp() { engine::Prefs::SetInt(kFirstOpenApp, 1); }

bool PlayerData::HasKey(std::string_view key) { return engine::Prefs::HasKey(key); }
int PlayerData::GetInt(std::string_view key) { return engine::Prefs::GetInt(key); }
int PlayerData::GetInt(std::string_view key, int defaultValue) { return engine::Prefs::GetInt(key, defaultValue); }
void PlayerData::SetInt(std::string_view key, int value) { engine::Prefs::SetInt(key, value); }
std::string PlayerData::GetString(std::string_view key, std::string_view defaultValue) {
    return engine::Prefs::GetString(key, defaultValue);
}
void PlayerData::SetString(std::string_view key, std::string_view value) { engine::Prefs::SetString(key, value); }
void PlayerData::RemoveKey(std::string_view key) { engine::Prefs::DeleteKey(key); }

// Parses the stored text as one whole signed 64-bit decimal number. An absent key returns the
// fallback silently, since that is normal for a new profile.
int64_t PlayerData::GetTicks(std::string_view key, int64_t fallback) {
    if (!engine::Prefs::HasKey(key)) return fallback;
    std::string text = engine::Prefs::GetString(key, "");
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters, so "120x" is not read as 120. A number too large
    // for 64 bits sets `ec` and also gives the fallback.
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) {
        // The timer reads its stamp many times a second: say it once per bad value.
        static std::set<std::string> reported;
        // The entry joins key and text, so a different bad value under the same key is logged
        // again, while a repeat returns quietly.
        if (!reported.insert(std::string(key) + "=" + text).second) return fallback;
        engine::Log::Warning("Stored time \"" + std::string(key) + "\" is not a tick count (\"" + text +
                             "\"); using " + std::to_string(fallback));
        return fallback;
    }
    return value;
}

// Writes the plain decimal form that GetTicks can read back in full, including negative values.
void PlayerData::SetTicks(std::string_view key, int64_t ticks) { engine::Prefs::SetString(key, std::to_string(ticks)); }

// The stored profile is untouched; only the in-memory choices are cleared.
void PlayerData::Reset() {
    currentMapBoosters.clear();
    retryOnLose = false;
}

}  // namespace hexpop
