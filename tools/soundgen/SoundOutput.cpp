/*
 * Writes each sound as a WAV file and gathers what the manifest will say about it. Add puts a clip
 * on disk and records it in entries_ once the file is written; WriteManifest turns those records
 * into JSON, so it has to come after the last Add. A failed Add sets failed_, which nothing here
 * resets, so a caller can check once at the end.
 */
#include "tools/soundgen/SoundOutput.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/audio/synth/WavWriter.h"
#include "engine/core/Log.h"

namespace soundgen {

SoundOutput::SoundOutput(std::filesystem::path resourcesRoot) : soundsDir_(std::move(resourcesRoot) / "Sounds") {}

bool SoundOutput::Add(const SoundInfo& info, const engine::synth::SampleBuffer& sound) {
    // The name is also the file name, so a second clip under it would overwrite the first. The
    // check therefore comes before anything is written.
    for (const Entry& e : entries_) {
        if (e.info.name == info.name) {
            engine::Log::Error("Sound name used twice: " + info.name);
            failed_ = true;
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(soundsDir_, ec);
    if (ec) {
        engine::Log::Error("Cannot create " + soundsDir_.string() + ": " + ec.message());
        failed_ = true;
        return false;
    }
    if (!engine::synth::WavWriter::Write(sound, soundsDir_ / (info.name + ".wav"))) {
        failed_ = true;
        return false;
    }
    entries_.push_back({info, sound.Seconds()});
    return true;
}

bool SoundOutput::WriteManifest() const {
    // Started as an array, so that with no entries the manifest holds [] and not null.
    nlohmann::ordered_json sounds = nlohmann::ordered_json::array();
    for (const Entry& e : entries_) {
        nlohmann::ordered_json s;
        s["name"] = e.info.name;
        s["file"] = e.info.name + ".wav";
        // Milliseconds, rounded, keep the file free of float noise.
        s["seconds"] = std::round(e.seconds * 1000.0) / 1000.0;
        s["loop"] = e.info.loop;
        s["volume"] = e.info.volume;
        s["cues"] = e.info.cues;
        sounds.push_back(std::move(s));
    }
    nlohmann::ordered_json manifest;
    manifest["sounds"] = std::move(sounds);
    std::filesystem::path path = soundsDir_ / "manifest.json";
    std::ofstream out(path, std::ios::trunc);
    out << manifest.dump(2) << '\n';
    if (!out) {
        engine::Log::Error("Sound manifest not written: " + path.string());
        return false;
    }
    return true;
}

}  // namespace soundgen
