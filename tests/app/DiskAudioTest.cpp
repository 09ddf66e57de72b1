// The game's sound reaches an audio device: a level played by the bot in the window,
// with SDL's disk audio driver, writes what it plays into a file we can measure.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "tests/helpers/ChildProcess.h"
#include "tests/helpers/TempDir.h"

namespace {

std::vector<int16_t> ReadSamples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<int16_t> samples;
    int16_t s = 0;
    while (in.read(reinterpret_cast<char*>(&s), sizeof s)) samples.push_back(s);
    return samples;
}

TEST(DiskAudio, ALevelPlayedByTheBotWritesAudibleSound) {
    const std::string xvfb = test::FindOnPath("xvfb-run");
    if (xvfb.empty()) GTEST_SKIP() << "xvfb-run is not installed";
    test::TempDir dir;
    const auto raw = dir / "out.raw";
    auto run = test::RunExecutable(
        xvfb,
        {"-a", "-s", "-screen 0 720x1280x24", std::string(HEXPOP_BIN_DIR) + "/hexpop", "--level", "1", "--seed", "3",
         "--autoplay", "--frames", "420", "--data-dir", (dir / "data").string()},
        {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + raw.string(), "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<int16_t> samples = ReadSamples(raw);
    // 44.1 kHz stereo 16-bit: several seconds of it.
    ASSERT_GT(samples.size(), 44100u * 2) << "the device wrote " << samples.size() << " samples";
    // Split into tenths of a second: most of them carry sound (music under the effects),
    // and the loudest stay clear of clipping.
    const size_t window = 4410 * 2;
    int audible = 0, windows = 0, clipped = 0;
    for (size_t start = 0; start + window <= samples.size(); start += window, ++windows) {
        double sum = 0;
        for (size_t i = start; i < start + window; ++i) {
            sum += static_cast<double>(samples[i]) * samples[i];
            clipped += samples[i] == INT16_MAX || samples[i] == INT16_MIN;
        }
        audible += std::sqrt(sum / window) > 300.0;
    }
    EXPECT_GT(audible, windows * 3 / 4) << audible << " of " << windows << " tenths carry sound";
    EXPECT_LT(clipped, static_cast<int>(samples.size() / 10000)) << "samples at full scale";
}

}  // namespace
