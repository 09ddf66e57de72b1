/*
 * Moves two of the process-wide tunables within fixed bounds and can put the whole mutable set
 * back; Reset repeats the header's initial values by hand, so a default changed there must be
 * changed here too.
 */
#include "foundation/GameDefine.h"

#include <algorithm>

namespace hexpop {

void GameDefine::AddSuccessShot() {
    // The test precedes the increment, so 5 still becomes 6 and 6 stays.
    if (NUMBER_SUCCESS <= 5) ++NUMBER_SUCCESS;
}

void GameDefine::RaiseBottomViewRow(int rows) {
    // From 10 with a cap of 14, 3 rows give 13 and 6 give 14.
    MAX_BOTTOM_VIEW_ROW = std::min(MAX_BOTTOM_VIEW_ROW_VALUE, MAX_BOTTOM_VIEW_ROW + rows);
}

void GameDefine::Reset() {
    ROW = 0;
    COL = 0;
    MAX_BOTTOM_ROW = 10;
    MAX_BOTTOM_VIEW_ROW = 10;
    MAX_BOTTOM_VIEW_ROW_VALUE = 14;
    ADDITION_BOTTOM_ROW = 2;
    BUBBLE_RADIUS = 0.5f;
    BUBBLE_RADIUS_COLLIDER = 0.35f;
    ROW_HEIGHT = 0.5f * 1.7320509f;
    SCREEN_TOP_BASE = 13.75f;
    SCREEN_TOP = 13.75f;
    LINE_TOP_BASE = 13.35f;
    MAP_TOP = 0.0f;
    MAP_LEFT = 0.0f;
    LEFT = 0.0f;
    RIGHT = 11.0f;
    BOTTOM = -3.8f;
    DELAY_EFFECT_BUBBLE = 0.085f;
    DELAY_EFFECT_BUBBLE_REDUCE_STEP = 0.001f;

    MAX_LEVEL = 3300;
    GOLD_SCORE = 0;
    SILVER_SCORE = 0;
    BRONZE_SCORE = 0;
    NUMBER_SHOTS = 0;
    NUMBER_SUCCESS = 1;
    INGAME_BOOSTER_LEVEL = 8;
    MAP_BONUS_MOVE = 3;
    count_bubble_exclamation_1_value = 14;
    count_bubble_exclamation_2_value = 20;
    POLICY_URL.clear();
}

}  // namespace hexpop
