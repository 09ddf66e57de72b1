/*
 * Drives the heart-flight effect through simulated frames and checks what it leaves on the scene.
 * The fixture builds one effect object with three hearts and a glow, plus a separate counter at
 * (10, 20). StartEffect returns the length of the show and sets it up at once, and the tweens then
 * move only as frames are run. The tests therefore start the effect, run a stretch of time and
 * compare scale, position, alpha and active flags against the phase that should be reached.
 */
#include <gtest/gtest.h>

#include "engine/core/AlphaTarget.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "foundation/LiveBonus.h"
#include "tests/foundation/FoundationTestSupport.h"

using engine::Object;
using engine::Runtime;
using hexpop::LiveBonus;

namespace {

// Stands in for a drawn sprite so that a fade can be read back as a number. It is cloneable
// because the copy test instantiates the whole effect, hearts included.
class FakeSprite : public engine::Cloneable<FakeSprite>, public engine::AlphaTarget {
public:
    float alpha = 1;
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
};

struct LiveBonusTest : ::testing::Test {
    foundationtest::FreshGame fresh;
    LiveBonus* bonus = nullptr;
    Object* target = nullptr;
    std::vector<FakeSprite*> sprites;

    void SetUp() override {
        Runtime::Reset();
        engine::TweenManager::Install();
        engine::TweenManager::Clear();
        Object* effect = Object::Create("live bonus");
        // The effect stays inactive until its lists and glow are filled, so activation finds the
        // hearts already in place.
        effect->SetActive(false);
        bonus = effect->AddComponent<LiveBonus>();
        for (int k = 0; k < 3; ++k) {
            Object* heart = Object::Create("heart", &effect->transform());
            heart->transform().SetLocalPosition({static_cast<float>(k), 0, 0});
            sprites.push_back(heart->AddComponent<FakeSprite>());
            bonus->liveObjs.push_back(heart);
            bonus->liveImages.push_back(heart);
        }
        bonus->glow = Object::Create("glow", &effect->transform());
        effect->SetActive(true);
        target = Object::Create("lives counter");
        target->transform().SetPosition({10, 20, 0});
    }
    void TearDown() override {
        engine::TweenManager::Clear();
        Runtime::Reset();
    }
    // Adding 0.5 before the cast rounds to the nearest frame at 60 per second: 0.4 s gives 24.5,
    // cut to 24 frames.
    void RunSeconds(float seconds) { Runtime::RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
};

TEST_F(LiveBonusTest, DurationCoversTheSwellThePauseAndTheStaggeredFlights) {
    EXPECT_FLOAT_EQ(bonus->StartEffect(&target->transform(), 2), 0.35f + 0.5f + 0.3f + 0.1f);
    // Nine lives on three hearts add three staggers of 0.1 s, so the stagger is capped by the
    // hearts that exist. Two lives add one stagger and zero adds none.
    EXPECT_FLOAT_EQ(bonus->StartEffect(&target->transform(), 9), 0.35f + 0.5f + 0.3f + 0.1f * 3);
    EXPECT_FLOAT_EQ(bonus->StartEffect(&target->transform(), 0), 0.35f + 0.5f + 0.3f);
}

TEST_F(LiveBonusTest, HeartsFlyToTheCounterShrinkingAndFading) {
    float duration = bonus->StartEffect(&target->transform(), 2);
    EXPECT_TRUE(bonus->liveObjs[0]->activeSelf());
    EXPECT_TRUE(bonus->liveObjs[1]->activeSelf());
    EXPECT_FALSE(bonus->liveObjs[2]->activeSelf());

    // At 0.4 s the 0.35 s swell is over and the 0.5 s pause is running, so the scale holds at 1.5
    // and no heart has begun to fade.
    RunSeconds(0.4f);
    EXPECT_NEAR(bonus->transform().localScale().x, 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(sprites[0]->alpha, 1.0f);

    RunSeconds(duration);
    for (int k = 0; k < 2; ++k) {
        Object* heart = bonus->liveObjs[static_cast<std::size_t>(k)];
        // Within a hair: the effect the hearts hang from settles back in the same moment.
        EXPECT_NEAR(heart->transform().position().x, 10, 0.05f);
        EXPECT_NEAR(heart->transform().position().y, 20, 0.05f);
        EXPECT_NEAR(heart->transform().localScale().x, 0.75f, 1e-4f);
        EXPECT_FLOAT_EQ(sprites[static_cast<std::size_t>(k)]->alpha, 0.0f);
    }
    EXPECT_FLOAT_EQ(sprites[2]->alpha, 1.0f);
    EXPECT_NEAR(bonus->transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(bonus->glow->transform().localScale().x, 0.0f, 1e-4f);
}

TEST_F(LiveBonusTest, APlayAgainStartsFromTheAuthoredPoses) {
    bonus->StartEffect(&target->transform(), 3);
    RunSeconds(2);
    // No frames run between this call and the checks, so the reset has to happen inside
    // StartEffect, not in a later tween step.
    bonus->StartEffect(&target->transform(), 1);
    EXPECT_EQ(bonus->liveObjs[0]->transform().localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_FLOAT_EQ(sprites[0]->alpha, 1.0f);
    EXPECT_FLOAT_EQ(bonus->glow->transform().localScale().x, 1.0f);
    EXPECT_FALSE(bonus->liveObjs[1]->activeSelf());
}

TEST_F(LiveBonusTest, ACounterGoneBeforeTheFlightIsNotTouched) {
    bonus->StartEffect(&target->transform(), 3);
    // 0.3 s is still within the swell, well before the flights begin at 0.85 s. With the counter
    // gone the effect neither fades its hearts nor settles back from 1.5.
    RunSeconds(0.3f);
    Object::Destroy(target);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(sprites[2]->alpha, 1.0f);  // nothing to fly to
    EXPECT_NEAR(bonus->transform().localScale().x, 1.5f, 1e-4f);
}

}  // namespace

namespace {

TEST_F(LiveBonusTest, ACopyOfTheEffectFliesItsOwnHeartsAndLeavesTheOriginalAlone) {
    Object* copy = Object::Instantiate(bonus->gameObject());
    auto* copied = copy->GetComponent<LiveBonus>();
    ASSERT_TRUE(copied);
    copied->StartEffect(&target->transform(), 2);
    RunSeconds(copied->EffectDuration(2) + 0.1f);
    ASSERT_EQ(copied->liveObjs.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        // The copy's list must point at its own child hearts. Shared pointers would make the copy
        // move and hide the original's hearts.
        EXPECT_NE(copied->liveObjs[k], bonus->liveObjs[k]);
        EXPECT_EQ(copied->liveObjs[k]->activeSelf(), k < 2) << k;
        EXPECT_TRUE(bonus->liveObjs[k]->activeSelf()) << k;  // the original shows as it was made
        EXPECT_EQ(bonus->liveObjs[k]->transform().localPosition().x, static_cast<float>(k)) << k;
    }
    EXPECT_NEAR(copied->liveObjs[0]->transform().position().x, 10, 0.05);  // at the counter
}

}  // namespace
