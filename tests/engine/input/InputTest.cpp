/*
 * Pointer events are queued as they arrive and turned into per-frame state by Input::Poll, which
 * the mouse and touch queries then read. The tests queue events, poll, and check what each frame
 * reports. The central rule is that a press and its release are never folded into one frame: Poll
 * stops early and leaves the remaining events for later frames. All of this state is static, so
 * the fixture resets it before and after each test.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using engine::Input;
using engine::PointerEventType;
using engine::TouchPhase;
using engine::Vector2;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }

    static void Queue(PointerEventType type, Vector2 p, int finger = 0) { Input::QueuePointerEvent({type, p, finger}); }

    // "D" down, "H" held, "U" up this frame, e.g. "DH" on the press frame.
    static std::string Button() {
        // The three queries are independent, so a press frame reads "DH" because the button is
        // both newly down and held. A release frame reads "U" alone.
        std::string s;
        if (Input::GetMouseButtonDown(0)) s += "D";
        if (Input::GetMouseButton(0)) s += "H";
        if (Input::GetMouseButtonUp(0)) s += "U";
        return s.empty() ? "-" : s;
    }
    // Polls `frames` frames and returns the button state of each.
    static std::vector<std::string> Frames(int frames) {
        // Each entry costs one Poll, so asking for more frames than there are events also checks
        // that the state settles.
        std::vector<std::string> out;
        for (int i = 0; i < frames; ++i) {
            Input::Poll();
            out.push_back(Button());
        }
        return out;
    }
};

using Strings = std::vector<std::string>;

TEST_F(InputTest, PressHoldReleaseAreEachSeenOnTheirOwnFrame) {
    Queue(PointerEventType::Down, {10, 20});
    Input::Poll();
    EXPECT_EQ(Button(), "DH");
    EXPECT_EQ(Input::MousePosition(), (Vector2{10, 20}));
    EXPECT_EQ(Frames(2), (Strings{"H", "H"}));
    Queue(PointerEventType::Up, {11, 21});
    EXPECT_EQ(Frames(2), (Strings{"U", "-"}));
    // The pointer stays where it was released, with no button held.
    EXPECT_EQ(Input::MousePosition(), (Vector2{11, 21}));
    EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST_F(InputTest, QuickTapsInsideOneFrameAreNeverLost) {
    struct Case {
        const char* name;
        std::vector<PointerEventType> events;  // all queued before one Poll
        Strings frames;
    };
    using T = PointerEventType;
    // Each press and each release gets a frame of its own, so the double tap's four events spread
    // over four polls, and a fifth finds nothing. Moves take no extra frame, and a cancel reads as
    // a release for the mouse.
    const Case cases[] = {
        {"tap", {T::Down, T::Up}, {"DH", "U", "-"}},
        {"tap with moves", {T::Down, T::Move, T::Move, T::Up}, {"DH", "U", "-"}},
        {"double tap", {T::Down, T::Up, T::Down, T::Up}, {"DH", "U", "DH", "U", "-"}},
        {"cancelled tap", {T::Down, T::Cancel}, {"DH", "U", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input::Reset();
        for (T type : c.events) Queue(type, {5, 5});
        EXPECT_EQ(Frames(static_cast<int>(c.frames.size())), c.frames);
    }
}

TEST_F(InputTest, ReleaseAndNewPressInOneFrameShowTheReleaseFirst) {
    Queue(PointerEventType::Down, {1, 1});
    Input::Poll();
    Queue(PointerEventType::Up, {2, 2});
    Queue(PointerEventType::Down, {3, 3});
    Input::Poll();
    EXPECT_EQ(Button(), "U");
    // The position belongs to the release at (2, 2); the new press at (3, 3) must not show through
    // before its own frame.
    EXPECT_EQ(Input::MousePosition(), (Vector2{2, 2}));
    Input::Poll();
    EXPECT_EQ(Button(), "DH");
    EXPECT_EQ(Input::MousePosition(), (Vector2{3, 3}));
}

TEST_F(InputTest, DeferredReleaseKeepsItsPositionAndWhatCameAfterIt) {
    Queue(PointerEventType::Down, {0, 0});
    Queue(PointerEventType::Move, {4, 0});
    Queue(PointerEventType::Up, {8, 0});
    Queue(PointerEventType::Move, {9, 9});  // hover after the release
    Input::Poll();
    // The first poll takes the press and the move to (4, 0), then stops short of the release
    // because the press already used this frame.
    EXPECT_EQ(Input::MousePosition(), (Vector2{4, 0}));
    Input::Poll();
    EXPECT_EQ(Button(), "U");
    // The release frame ends at its own position too, so the hover to (9, 9) waits for a third
    // poll.
    EXPECT_EQ(Input::MousePosition(), (Vector2{8, 0}));
    Input::Poll();
    EXPECT_EQ(Input::MousePosition(), (Vector2{9, 9}));
}

TEST_F(InputTest, HoverMovesThePointerWithoutPressing) {
    Queue(PointerEventType::Move, {30, 40});
    Queue(PointerEventType::Up, {31, 41});  // a stray release is ignored
    Input::Poll();
    EXPECT_EQ(Button(), "-");
    // The ignored release does not move the pointer either: it stays at (30, 40), not (31, 41).
    EXPECT_EQ(Input::MousePosition(), (Vector2{30, 40}));
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, TouchPhasesFollowTheFinger) {
    // Reads the phase only when exactly one touch exists, and gives Canceled for any other count.
    auto phase = [] { return Input::TouchCount() == 1 ? Input::GetTouch(0).phase : TouchPhase::Canceled; };
    Queue(PointerEventType::Down, {10, 10}, 3);
    Input::Poll();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(phase(), TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{}));

    Input::Poll();
    EXPECT_EQ(phase(), TouchPhase::Stationary);

    Queue(PointerEventType::Move, {13, 14}, 3);
    Queue(PointerEventType::Move, {15, 18}, 3);
    Input::Poll();
    EXPECT_EQ(phase(), TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{15, 18}));
    // The delta spans the whole frame, not just the last event: from (10, 10) to (15, 18) is (5,
    // 8).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{5, 8}));

    // Moving away and back within a frame is no move.
    Queue(PointerEventType::Move, {20, 20}, 3);
    Queue(PointerEventType::Move, {15, 18}, 3);
    Input::Poll();
    // The phase comes from the position at the end of the frame, compared with the frame before.
    EXPECT_EQ(phase(), TouchPhase::Stationary);

    Queue(PointerEventType::Up, {16, 18}, 3);
    Input::Poll();
    EXPECT_EQ(phase(), TouchPhase::Ended);
    // An ended touch stays listed for one frame so that its phase can be seen, and the next poll
    // removes it.
    Input::Poll();
    EXPECT_EQ(Input::TouchCount(), 0);

    Queue(PointerEventType::Down, {1, 1}, 3);
    Input::Poll();
    Queue(PointerEventType::Cancel, {1, 1}, 3);
    Input::Poll();
    EXPECT_EQ(phase(), TouchPhase::Canceled);
}

TEST_F(InputTest, OnlyTheFirstFingerDrivesThePrimaryPointer) {
    Queue(PointerEventType::Down, {10, 10}, 0);
    Queue(PointerEventType::Down, {50, 50}, 1);
    Input::Poll();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    // Both presses fit in one poll since they belong to different fingers, but the mouse position
    // follows finger 0, which came down first.
    EXPECT_EQ(Input::MousePosition(), (Vector2{10, 10}));

    Queue(PointerEventType::Move, {60, 60}, 1);
    Queue(PointerEventType::Up, {12, 12}, 0);
    Input::Poll();
    EXPECT_EQ(Button(), "U");
    EXPECT_EQ(Input::MousePosition(), (Vector2{12, 12}));

    // The second finger lifting is not a primary release.
    Queue(PointerEventType::Up, {60, 60}, 1);
    Input::Poll();
    EXPECT_EQ(Button(), "-");
    // Finger 0 has dropped out of the list, so finger 1 is now at index 0: indices shift, and only
    // fingerId identifies a finger.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An index beyond the list gives a placeholder touch with finger -1.
    EXPECT_EQ(Input::GetTouch(5).fingerId, -1);
}

TEST_F(InputTest, ConsumedPointerLastsOneFrame) {
    Input::Poll();
    Input::ConsumePointer();
    EXPECT_TRUE(Input::IsPointerConsumed());
    // Poll clears the consumed mark, so it has to be set again in each frame that needs it.
    Input::Poll();
    EXPECT_FALSE(Input::IsPointerConsumed());
}

TEST_F(InputTest, BackendsWithYDownAreFlipped) {
    Input::SetScreenHeight(1280);
    Queue(PointerEventType::Down, Input::FromTopLeft({100, 0}));
    Input::Poll();
    // The flip is height minus y: 1280 - 0 = 1280 at the top edge, and 1280 - 1280 = 0 at the
    // bottom.
    EXPECT_EQ(Input::MousePosition(), (Vector2{100, 1280}));
    EXPECT_EQ(Input::FromTopLeft({0, 1280}), (Vector2{0, 0}));
    // The height is shared static state as well, so it goes back to 0 for the tests that follow.
    Input::SetScreenHeight(0);
}

}  // namespace
