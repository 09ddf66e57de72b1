/*
 * Plays scripted pointer gestures and checks, frame by frame, that the game would read the same
 * button, position and touch states a real finger gives. A test chains steps onto a script,
 * advances it with one Tick and one Poll per frame, and compares the recorded sequence with the
 * expected one. Input is static state shared between tests, so the fixture resets it before and
 * after each test.
 */
#include "engine/input/ScriptedInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace {
using engine::Input;
using engine::ScriptedInput;
using engine::TouchPhase;
using engine::Vector2;

// What the game saw on one frame.
struct Frame {
    std::string button;  // "D" down, "H" held, "U" up, "-" nothing
    Vector2 position;
    bool operator==(const Frame&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Frame& f) {
    return os << f.button << "@(" << f.position.x << "," << f.position.y << ")";
}

class ScriptedInputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }

    // Runs frames the way the frame loop does: script first, then the poll.
    static std::vector<Frame> Run(ScriptedInput& script, int frames) {
        std::vector<Frame> out;
        for (int i = 0; i < frames; ++i) {
            // Tick has to come before Poll so that a step is visible in the very frame that runs
            // it; the other way round the expected rows would arrive a frame late.
            script.Tick();
            Input::Poll();
            // Letters are added in the fixed order D, H, U. The button counts as held on the frame
            // it goes down, so a press reads "DH", while a release reads just "U".
            std::string b;
            if (Input::GetMouseButtonDown(0)) b += "D";
            if (Input::GetMouseButton(0)) b += "H";
            if (Input::GetMouseButtonUp(0)) b += "U";
            out.push_back({b.empty() ? "-" : b, Input::MousePosition()});
        }
        return out;
    }
};

TEST_F(ScriptedInputTest, DragReportsEveryFrameLikeAFinger) {
    ScriptedInput script;
    script.Press({100, 100}).MoveTo({130, 160}, 3).Wait(1).Release();
    // The move covers (30, 60) in 3 frames, so each adds (10, 20). The wait repeats the last
    // position, the release takes a frame of its own, and the seventh frame shows that nothing
    // lingers.
    EXPECT_EQ(Run(script, 7), (std::vector<Frame>{
                                  {"DH", {100, 100}},
                                  {"H", {110, 120}},
                                  {"H", {120, 140}},
                                  {"H", {130, 160}},
                                  {"H", {130, 160}},
                                  {"U", {130, 160}},
                                  {"-", {130, 160}},
                              }));
    EXPECT_TRUE(script.Finished());
}

TEST_F(ScriptedInputTest, TapPressesThisFrameAndReleasesTheNext) {
    ScriptedInput script;
    script.Tap({5, 6}).Wait(2).Tap({7, 8});
    // The second press comes on frame 4, so just one idle frame shows between the taps: the frame
    // of the release counts towards Wait(2).
    EXPECT_EQ(Run(script, 6), (std::vector<Frame>{
                                  {"DH", {5, 6}},
                                  {"U", {5, 6}},
                                  {"-", {5, 6}},
                                  {"DH", {7, 8}},
                                  {"U", {7, 8}},
                                  {"-", {7, 8}},
                              }));
}

TEST_F(ScriptedInputTest, MoveBeforePressHoversFromWhereThePointerIs) {
    // Puts the pointer at (0, 40) before the script exists. The hover then starts there, and
    // halfway through its 2 frames it is at (10, 40).
    Input::QueuePointerEvent({engine::PointerEventType::Move, {0, 40}, 0});
    Input::Poll();
    ScriptedInput script;
    script.MoveTo({20, 40}, 2).Press({20, 40});
    EXPECT_EQ(Run(script, 3), (std::vector<Frame>{
                                  {"-", {10, 40}},
                                  {"-", {20, 40}},
                                  {"DH", {20, 40}},
                              }));
    EXPECT_TRUE(script.IsPressed());
}

TEST_F(ScriptedInputTest, HeldFingerIsStationaryWhileWaiting) {
    ScriptedInput script(2);
    script.Press({1, 1}).Wait(2).MoveTo({2, 1}, 1).Release();
    std::vector<TouchPhase> phases;
    // Six frames for five expected touches: on the last one the finger is gone, and the count
    // check keeps GetTouch(0) from being asked for a touch that does not exist.
    for (int i = 0; i < 6; ++i) {
        script.Tick();
        Input::Poll();
        if (Input::TouchCount() > 0) {
            EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
            phases.push_back(Input::GetTouch(0).phase);
        }
    }
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Stationary,
                                               TouchPhase::Moved, TouchPhase::Ended}));
}

TEST_F(ScriptedInputTest, ZeroLengthStepsTakeNoExtraFrames) {
    ScriptedInput script;
    script.Press({0, 0}).Wait(0).MoveTo({8, 8}, 0).Release();
    auto frames = Run(script, 3);
    // Frame 0 is the press. The zero-length move still takes effect, jumping to its target with
    // the button held before the release follows.
    EXPECT_EQ(frames[1], (Frame{"H", {8, 8}}));
    EXPECT_EQ(frames[2], (Frame{"U", {8, 8}}));
}

}  // namespace
