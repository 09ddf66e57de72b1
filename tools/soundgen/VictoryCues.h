#pragma once
#include "engine/audio/synth/SampleBuffer.h"
#include "tools/soundgen/SoundOutput.h"

namespace soundgen {

// The cues of the victory pipe: a bubble dropping into it and the crown lighting up.
class VictoryCues {
public:
    static engine::synth::SampleBuffer PipeBubble();
    static engine::synth::SampleBuffer Crown();
    static void Generate(SoundOutput& out);
};

}  // namespace soundgen
