#pragma once
#include "engine/audio/synth/SampleBuffer.h"
#include "tools/soundgen/SoundOutput.h"

namespace soundgen {

// The background loop: four bars of a light, bouncy tune. Every note that rings
// past the end continues at the start, so the loop joins without a seam.
class Music {
public:
    static constexpr float kBeatsPerMinute = 120.0f;
    static constexpr int kBars = 4;
    // Music sits under the effects, so a burst over the tune does not clip.
    static constexpr float kMusicVolume = 0.4f;

    static engine::synth::SampleBuffer Loop();
    static void Generate(SoundOutput& out);
};

}  // namespace soundgen
