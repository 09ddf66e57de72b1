#pragma once
#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/TurnTally.h"
#include "foundation/GameEnums.h"

namespace autoplay {

// One occupied cell of the board: a bubble at its own cell (a bubble over several cells
// is listed once, at its main cell).
struct BoardCellRecord {
    int row = 0;
    int col = 0;
    int id = 0;  // catalogue ID
    hexpop::BubbleType type = hexpop::BubbleType::Normal;
    hexpop::BubbleColor color = hexpop::BubbleColor::None;
    std::vector<hexpop::ItemType> items;  // the fixed item first, then the one riding it
    bool operator==(const BoardCellRecord&) const = default;
};

// A booster fired in a turn: which, and how many bubbles it took itself.
struct BoosterUse {
    std::string type;  // "Rainbow", "WaterBall" or "Lightning"
    int cleared = 0;
    bool operator==(const BoosterUse&) const = default;
};

// One resolved turn as a machine reads it.
struct TurnRecord {
    int turn = 0;                 // 1 for the level's first shot
    hexpop::BubbleColor color = hexpop::BubbleColor::None;
    bool landed = false;          // false: the shot burst in the air without a cell
    int row = -1;                 // landing cell, when landed
    int col = -1;
    int burst = 0;                // bubbles the shot's group burst (the shot included)
    int dropped = 0;              // bubbles that fell because nothing held them
    int movesLeft = 0;
    int goalLeft = 0;             // buddies, rows or bubbles still to go for the level's goal
    // Every bubble that left the board this turn, by reason, kind and colour (burst and
    // dropped above are its totals); and every in-place change of kind or colour.
    std::map<hexpop::TurnTally::Key, int> cleared;
    std::vector<hexpop::TurnTally::Conversion> conversions;
    std::optional<BoosterUse> booster;  // set when the shot was a booster
    // The board after the turn settled, when the report asks for it.
    std::optional<std::vector<BoardCellRecord>> board;
};

// The end of a level.
struct FinalRecord {
    int level = 0;
    bool won = false;
    int movesLeft = 0;
    int stars = 0;
    int turns = 0;
    uint32_t seed = 0;
    bool unfinished = false;  // a replay ran out of actions before the level ended
    std::string error;        // set when the level could not be played at all
};

// The `--report json` stream: one JSON object per line on the given stream, a line per
// turn and one final line. Nothing is written until Enable; the game never depends on it.
class TurnReport {
public:
    TurnReport() = delete;

    // withBoard: each turn line also carries the whole board.
    static void Enable(std::ostream& out, bool withBoard = false);
    static void Disable();
    static bool Enabled();
    static bool WithBoard();

    // Writes and flushes one line each (nothing when disabled). The final line is written
    // once per level; a second call for the same level is ignored.
    static void WriteTurn(const TurnRecord& turn);
    static void WriteFinal(const FinalRecord& final);
    static bool FinalWritten();
    // A new level starts a new report (the final line may be written again).
    static void BeginLevel();

    // The line texts, without the newline.
    static std::string FormatTurn(const TurnRecord& turn);
    static std::string FormatFinal(const FinalRecord& final);
    // Reads a line back; nullopt for anything that is not a line of that kind.
    static std::optional<TurnRecord> ParseTurn(std::string_view line);
    static std::optional<FinalRecord> ParseFinal(std::string_view line);
};

}  // namespace autoplay
