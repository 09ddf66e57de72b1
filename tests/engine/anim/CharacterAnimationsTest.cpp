// The helper characters' animation sets under resources/Animations/Characters.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationState.h"
#include "helpers/LogCapture.h"

using engine::AnimationState;
using engine::PartPose;
using engine::SkeletonData;

namespace {

// Compares the poses part by part and stops at the first clear change: over 0.01 units in position
// or scale, or over one degree. Alpha is not looked at, so fading alone does not count as moving.
// The second pose must have at least as many parts as the first.
bool Moved(const std::vector<PartPose>& a, const std::vector<PartPose>& b) {
    for (size_t i = 0; i < a.size(); ++i) {
        if ((a[i].position - b[i].position).Length() > 0.01f || std::fabs(a[i].rotation - b[i].rotation) > 1 ||
            (a[i].scale - b[i].scale).Length() > 0.01f)
            return true;
    }
    return false;
}

class CharacterAnimations : public ::testing::TestWithParam<const char*> {};

TEST_P(CharacterAnimations, LoadCleanlyAndEveryAnimationVisiblyMoves) {
    test::LogCapture logged;
    // The test parameter is the last piece of the resource path. Problems logged during loading
    // fail the test even if a skeleton comes back.
    auto data = SkeletonData::Load(std::string("Animations/Characters/") + GetParam());
    EXPECT_TRUE(logged.problems.empty()) << (logged.problems.empty() ? "" : logged.problems.front());
    ASSERT_FALSE(data->empty());
    EXPECT_EQ(data->FindPart("root"), 0);  // the booster ball follows the "root" bone
    for (const auto& part : data->parts()) {
        if (!part.sprite.empty()) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test.
            EXPECT_EQ(part.sprite.rfind("Sprites/Characters/", 0), 0u) << part.sprite;
        }
    }
    for (const char* name : {"idle", "jump", "cheer", "sulk"}) {
        const auto* anim = data->FindAnimation(name);
        ASSERT_NE(anim, nullptr) << name;
        EXPECT_GT(anim->duration, 0.3f) << name;
        // A new state for each name keeps the previous animation from affecting the starting pose.
        AnimationState state(data);
        std::vector<PartPose> start, middle;
        state.SetAnimation(0, name, true);
        // Applied before any update, this is the pose at time zero. The second one, at 40% of the
        // length, is still inside the first pass.
        state.Apply(start);
        state.Update(anim->duration * 0.4f);
        state.Apply(middle);
        EXPECT_TRUE(Moved(start, middle)) << GetParam() << " " << name << " stands still";
    }
}

INSTANTIATE_TEST_SUITE_P(Characters, CharacterAnimations, ::testing::Values("cat", "owl", "squirrel"));

}  // namespace
