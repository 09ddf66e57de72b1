/*
 * Declares the recipes of the short effects as independent static functions that take no input and
 * return a finished clip. Generate is the entry point for the whole set: it calls each recipe once
 * and passes the result to the output, so a new recipe is heard only after it is added there.
 */
#pragma once
#include "engine/audio/synth/SampleBuffer.h"
#include "tools/soundgen/SoundOutput.h"

namespace soundgen {

// The game's short sound effects, each a small recipe.
class Cues {
public:
    static engine::synth::SampleBuffer Shoot();
    static engine::synth::SampleBuffer Burst();
    static engine::synth::SampleBuffer Bounce();
    static engine::synth::SampleBuffer Click();
    static engine::synth::SampleBuffer Land();
    static engine::synth::SampleBuffer Fall();
    static engine::synth::SampleBuffer Win();
    static engine::synth::SampleBuffer Lose();
    static engine::synth::SampleBuffer Star();
    static engine::synth::SampleBuffer Coin();
    static engine::synth::SampleBuffer Swap();
    static engine::synth::SampleBuffer PopupOpen();
    static engine::synth::SampleBuffer PopupClose();
    static engine::synth::SampleBuffer IceBreak();
    static engine::synth::SampleBuffer IronBreak();
    static engine::synth::SampleBuffer Rescue();
    static void Generate(SoundOutput& out);
};

}  // namespace soundgen
