#pragma once
#include <functional>
#include <optional>

#include "autoplay/Replay.h"

namespace autoplay {

// The replay of this run, across scenes: the one being played back, or the one being
// recorded. The level scene's builder reads it to add the player or the recorder.
class ReplaySession {
public:
    ReplaySession() = delete;

    // ---- playing back ---------------------------------------------------------------
    // The next level scene plays these actions through the scripted finger; a level
    // started after it (a retry, the next level) is the player's own.
    static void StartPlayback(Replay replay);
    // The replay to play, once: nullopt after the first call.
    static std::optional<Replay> TakePlayback();
    // The actions are used up and the level is still being played.
    static void MarkRanOut();
    static bool RanOut();

    // ---- recording ------------------------------------------------------------------
    // The next level scene records what the player does into `header` (its level, seed
    // and screen are the caller's); `onEnded` gets the whole replay once, when that level
    // ends. Only the first level of a run is recorded: the random numbers of later levels
    // depend on everything played before them.
    static void StartRecording(Replay header, std::function<void(const Replay&)> onEnded);
    static bool IsRecording();  // until the recorded level has ended
    static void AddAction(const ReplayAction& action);
    static void EndRecording();
    static const Replay& Recorded();

    static void Reset();
};

}  // namespace autoplay
