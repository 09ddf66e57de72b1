/*
 * Declares the board's cue recipes as static functions without shared state. Each returns a
 * finished clip by value, so one can be rendered alone to listen to it, while Generate renders the
 * whole set and registers every clip with its event names in the given output.
 */
#pragma once
#include "engine/audio/synth/SampleBuffer.h"
#include "tools/soundgen/SoundOutput.h"

namespace soundgen {

// The cues of the board's reactions, the cheer, the move counter and the win music.
class BoardCues {
public:
    static engine::synth::SampleBuffer CheerSmall();
    static engine::synth::SampleBuffer CheerBig();
    static engine::synth::SampleBuffer MoveWarning();
    static engine::synth::SampleBuffer CounterTick();
    static engine::synth::SampleBuffer Flower();
    static engine::synth::SampleBuffer Magic();
    static engine::synth::SampleBuffer Rocket();
    static engine::synth::SampleBuffer Crack();
    static engine::synth::SampleBuffer Blast();
    static engine::synth::SampleBuffer Ratchet();
    static engine::synth::SampleBuffer Splat();
    static engine::synth::SampleBuffer Whoosh();
    static engine::synth::SampleBuffer Yippee();
    static engine::synth::SampleBuffer WinLoop();
    static void Generate(SoundOutput& out);
};

}  // namespace soundgen
