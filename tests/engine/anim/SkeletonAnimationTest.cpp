/*
 * Checks the component that puts a skeleton into the scene as a tree of child objects with
 * sprites. The fixture registers three pictures and gives an object at (10, 5) the small test arm.
 * The frame loop then advances the animation, and the tests read bone positions, pictures, alpha
 * and drawing order from the resulting objects. World positions follow from adding offsets: the
 * object, then the arm 1 to the right, then the hand 1 further.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "helpers/LogCapture.h"
#include "tests/engine/anim/AnimTestSupport.h"
#include "tests/engine/render/RenderTestSupport.h"

using engine::Object;
using engine::Runtime;
using engine::SkeletonAnimation;
using engine::SpriteLibrary;
using engine::SpriteRenderer;
using engine::TrackEntry;
using engine::Vector3;

namespace {

// Only x and y are compared; z is ignored. The tolerance absorbs small timing and rounding errors
// from running whole frames.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 0.02f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

struct SkeletonAnimationTest : ::testing::Test {
    rendertest::RenderReset reset;
    engine::SpritePtr arm = rendertest::SolidSprite(0xffff0000);
    engine::SpritePtr hand = rendertest::SolidSprite(0xff00ff00);
    engine::SpritePtr glove = rendertest::SolidSprite(0xff0000ff);
    Object* cat = nullptr;
    SkeletonAnimation* skeleton = nullptr;

    SkeletonAnimationTest() {
        // The pictures are registered under the names used in the skeleton text before SetData
        // builds the parts, so those names can be resolved.
        SpriteLibrary::Register("Test/arm", arm);
        SpriteLibrary::Register("Test/hand", hand);
        SpriteLibrary::Register("Test/glove", glove);
        cat = Object::Create("cat");
        cat->transform().SetPosition({10, 5, 0});
        skeleton = cat->AddComponent<SkeletonAnimation>();
        skeleton->SetData(animtest::Arm());
    }
    // The sprite registry is global, so the test pictures must not stay in it for the next test.
    ~SkeletonAnimationTest() override { SpriteLibrary::Clear(); }

    SpriteRenderer* Image(const char* part) {
        // The picture may sit on a child of the bone, hence the search downwards. The hand bone
        // also lies below the arm, so the arm's own picture has to be found first. The bone must
        // exist, as the result of FindBone is used unchecked.
        return skeleton->FindBone(part)->gameObject().GetComponentInChildren<SpriteRenderer>();
    }
};

TEST_F(SkeletonAnimationTest, PartsAreChildObjectsDrawnAsSprites) {
    engine::Transform* root = skeleton->FindBone("root");
    engine::Transform* armBone = skeleton->FindBone("arm");
    engine::Transform* handBone = skeleton->FindBone("hand");
    ASSERT_TRUE(root && armBone && handBone);
    EXPECT_EQ(root->parent(), &cat->transform());
    EXPECT_EQ(armBone->parent(), root);
    EXPECT_EQ(handBone->parent(), armBone);
    EXPECT_EQ(root->gameObject().GetComponent<SpriteRenderer>(), nullptr);  // a bare bone
    EXPECT_EQ(Image("arm")->sprite(), arm);
    EXPECT_EQ(Image("hand")->sprite(), hand);
    ExpectNear(skeleton->GetBoneWorldPosition("hand"), {12, 5, 0});        // rest pose
    // The joint is at x = 10 + 1 = 11 and the sprite offset adds 0.5. The offset moves the picture
    // alone: the hand still hangs from the joint.
    ExpectNear(Image("arm")->transform().position(), {11.5f, 5, 0});        // picture offset from the joint
}

TEST_F(SkeletonAnimationTest, BoneWorldPositionFollowsTheKeyedMotion) {
    skeleton->SetAnimation(0, "wave", false);
    Runtime::RunFrames(30);  // half of the one-second wave
    ExpectNear(skeleton->GetBoneWorldPosition("hand"), {13, 5, 0});
    Runtime::RunFrames(60);  // ended: holds the last frame
    ExpectNear(skeleton->GetBoneWorldPosition("hand"), {14, 5, 0});

    // Swing does not key the hand, so it returns to 1 unit from the arm joint at (11, 5). A
    // quarter turn then carries it to (11, 6).
    skeleton->SetAnimation(0, "swing", false);  // the arm turns a quarter, carrying the hand
    Runtime::RunFrames(70);
    ExpectNear(skeleton->GetBoneWorldPosition("hand"), {11, 6, 0});
    // The hand is (1, 1) away from the object, and turning that by 90 degrees gives (-1, 1), hence
    // (9, 6). No frame has to run, because bones are children and follow at once.
    cat->transform().SetRotation(90);  // and the whole skeleton turns with its object
    ExpectNear(skeleton->GetBoneWorldPosition("hand"), {9, 6, 0});
}

TEST_F(SkeletonAnimationTest, TimeScaleSpeedsUpAndCompletionIsReported) {
    int completed = 0;
    skeleton->SetTimeScale(2);
    auto entry = skeleton->SetAnimation(0, "wave", false);
    entry->OnComplete([&](TrackEntry&) { ++completed; });
    skeleton->OnComplete([&](TrackEntry& e) { EXPECT_EQ(e.animationName(), "wave"); });
    // At double speed the one-second wave ends after about 30 frames, so the checks at 28 and 32
    // frames enclose it. The later 60 frames show that it is not reported again.
    Runtime::RunFrames(28);
    EXPECT_EQ(completed, 0);
    Runtime::RunFrames(4);
    EXPECT_EQ(completed, 1);
    Runtime::RunFrames(60);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(skeleton->Duration("wave"), 1.0f);
    EXPECT_FLOAT_EQ(skeleton->Duration("missing"), 0.0f);
}

TEST_F(SkeletonAnimationTest, GameTimeScaleSlowsItToo) {
    engine::Time::SetTimeScale(0.5f);
    skeleton->SetAnimation(0, "wave", false);
    // Sixty frames at half speed amount to half a second of animation, so the hand has gone 1 of
    // its 2 units: 12 + 1 = 13.
    Runtime::RunFrames(60);
    // The time scale is global, so it is put back to normal.
    engine::Time::SetTimeScale(1);
    ExpectNear(skeleton->GetBoneWorldPosition("hand"), {13, 5, 0});
}

TEST_F(SkeletonAnimationTest, AlphaMultipliesTheKeyedAlpha) {
    skeleton->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(skeleton->GetAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(Image("arm")->GetAlpha(), 0.5f);
    skeleton->SetAnimation(0, "fade", false);
    Runtime::RunFrames(60);
    // Fade has ended with the hand at 0.5, and the component's own 0.5 brings it to 0.25. The arm
    // is not keyed and shows just the component's alpha.
    EXPECT_FLOAT_EQ(Image("arm")->GetAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(Image("hand")->GetAlpha(), 0.25f);
    engine::AlphaTarget& fadeable = *skeleton;  // tweens fade it through this
    // The change reaches the pictures without another frame: 1 x 0.5 = 0.5 for the hand.
    fadeable.SetAlpha(1);
    EXPECT_FLOAT_EQ(Image("hand")->GetAlpha(), 0.5f);
}

TEST_F(SkeletonAnimationTest, SkinsSwapPicturesByName) {
    EXPECT_TRUE(skeleton->SetSkin("gloved"));
    EXPECT_EQ(Image("hand")->sprite(), glove);
    EXPECT_EQ(Image("arm")->sprite(), arm);  // not in the skin: its own picture
    test::LogCapture logged;
    // An unknown skin is refused with a single error, and the current skin stays on instead of the
    // pictures being reset.
    EXPECT_FALSE(skeleton->SetSkin("striped"));
    EXPECT_EQ(skeleton->skin(), "gloved");
    ASSERT_EQ(logged.errors.size(), 1u);
    EXPECT_NE(logged.errors[0].find("striped"), std::string::npos);
    EXPECT_TRUE(skeleton->SetSkin(""));
    EXPECT_EQ(Image("hand")->sprite(), hand);
}

TEST_F(SkeletonAnimationTest, SortingGoesToEveryPartAndDrawOrderHoldsWithin) {
    skeleton->SetSortingLayerName("Effect");
    skeleton->SetSortingOrder(7);
    for (SpriteRenderer* r : skeleton->partRenderers()) {
        // The list can hold null entries, for instance for a bare bone such as the root, so users
        // have to check before using one.
        if (!r) continue;
        EXPECT_EQ(r->sortingLayerName(), "Effect");
        EXPECT_EQ(r->sortingOrder(), 7);
    }
    // The camera stands over the arm so that its pictures are in view; the backend records draw
    // calls in the order they are made.
    Object::Create("camera")->AddComponent<engine::Camera>()->transform().SetPosition({10, 5, -10});
    rendertest::RecordingBackend backend;
    engine::RenderSystem::RenderFrame(backend);
    std::vector<const engine::Texture*> drawn;
    for (auto& call : backend.calls) drawn.push_back(call.texture);
    // The arm's draw order (2) is above the hand's (1): the hand is drawn first, the arm over it.
    EXPECT_EQ(drawn, (std::vector<const engine::Texture*>{&hand->texture(), &arm->texture()}));
}

TEST_F(SkeletonAnimationTest, MissingFileLeavesAnEmptySkeletonThatNeverCrashes) {
    test::LogCapture logged;
    // A failed load replaces the arm from the fixture with an empty skeleton instead of keeping
    // the old one.
    EXPECT_FALSE(skeleton->Load("Animations/no_such_character"));
    ASSERT_FALSE(logged.errors.empty());
    EXPECT_NE(logged.errors[0].find("Animations/no_such_character"), std::string::npos) << logged.errors[0];
    int completed = 0;
    skeleton->SetAnimation(0, "idle", true)->OnComplete([&](TrackEntry&) { ++completed; });
    skeleton->AddAnimation(0, "jump", false, 0);
    EXPECT_EQ(skeleton->Duration("idle"), 0.0f);
    EXPECT_FALSE(skeleton->SetSkin("red"));
    skeleton->SetAlpha(0.3f);
    skeleton->SetSortingOrder(4);
    // With no such bone the position falls back to the object itself at (10, 5), while FindBone
    // gives null.
    ExpectNear(skeleton->GetBoneWorldPosition("root"), {10, 5, 0});
    EXPECT_EQ(skeleton->FindBone("root"), nullptr);
    Runtime::RunFrames(10);
    // On an empty skeleton the animation has no length, so it completes on update and code waiting
    // for its end is not stuck.
    EXPECT_GT(completed, 0);  // waiting code carries on
    EXPECT_TRUE(skeleton->partRenderers().empty());
    EXPECT_EQ(cat->transform().childCount(), 0);  // the old parts are gone
}

TEST_F(SkeletonAnimationTest, ClonedSkeletonMovesItsOwnParts) {
    // The original lives in the template scene, and the copy is made after its parts have been
    // built and its sorting order set.
    Object* prefab = Object::Create("prefab", &engine::SceneManager::TemplateScene());
    auto* original = prefab->AddComponent<SkeletonAnimation>();
    original->SetData(animtest::Arm());
    original->SetSortingOrder(3);
    Object* copy = Object::Instantiate(*prefab, Vector3{0, 0, 0});
    auto* clone = copy->GetComponent<SkeletonAnimation>();
    ASSERT_NE(clone, nullptr);
    engine::Transform* hand = clone->FindBone("hand");
    ASSERT_NE(hand, nullptr);
    // The clone's bones must hang under the copy. If it kept pointers to the prefab's parts,
    // playing on the clone would move the original.
    EXPECT_TRUE(hand->IsChildOf(copy->transform()));
    EXPECT_EQ(clone->sortingOrder(), 3);
    clone->SetAnimation(0, "wave", false);
    // Ninety frames outlast the one-second wave, so the clone's hand rests at 1 + 1 + 2 = 4. The
    // original was given no animation and stays at 2.
    Runtime::RunFrames(90);
    ExpectNear(clone->GetBoneWorldPosition("hand"), {4, 0, 0});
    ExpectNear(original->GetBoneWorldPosition("hand"), {2, 0, 0});
}

}  // namespace
