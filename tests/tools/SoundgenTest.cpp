// The sound generator's output: the same files every run, the committed copies
// up to date, and clips that play cleanly.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "helpers/ChildProcess.h"
#include "helpers/TempDir.h"
#include "tools/AssetFiles.h"

namespace {

std::filesystem::path SoundsDir() { return test::SourceResources() / "Sounds"; }

void RunSoundgen(const std::filesystem::path& out) {
    test::ProcessResult r = test::RunProgram("soundgen", {out.string()});
    ASSERT_EQ(r.exitCode, 0) << "soundgen failed (is it built?): " << r.err;
}

// Samples of a WAV file as SDL reads it; empty when it is not 16-bit mono 44.1 kHz.
std::vector<int16_t> LoadMono16(const std::filesystem::path& path) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.string().c_str(), &spec, &data, &length) == nullptr) return {};
    std::vector<int16_t> samples;
    if (spec.freq == 44100 && spec.channels == 1 && spec.format == AUDIO_S16LSB) {
        samples.resize(length / 2);
        std::memcpy(samples.data(), data, samples.size() * 2);
    }
    SDL_FreeWAV(data);
    return samples;
}

TEST(SoundgenTest, TwoRunsWriteIdenticalFilesThatMatchTheCommittedOnes) {
    test::TempDir a, b;
    ASSERT_NO_FATAL_FAILURE(RunSoundgen(a.Path()));
    ASSERT_NO_FATAL_FAILURE(RunSoundgen(b.Path()));
    std::vector<std::string> files = test::ListFiles(a / "Sounds");
    ASSERT_EQ(files, test::ListFiles(b / "Sounds"));
    ASSERT_EQ(files, test::ListFiles(SoundsDir())) << "run scripts/generate-assets and commit resources/";
    for (const std::string& f : files) {
        std::string bytes = test::ReadBytes(a / "Sounds" / f);
        EXPECT_TRUE(bytes == test::ReadBytes(b / "Sounds" / f)) << f << " differs between runs";
        EXPECT_TRUE(bytes == test::ReadBytes(SoundsDir() / f)) << f << " is stale: run scripts/generate-assets";
    }
}

TEST(SoundAssetsTest, EveryListedClipIsCleanPcmOfTheStatedLength) {
    nlohmann::json manifest = test::ReadJson(SoundsDir() / "manifest.json");
    ASSERT_TRUE(manifest.is_object()) << "resources/Sounds/manifest.json missing or not JSON";
    std::set<std::string> names, files;
    for (const nlohmann::json& s : manifest["sounds"]) {
        std::string name = s["name"];
        names.insert(name);
        files.insert(s["file"].get<std::string>());
        std::vector<int16_t> samples = LoadMono16(SoundsDir() / s["file"].get<std::string>());
        ASSERT_FALSE(samples.empty()) << name << ": not 16-bit mono 44.1 kHz PCM";
        EXPECT_NEAR(static_cast<double>(samples.size()) / 44100.0, s["seconds"].get<double>(), 0.001) << name;
        int peak = 0;
        for (int16_t v : samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_GT(peak, 32767 * 0.3) << name << " is nearly silent";
        EXPECT_LT(peak, 32767) << name << " clips";
        if (s["loop"].get<bool>()) {
            // The loop joins without a step: the jump from the last sample to the first
            // is no bigger than ordinary steps inside the clip.
            double typical = 0;
            for (size_t i = 1; i < samples.size(); ++i) typical += std::abs(samples[i] - samples[i - 1]);
            typical /= static_cast<double>(samples.size() - 1);
            EXPECT_LT(std::abs(samples.back() - samples.front()), 4 * typical + 50) << name;
            EXPECT_GE(samples.size(), 44100u * 2) << name << " is too short to loop pleasantly";
        } else {
            // One-shot clips start and end in silence: no click when they start or stop.
            EXPECT_LT(std::abs(samples.front()), 200) << name;
            EXPECT_LT(std::abs(samples.back()), 200) << name;
        }
    }
    std::set<std::string> onDisk;
    for (const std::string& f : test::ListFiles(SoundsDir()))
        if (f != "manifest.json") onDisk.insert(f);
    EXPECT_EQ(files, onDisk);
    for (const char* needed : {"shoot", "burst", "bounce", "click", "land", "fall", "win", "lose", "star", "coin",
                               "music_loop"})
        EXPECT_TRUE(names.count(needed)) << needed;
}

}  // namespace
