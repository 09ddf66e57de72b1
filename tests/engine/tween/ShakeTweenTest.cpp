/*
 * Tests shake tweens, which push a position, rotation or scale about at random and bring it back
 * to where it started. The random generator is seeded before each shake, so the thresholds on how
 * far it moves are checked against a repeatable pattern. The tests step through the whole shake at
 * 60 frames per second, except for the seed comparison, and measure the distance from the starting
 * value in each frame.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "tests/engine/tween/TweenTestSupport.h"

using engine::Object;
using engine::Random;
using engine::Tweens;
using engine::Vector3;
using tweentest::Frames;

namespace {

struct ShakeTweenTest : tweentest::TweenTest {
    Object* camera = Make("camera");
    engine::Transform& t = camera->transform();
    const Vector3 origin{5.5f, 7, -10};

    // Distance from the origin, frame by frame, for a shake of `frames` frames.
    std::vector<float> Track(int frames) {
        std::vector<float> out;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            out.push_back(Vector3::Distance(t.localPosition(), origin));
        }
        return out;
    }
};

TEST_F(ShakeTweenTest, PositionShakeStaysWithinItsStrengthKeepsDepthAndReturnsToTheOrigin) {
    t.SetLocalPosition(origin);
    Random::InitState(7);
    Tweens::ShakePosition(t, 0.5f, 0.1f, 10, 90, true);
    bool depthKept = true;
    std::vector<float> offsets;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        depthKept = depthKept && t.localPosition().z == origin.z;
        offsets.push_back(Vector3::Distance(t.localPosition(), origin));
    }
    EXPECT_TRUE(depthKept);
    EXPECT_GT(*std::max_element(offsets.begin(), offsets.end()), 0.05f);
    // The slack is for rounding: coordinates of this size lose some precision when the origin is
    // subtracted again.
    EXPECT_LE(*std::max_element(offsets.begin(), offsets.end()), 0.1f + 1e-5f);
    EXPECT_EQ(t.localPosition(), origin);
    // Fading out: the last third shakes less than the first.
    const float early = *std::max_element(offsets.begin(), offsets.begin() + 10);
    const float late = *std::max_element(offsets.begin() + 20, offsets.end());
    EXPECT_LT(late, early * 0.6f);
}

TEST_F(ShakeTweenTest, WithoutFadeOutItKeepsItsStrengthAndStillEndsAtTheOrigin) {
    t.SetLocalPosition(origin);
    Random::InitState(11);
    Tweens::ShakePosition(t, 0.5f, 0.2f, 10, 0, false);
    auto offsets = Track(30);
    // Looks at frames 19 to 27 of 30. The last three are left out because the shake is then
    // heading back to the origin, even without a fade.
    const float late = *std::max_element(offsets.begin() + 18, offsets.end() - 3);
    EXPECT_GT(late, 0.15f);
    EXPECT_EQ(t.localPosition(), origin);
}

TEST_F(ShakeTweenTest, SameSeedSameShake) {
    auto run = [&](uint32_t seed) {
        // Only 6 of the shake's 12 frames are tracked, so the previous run's tween is still active
        // here. Left in place, it would move the same transform during the next run.
        engine::TweenManager::Clear();
        t.SetLocalPosition(origin);
        Random::InitState(seed);
        Tweens::ShakePosition(t, 0.2f, 1, 10, 90, true);
        return Track(6);
    };
    const auto first = run(3);
    EXPECT_EQ(first, run(3));
    EXPECT_NE(first, run(4));
}

TEST_F(ShakeTweenTest, ShortCameraShakeStillMovesAndSettles) {
    // 0.1 s at vibrato 10 makes a single point; the shake still goes out and back.
    t.SetLocalPosition(origin);
    Random::InitState(1);
    Tweens::ShakePosition(t, 0.1f, 0.1f, 10, 90, true);
    auto offsets = Track(6);
    EXPECT_GT(*std::max_element(offsets.begin(), offsets.end()), 0.02f);
    // Exactly zero, so the last frame restores the origin itself and not a nearby point.
    EXPECT_EQ(offsets.back(), 0);
}

TEST_F(ShakeTweenTest, RotationAndScaleShakesEndWhereTheyBegan) {
    t.SetLocalRotation(30);
    // The axes differ so that a shake which restored one common scale would be noticed.
    t.SetLocalScale({1, 2, 1});
    Random::InitState(5);
    Tweens::ShakeRotation(t, 0.3f, 15);
    Tweens::ShakeScale(t, 0.3f, 0.25f);
    float widest = 0;
    // 18 frames are the full 0.3 s, so both shakes have finished when the exact comparisons below
    // run.
    for (int i = 0; i < 18; ++i) {
        Frames(1);
        widest = std::max(widest, std::fabs(t.localRotation() - 30));
        EXPECT_EQ(t.localScale().z, 1);
    }
    EXPECT_GT(widest, 3.0f);
    EXPECT_LE(widest, 15.0f + 1e-4f);
    EXPECT_EQ(t.localRotation(), 30);
    EXPECT_EQ(t.localScale(), (Vector3{1, 2, 1}));
}

}  // namespace
