/*
 * Checks the easing functions that turn progress from 0 to 1 into eased progress. A table of
 * expected values drives two of the tests: one compares curves at five sample points, the other
 * checks that the curves without overshoot rise and stay within range. The remaining tests cover
 * what the table can't show, namely the optional shape parameter and how far the back and elastic
 * curves pass their target.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

using engine::Ease;
using engine::Evaluate;

namespace {

struct Row {
    Ease ease;
    const char* name;
    float at[5];  // t = 0, 0.25, 0.5, 0.75, 1
};

// Worked out by hand from each curve's formula.
const Row kRows[] = {
    {Ease::Linear, "Linear", {0, 0.25f, 0.5f, 0.75f, 1}},
    {Ease::InQuad, "InQuad", {0, 0.0625f, 0.25f, 0.5625f, 1}},
    {Ease::OutQuad, "OutQuad", {0, 0.4375f, 0.75f, 0.9375f, 1}},
    {Ease::InOutQuad, "InOutQuad", {0, 0.125f, 0.5f, 0.875f, 1}},
    {Ease::InSine, "InSine", {0, 0.0761205f, 0.2928932f, 0.6173166f, 1}},
    {Ease::OutSine, "OutSine", {0, 0.3826834f, 0.7071068f, 0.9238795f, 1}},
    {Ease::InOutSine, "InOutSine", {0, 0.1464466f, 0.5f, 0.8535534f, 1}},
    {Ease::InQuart, "InQuart", {0, 0.00390625f, 0.0625f, 0.31640625f, 1}},
    {Ease::OutQuart, "OutQuart", {0, 0.68359375f, 0.9375f, 0.99609375f, 1}},
    {Ease::InOutQuart, "InOutQuart", {0, 0.03125f, 0.5f, 0.96875f, 1}},
    {Ease::InBack, "InBack", {0, -0.0641366f, -0.0876975f, 0.1825903f, 1}},
    {Ease::OutBack, "OutBack", {0, 0.8174097f, 1.0876975f, 1.0641366f, 1}},
    {Ease::InOutBack, "InOutBack", {0, -0.0996818f, 0.5f, 1.0996818f, 1}},
    {Ease::OutElastic, "OutElastic", {0, 0.9116117f, 1.015625f, 1.0055243f, 1}},
};

TEST(EaseTest, EveryCurveMatchesItsHandWorkedValues) {
    const float ts[5] = {0, 0.25f, 0.5f, 0.75f, 1};
    for (const Row& row : kRows) {
        for (int i = 0; i < 5; ++i) {
            // The tolerance covers float rounding and the seven decimals kept in the table; the
            // two ends are checked again below without any tolerance.
            EXPECT_NEAR(Evaluate(row.ease, ts[i]), row.at[i], 2e-6f) << row.name << " at t = " << ts[i];
        }
        // Ends are exact, so a tween lands on its value.
        EXPECT_EQ(Evaluate(row.ease, 0.0f), 0.0f) << row.name;
        EXPECT_EQ(Evaluate(row.ease, 1.0f), 1.0f) << row.name;
    }
}

TEST(EaseTest, ParametersChangeOvershootAndElasticPeriod) {
    // Back curves with the overshoots the game names.
    EXPECT_NEAR(Evaluate(Ease::InBack, 0.5f, 1.025f), 0.25f * (2.025f * 0.5f - 1.025f), 1e-6f);
    // The formula is written around t - 1 = -0.5, which gives 1 + 0.25 * 0.5 = 1.125.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f, 2.0f), 1 + 0.25f * (3 * -0.5f + 2), 1e-6f);
    EXPECT_EQ(Evaluate(Ease::InBack, 0.5f), Evaluate(Ease::InBack, 0.5f, engine::kDefaultOvershoot));
    // Period 0.5: at t = 0.5 the sine sits at its low point, 2^-5 under the target.
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.5f, 0.5f), 1 - 0.03125f, 1e-6f);
    EXPECT_EQ(Evaluate(Ease::OutElastic, 1.0f, 0.5f), 1.0f);
}

TEST(EaseTest, OutBackOvershootsAroundSixTenthsAndOutElasticPassesOneBeforeSettling) {
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1.09f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.4f), 0.0f);
    // The elastic curve crosses 1 several times and stays within its decaying band.
    int crossings = 0;
    float previous = 0;
    for (int i = 1; i <= 997; ++i) {  // a step that never lands on a crossing exactly
        const float t = static_cast<float>(i) / 997;
        const float v = Evaluate(Ease::OutElastic, t);
        // A crossing shows as a sign change of v - 1 between neighbouring samples. A sample
        // exactly on 1 would make both products zero and the crossing would be missed.
        if ((previous - 1) * (v - 1) < 0) ++crossings;
        EXPECT_LE(std::fabs(v - 1), std::pow(2.0f, -10 * t) + 1e-6f) << t;
        previous = v;
    }
    EXPECT_GE(crossings, 5);
}

TEST(EaseTest, EveryCurveButTheOvershootingOnesStaysWithinZeroAndOneAndRises) {
    for (const Row& row : kRows) {
        // Relies on the enum order: the back and elastic curves must be declared from InBack
        // onwards. A well-behaved curve added after InBack would be skipped here without notice.
        if (row.ease >= Ease::InBack) continue;
        float previous = 0;
        for (int i = 0; i <= 100; ++i) {
            const float v = Evaluate(row.ease, static_cast<float>(i) / 100);
            // Since previous starts at 0, the first pass also checks the lower bound.
            EXPECT_GE(v, previous - 1e-6f) << row.name;
            EXPECT_LE(v, 1.0f) << row.name;
            previous = v;
        }
    }
}

}  // namespace
