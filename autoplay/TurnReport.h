#pragma once
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/GameEnums.h"

namespace autoplay {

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
};

// The end of a level.
struct FinalRecord {
    int level = 0;
    bool won = false;
    int movesLeft = 0;
    int stars = 0;
    int turns = 0;
    uint32_t seed = 0;
    std::string error;  // set when the level could not be played at all
};

// The `--report json` stream: one JSON object per line on the given stream, a line per
// turn and one final line. Nothing is written until Enable; the game never depends on it.
class TurnReport {
public:
    TurnReport() = delete;

    static void Enable(std::ostream& out);
    static void Disable();
    static bool Enabled();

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
