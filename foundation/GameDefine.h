#pragma once
#include <cstdint>
#include <string>

namespace hexpop {

// Constants and process-wide tunables. The mutable values survive scene changes;
// the writer of each is named beside it. Reset() restores the process-start values
// (used by tests; the game itself never calls it).
class GameDefine {
public:
    GameDefine() = delete;

    // --- board geometry (world units; one bubble is 1.0 wide) -----------------
    static inline int ROW = 0;  // grid rows of the current level, set per level, grows with the grid
    static inline int COL = 0;  // grid columns, set per level (always 11)
    static inline int MAX_BOTTOM_ROW = 10;
    static inline int MAX_BOTTOM_VIEW_ROW = 10;  // raised at level start on thin screens
    static inline int MAX_BOTTOM_VIEW_ROW_VALUE = 14;
    static inline int ADDITION_BOTTOM_ROW = 2;
    static inline float BUBBLE_RADIUS = 0.5f;
    static inline float BUBBLE_RADIUS_COLLIDER = 0.35f;
    static inline float ROW_HEIGHT = 0.5f * 1.7320509f;  // set again at level start
    static inline float SCREEN_TOP_BASE = 13.75f;
    static inline float SCREEN_TOP = 13.75f;  // set when the level is read
    static inline float LINE_TOP_BASE = 13.35f;
    static inline float MAP_TOP = 0.0f;  // set at level start, moved by the board scroller
    static inline float MAP_LEFT = 0.0f;
    static inline float LEFT = 0.0f;
    static inline float RIGHT = 11.0f;
    static inline float BOTTOM = -3.8f;
    static inline float DELAY_EFFECT_BUBBLE = 0.085f;
    static inline float DELAY_EFFECT_BUBBLE_REDUCE_STEP = 0.001f;

    // --- level and play values -------------------------------------------------
    static inline int MAX_LEVEL = 3300;
    static inline int GOLD_SCORE = 0;    // level's "target_scores"[2]
    static inline int SILVER_SCORE = 0;  // level's "target_scores"[1]
    static inline int BRONZE_SCORE = 0;  // level's "target_scores"[0]
    static inline int NUMBER_SHOTS = 0;  // moves left
    static inline int NUMBER_SUCCESS = 1;  // streak of successful shots, 0 when the top bar starts
    static inline int INGAME_BOOSTER_LEVEL = 8;
    static inline int MAP_BONUS_MOVE = 3;
    static inline int64_t count_bubble_exclamation_1_value = 14;
    static inline int64_t count_bubble_exclamation_2_value = 20;

    // --- constants ---------------------------------------------------------------
    static constexpr int REFILL_BOOSTER_NUM = 8;
    static constexpr int REFILL_BOOSTER_STEP = 1;
    static constexpr int SCORE_PER_BURST = 10;  // points of a bubble that bursts in a group
    static constexpr int SCORE_PER_DROP = 20;   // points of a bubble that falls
    static constexpr int OUTOFMOVE_REWARD = 10;
    static constexpr int MAP_BOOSTER_LEVEL = 16;
    static constexpr int INGAME_BOOSTER_RAINBOW_LEVEL = 8;
    static constexpr int INGAME_BOOSTER_LIGHTNING_LEVEL = 14;
    static constexpr int INGAME_BOOSTER_WATERBALL_LEVEL = 18;
    static constexpr int LEVEL_TURNOFF_START_POPUP = 26;
    static constexpr int WARNING_BUBBLE_COUNT = 10;
    static constexpr float WARNING_SHOW_TIME = 2.5f;
    static constexpr int MAX_LIVE = 5;
    static constexpr int COIN_PER_WIN_LEVEL = 2;
    static constexpr int SCORE_MULTIPLIER = 2;
    static constexpr int SCORE_NORMAL = 10;
    static constexpr int SCORE_CLEAR_BUBBLE = 50;
    static constexpr int BUBBLE_PLASTER_VALUE = 5;
    static constexpr int BUBBLE_TIME_POISON_VALUE = 5;
    static constexpr int BUBBLE_BOMB_POISON_VALUE = 5;
    static constexpr int BUBBLE_ADDSTEP_5_VALUE = 5;
    static constexpr int BUBBLE_BONUS_VIDEO = 10;
    static constexpr int BUBBLE_BONUS_BUY = 8;
    static constexpr int BUY_BUBBLES_PRICE = 25;
    static constexpr int BUY_LIVES_PRICE = 25;
    static constexpr int REMAIN_BUBBLE_1_STAR = 1;
    static constexpr int REMAIN_BUBBLE_2_STAR = 3;
    static constexpr int REMAIN_BUBBLE_3_STAR = 6;
    static constexpr int REMAIN_BUBBLE_CROWN = 6;

    // --- names of drawing layers, physics layers and tags ----------------------------
    static constexpr const char* BOOSTER_TRIGGER = "BoosterTrigger";
    static constexpr const char* SL_DEFAULT = "Default";
    static constexpr const char* SL_EFFECT = "Effect";
    static constexpr const char* SL_UI = "UI";
    static constexpr const char* LAYER_BUBBLE = "Bubble";
    static constexpr const char* LAYER_ITEM_DROP = "ItemDrop";
    static constexpr const char* LAYER_BOTTOM_COLLIDER = "BottomCollider";
    static constexpr const char* LAYER_UNDER_BOTTOM_COLLIDER = "UnderBottomCollider";
    static constexpr const char* LAYER_CURVE_COLLIDER = "CurveCollider";
    static constexpr const char* LAYER_BUBBLE_WIN = "BubbleWin";
    static constexpr const char* SO_DEFAULT_BUBBLE = "";
    static constexpr const char* LAYER_SELECT_BUTTON = "LevelSelectButton";
    static constexpr const char* TAG_SELECT_BUTTON = "LevelSelectButton";

    // Address of the privacy-policy page; a build setting, filled in by the loading scene.
    static inline std::string POLICY_URL;

    // One more successful shot in the streak; the streak stops growing at 6.
    static void AddSuccessShot();
    // Raises the bottom view row by the given number of rows from its current value,
    // never above MAX_BOTTOM_VIEW_ROW_VALUE.
    static void RaiseBottomViewRow(int rows);

    static void Reset();
};

}  // namespace hexpop
