#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/synth/SampleBuffer.h"

namespace soundgen {

// Several effects often sound at once (a shot, its bursts, the falls) over the music:
// each plays below full scale so that together they do not clip.
constexpr float kEffectVolume = 0.6f;

// One generated sound and the game cues it is meant for.
struct SoundInfo {
    std::string name;  // file name without extension, e.g. "shoot"
    bool loop = false;
    std::vector<std::string> cues;  // names of the game's sound cues this clip suits
    float volume = kEffectVolume;   // the cues' full volume in the game
};

// Writes <root>/Sounds/<name>.wav and, last, Sounds/manifest.json.
class SoundOutput {
public:
    explicit SoundOutput(std::filesystem::path resourcesRoot);

    bool Add(const SoundInfo& info, const engine::synth::SampleBuffer& sound);
    bool WriteManifest() const;
    bool Failed() const { return failed_; }
    size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        SoundInfo info;
        float seconds;
    };
    std::filesystem::path soundsDir_;
    std::vector<Entry> entries_;
    bool failed_ = false;
};

}  // namespace soundgen
