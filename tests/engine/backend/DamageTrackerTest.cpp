/*
 * Compares successive frames of draw steps and checks which areas the tracker reports as changed.
 * The fixture's constructor submits a three-step frame first, so the next Compare on that tracker
 * is measured against it. A Compare also makes its frame the new baseline, which is why the order
 * of calls matters. Covers probes single pixels, which keeps the tests free of how the area is
 * split into boxes.
 */
#include <gtest/gtest.h>

#include "engine/backend/offscreen/DamageTracker.h"

using namespace engine;

namespace {

constexpr int kTile = DamageTracker::kTile;

bool Covers(const std::vector<PixelBox>& rects, int x, int y) {
    for (const PixelBox& r : rects) {
        // Boxes are half open: x1 and y1 lie just outside.
        if (x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1) return true;
    }
    return false;
}

struct DamageTrackerTest : ::testing::Test {
    DamageTracker tracker{320, 320};
    // Each step has a number and a box; the first covers the whole picture.
    std::vector<DrawStep> frame{{1, {0, 0, 320, 320}}, {2, {10, 10, 40, 40}}, {3, {200, 200, 230, 230}}};
    DamageTrackerTest() { tracker.Compare(frame); }
};

TEST_F(DamageTrackerTest, TheFirstFrameIsWholeAndAnUnchangedFrameChangesNothing) {
    DamageTracker fresh(100, 60);
    const auto& first = fresh.Compare({{1, {0, 0, 100, 60}}});
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], (PixelBox{0, 0, 100, 60}));
    EXPECT_TRUE(tracker.Compare(frame).empty());
}

TEST_F(DamageTrackerTest, AMovedStepChangesWhereItWasAndWhereItIsOnly) {
    frame[1] = {22, {100, 10, 130, 40}};  // step 2 moved right
    const auto& changed = tracker.Compare(frame);
    EXPECT_TRUE(Covers(changed, 10, 10));
    EXPECT_TRUE(Covers(changed, 39, 39));
    EXPECT_TRUE(Covers(changed, 129, 39));
    EXPECT_FALSE(Covers(changed, 215, 215));  // step 3 stayed
    EXPECT_FALSE(Covers(changed, 300, 300));
    // Whole tiles, no more than the two boxes touch.
    for (const PixelBox& r : changed) EXPECT_LE(r.y1, 2 * kTile);
}

TEST_F(DamageTrackerTest, AppearingAndDisappearingStepsChangeTheirBoxes) {
    std::vector<DrawStep> next = {frame[0], frame[1], {4, {290, 0, 300, 10}}};  // 3 gone, 4 new
    const auto& changed = tracker.Compare(next);
    EXPECT_TRUE(Covers(changed, 210, 210));
    EXPECT_TRUE(Covers(changed, 295, 5));
    EXPECT_FALSE(Covers(changed, 20, 20));
}

TEST_F(DamageTrackerTest, StepsDrawnInAnotherOrderOrAfterInvalidateChangeEverything) {
    std::swap(frame[1], frame[2]);
    // Pixel 300, 300 lies only in the full-size first step, which did not move, so finding it
    // covered shows that the change reaches beyond the two swapped boxes.
    EXPECT_TRUE(Covers(tracker.Compare(frame), 300, 300));
    EXPECT_TRUE(tracker.Compare(frame).empty());
    tracker.Invalidate();
    EXPECT_TRUE(Covers(tracker.Compare(frame), 300, 300));
}

TEST_F(DamageTrackerTest, OneOfTwoEqualStepsGoingAwayChangesItsBox) {
    frame.push_back(frame[2]);  // drawn twice (a translucent sprite doubles up)
    tracker.Compare(frame);
    frame.pop_back();
    // The remaining copy must not hide the loss, so equal steps have to be counted and not just
    // looked up.
    EXPECT_TRUE(Covers(tracker.Compare(frame), 215, 215));
}

}  // namespace
