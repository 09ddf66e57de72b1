// soundgen: synthesises every sound of the game from code.
//   soundgen <resources dir>
// writes <dir>/Sounds/<name>.wav (16-bit PCM, 44.1 kHz, mono) and <dir>/Sounds/manifest.json.
// Noise is seeded, so every run writes the same bytes.
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "tools/soundgen/BoardCues.h"
#include "tools/soundgen/Cues.h"
#include "tools/soundgen/Music.h"
#include "tools/soundgen/SoundOutput.h"
#include "tools/soundgen/VictoryCues.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        engine::Log::Error("usage: soundgen <resources dir>");
        return 2;
    }
    std::filesystem::path root = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    if (ec || !std::filesystem::is_directory(root)) {
        engine::Log::Error("soundgen: cannot use the output folder " + root.string());
        return 1;
    }
    soundgen::SoundOutput out(root);
    soundgen::Cues::Generate(out);
    soundgen::BoardCues::Generate(out);
    soundgen::Music::Generate(out);
    soundgen::VictoryCues::Generate(out);
    bool ok = !out.Failed() && out.WriteManifest();
    engine::Log::Info("soundgen: " + std::to_string(out.Count()) + " sounds written to " + (root / "Sounds").string());
    return ok ? 0 : 1;
}
