#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "presentation/TypeAudio.h"

namespace engine {
class AudioClip;
}

namespace hexpop {

// One cue's set-up: its clip, whether it loops (a looping cue counts as music for the
// player's settings) and its full volume.
struct InputAudio {
    TypeAudio type = TypeAudio::Eff_ButtonClick;
    std::shared_ptr<engine::AudioClip> audioClip;
    bool loop = false;
    float volume = 1.0f;
};

// The cues of the game and their clips, read from the sounds' manifest
// ("Sounds/manifest": one entry per clip with the cues it serves).
struct AudioTableData {
    std::vector<InputAudio> listInputAudio;

    // A missing or malformed manifest logs why and gives an empty table (a silent game);
    // unknown cue names and missing clips are logged and skipped.
    static AudioTableData Load(std::string_view manifestPath = "Sounds/manifest");
    // From manifest text; clips are looked up under `soundsFolder`.
    static AudioTableData Parse(std::string_view manifestText, std::string_view soundsFolder);
};

// True exactly for the background tracks.
constexpr bool IsBGMusic(TypeAudio type) { return static_cast<int>(type) < 4; }

}  // namespace hexpop
