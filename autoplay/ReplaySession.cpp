/*
 * Holds one replay state for the whole process, so that it outlives the scenes that use it.
 * Playback and recording use separate fields and do not affect each other, except that Reset
 * clears both.
 */
#include "autoplay/ReplaySession.h"

#include <utility>

namespace autoplay {
namespace {

struct State {
    std::optional<Replay> playback;
    bool ranOut = false;
    bool recording = false;
    Replay recorded;
    std::function<void(const Replay&)> onEnded;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

void ReplaySession::StartPlayback(Replay replay) {
    Current().playback = std::move(replay);
    Current().ranOut = false;
}

// Moving out of an optional would leave it holding a moved-from replay, so the slot is explicitly
// emptied.
std::optional<Replay> ReplaySession::TakePlayback() { return std::exchange(Current().playback, std::nullopt); }

void ReplaySession::MarkRanOut() { Current().ranOut = true; }
bool ReplaySession::RanOut() { return Current().ranOut; }

void ReplaySession::StartRecording(Replay header, std::function<void(const Replay&)> onEnded) {
    State& s = Current();
    s.recorded = std::move(header);
    // The header supplies the level, seed and screen only; actions it came with are dropped.
    s.recorded.actions.clear();
    s.onEnded = std::move(onEnded);
    s.recording = true;
}

bool ReplaySession::IsRecording() { return Current().recording; }

void ReplaySession::AddAction(const ReplayAction& action) {
    if (Current().recording) Current().recorded.actions.push_back(action);
}

void ReplaySession::EndRecording() {
    State& s = Current();
    if (!s.recording) return;
    // Cleared before the callback, so a nested call to EndRecording returns at once.
    s.recording = false;
    if (s.onEnded) s.onEnded(s.recorded);
}

const Replay& ReplaySession::Recorded() { return Current().recorded; }

void ReplaySession::Reset() { Current() = State{}; }

}  // namespace autoplay
