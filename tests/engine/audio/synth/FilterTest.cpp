/*
 * Measures how strongly each filter passes a tone inside its band and one outside it. Every
 * FilterCase carries a maker, so one parameterised test can drive filters of different types
 * through a plain function. Gain runs a sine through such a function and compares the levels. A
 * new filter is needed for each measurement because filters carry state from sample to sample.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/audio/synth/Biquad.h"
#include "engine/audio/synth/OnePoleFilter.h"
#include "engine/audio/synth/Oscillator.h"

namespace engine::synth {
namespace {

// Output level over input level for a steady sine, after the filter has settled.
float Gain(const std::function<float(float)>& filter, float hz) {
    Oscillator osc(Waveform::Sine, 44100);
    double in = 0, out = 0;
    for (int i = 0; i < 44100; ++i) {
        float x = osc.Next(hz);
        float y = filter(x);
        // Skips the first tenth of a second, where the filter is still settling. Both sums cover
        // the same samples, so their count cancels in the ratio.
        if (i > 4410) {
            in += x * x;
            out += y * y;
        }
    }
    return static_cast<float>(std::sqrt(out / in));
}

struct FilterCase {
    std::string name;
    std::function<std::function<float(float)>()> make;
    float passHz, passMin;
    float stopHz, stopMax;
};

class FilterResponseTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterResponseTest, PassesItsBandAndCutsTheOther) {
    const FilterCase& c = GetParam();
    // make() is called anew for each tone, so the second measurement doesn't start from the state
    // left by the first.
    EXPECT_GT(Gain(c.make(), c.passHz), c.passMin) << c.name;
    EXPECT_LT(Gain(c.make(), c.stopHz), c.stopMax) << c.name;
}

template <typename F>
std::function<std::function<float(float)>()> Maker(F makeFilter) {
    return [makeFilter] {
        // std::function may be copied, so the filter sits behind a shared pointer: copies then go
        // on with the same state instead of splitting it.
        auto filter = std::make_shared<decltype(makeFilter())>(makeFilter());
        return std::function<float(float)>([filter](float x) { return filter->Process(x); });
    };
}

// The stop limits sit just above what theory predicts. A one-pole low-pass at 500 Hz leaves about
// 500 / 8000 = 0.06 at 8 kHz, while a second-order one at 1000 Hz leaves about (1 / 8) squared =
// 0.016.
INSTANTIATE_TEST_SUITE_P(
    Filters, FilterResponseTest,
    ::testing::Values(
        FilterCase{"one-pole low-pass", Maker([] { return OnePoleFilter(OnePoleFilter::Kind::LowPass, 500, 44100); }),
                   100, 0.95f, 8000, 0.08f},
        FilterCase{"one-pole high-pass", Maker([] { return OnePoleFilter(OnePoleFilter::Kind::HighPass, 2000, 44100); }),
                   // The simplest high-pass never quite reaches full gain below Nyquist.
                   12000, 0.8f, 100, 0.06f},
        FilterCase{"biquad low-pass", Maker([] { return Biquad(Biquad::Kind::LowPass, 1000, 0.707f, 44100); }),
                   200, 0.97f, 8000, 0.02f},
        FilterCase{"biquad high-pass", Maker([] { return Biquad(Biquad::Kind::HighPass, 1000, 0.707f, 44100); }),
                   8000, 0.97f, 150, 0.03f},
        FilterCase{"biquad band-pass", Maker([] { return Biquad(Biquad::Kind::BandPass, 2000, 4.0f, 44100); }),
                   2000, 0.95f, 200, 0.05f}),
    [](const ::testing::TestParamInfo<FilterCase>& info) {
        // GoogleTest takes only letters, digits and underscores here, so "one-pole low-pass"
        // becomes one_pole_low_pass. Names must still differ after that.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

}  // namespace
}  // namespace engine::synth
