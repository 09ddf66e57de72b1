/*
 * Checks how EffectController lends out burst effects and takes them back, how it dims the board,
 * and how it computes the rocket's arc. The fixture registers a blue and a red burst plus one
 * alias, then tests show effects and advance simulated frames until their time runs out. Bursts
 * are children of the controller, so counting active children and comparing with IdleCount tells
 * which copies are in use.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/BurstEffect.h"
#include "presentation/EffectController.h"
#include "tests/engine/core/CoreTestSupport.h"
#include "tests/foundation/FoundationTestSupport.h"

using hexpop::BubbleColor;
using hexpop::BubbleKey;
using hexpop::BubbleType;
using hexpop::EffectController;
using hexpop::EffectType;

namespace {

struct EffectControllerTest : ::testing::Test {
    coretest::RuntimeReset reset;
    foundationtest::FreshGame fresh;
    EffectController* effects = nullptr;

    const BubbleKey blue{BubbleType::Normal, BubbleColor::Blue};
    const BubbleKey red{BubbleType::Normal, BubbleColor::Red};
    const BubbleKey redMirror{BubbleType::Mirror, BubbleColor::Red};  // shares the red burst
    const BubbleKey iron{BubbleType::Iron, BubbleColor::None};

    void SetUp() override {
        effects = engine::Object::Create("EffectController")->AddComponent<EffectController>();
        // The alias map sends the mirror variant to the red burst. The last two values of an entry
        // are its duration and its number of prepared copies: blue has 0.5 s and two copies, red
        // 0.3 s and one.
        effects->SetData({{redMirror, red}}, {EffectType{"", BubbleType::Normal, BubbleColor::Blue, "Effects/Burst/burst_blue", 0.5f, 2},
                                              EffectType{"", BubbleType::Normal, BubbleColor::Red, "Effects/Burst/burst_red", 0.3f, 1}});
        engine::Runtime::RunFrames(1);
    }
    // Adds one frame so that rounding down never stops short of the asked time: 0.5 s becomes 31
    // frames at 60 a second.
    static void Seconds(float s) { engine::Runtime::RunFrames(static_cast<int>(s * 60.0f) + 1); }
    int Showing() const {
        int n = 0;
        // The active flag is a bool, so each active child adds 1 to the count.
        for (engine::Transform* t : effects->transform().children()) n += t->gameObject().activeSelf();
        return n;
    }
};

TEST_F(EffectControllerTest, PreparedCopiesAreShownWhereAskedAndReturnAfterTheirDuration) {
    EXPECT_EQ(effects->IdleCount(blue), 2u);
    EXPECT_EQ(effects->listEffTypes[0].name, "Normal");
    effects->ShowEffect(blue, {3, 4});
    effects->ShowEffect(blue, {5, 6});
    effects->ShowEffect(blue, {7, 8});  // one more than prepared: a new copy
    EXPECT_EQ(effects->IdleCount(blue), 0u);
    EXPECT_EQ(Showing(), 3);
    Seconds(0.5f);
    EXPECT_EQ(Showing(), 3) << "still within duration + 0.1 s";
    // Brings the total to 41 frames, about 0.68 s, which is past the 0.6 s at which blue copies
    // return.
    Seconds(0.15f);
    EXPECT_EQ(Showing(), 0);
    EXPECT_EQ(effects->IdleCount(blue), 3u) << "the extra copy joins the pool";
}

TEST_F(EffectControllerTest, VariantsSharingAnEffectShareOneIdleListAndUnknownOnesShowTheBlueBurst) {
    EXPECT_EQ(effects->ResolvedKey(redMirror), red);
    EXPECT_EQ(effects->ResolvedKey(iron), blue) << "no entry: the (Normal, Blue) burst";
    effects->ShowEffect(redMirror, {1, 1});
    EXPECT_EQ(effects->IdleCount(red), 0u) << "the mirror took the red burst's copy";
    effects->ShowEffect(iron, {2, 2});
    EXPECT_EQ(effects->IdleCount(blue), 1u);
    // 28 frames are about 0.47 s. Red is due back after 0.3 + 0.1 = 0.4 s, but the blue copy shown
    // for iron is out until 0.6 s, hence one idle copy of each.
    Seconds(0.45f);
    EXPECT_EQ(effects->IdleCount(red), 1u) << "back after the red entry's own duration";
    EXPECT_EQ(effects->IdleCount(blue), 1u);
}

TEST_F(EffectControllerTest, TheBurstSwellsAndFadesOut) {
    effects->ShowEffect(red, {0, 0});
    hexpop::BurstEffect* burst = nullptr;
    // Idle copies are inactive, so the one active child is the burst just shown.
    for (engine::Transform* t : effects->transform().children()) {
        if (t->gameObject().activeSelf()) burst = t->gameObject().GetComponent<hexpop::BurstEffect>();
    }
    ASSERT_TRUE(burst);
    const float startAlpha = burst->flash->GetAlpha();
    const float startReach = burst->sparks[0]->transform().localPosition().Length();
    // About 0.22 s, still inside the red burst's 0.4 s, so the burst is measured while it is
    // showing.
    Seconds(0.2f);
    EXPECT_LT(burst->flash->GetAlpha(), startAlpha);
    EXPECT_GT(burst->sparks[0]->transform().localPosition().Length(), startReach + 0.3f);
}

TEST_F(EffectControllerTest, TheBoardDarkensAndLightensInAQuarterSecond) {
    auto* shade = engine::Object::Create("Dark")->AddComponent<engine::SpriteRenderer>();
    shade->gameObject().SetActive(false);
    effects->blackBGEffect = shade;
    effects->ShowBGEffect();
    EXPECT_TRUE(shade->gameObject().activeSelf());
    Seconds(0.3f);
    EXPECT_NEAR(shade->GetAlpha(), EffectController::kDarkAlpha, 1e-4f);
    effects->HideBGEffect();
    Seconds(0.3f);
    EXPECT_FALSE(shade->gameObject().activeSelf());
}

TEST(EffectControllerMaths, TheRocketArcRisesBySineOfItsProgress) {
    const engine::Vector3 a{0, 0, 0}, b{10, 2, 0};
    EXPECT_EQ(EffectController::SampleParabola(a, b, 4, 0), a);
    EXPECT_EQ(EffectController::SampleParabola(a, b, 4, 1).x, 10.0f);
    EXPECT_NEAR(EffectController::SampleParabola(a, b, 4, 1).y, 2.0f, 1e-5f);
    // Halfway, the straight line from a to b is at (5, 1) and the sine is 1, so the full height of
    // 4 is added and y becomes 5. At both ends the sine is zero up to rounding, so the arc meets a
    // and b.
    const engine::Vector3 mid = EffectController::SampleParabola(a, b, 4, 0.5f);
    EXPECT_NEAR(mid.x, 5.0f, 1e-5f);
    EXPECT_NEAR(mid.y, 1.0f + 4.0f, 1e-5f);
}

}  // namespace
