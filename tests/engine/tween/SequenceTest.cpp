/*
 * Tests sequences, which place tweens, intervals and callbacks on one time line and play them
 * together. Most tests build a sequence, step frames of 1/60 s and compare a log of what fired in
 * which frame, along with the values the tweens left behind. Times convert directly: 0.05 s is 3
 * frames and 0.1 s is 6. The log's order matters as much as its frame numbers, since several
 * events can fall in the same frame.
 */
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "helpers/LogCapture.h"
#include "tests/engine/tween/TweenTestSupport.h"

using engine::Ease;
using engine::LoopType;
using engine::Object;
using engine::Time;
using engine::TweenManager;
using engine::Tweens;
using engine::Vector3;
using tweentest::Frames;

namespace {

struct SequenceTest : tweentest::TweenTest {
    Object* mover = Make();
    engine::Transform& t = mover->transform();
    std::vector<std::string> log;
    int begin = Time::frameCount();
    // Logs "what@frame" with the frame counted from the start of the test.
    engine::Tween::Callback Note(std::string what) {
        // The text is captured by value because the callback runs long after Note has returned.
        return [this, what] { log.push_back(what + "@" + std::to_string(Time::frameCount() - begin)); };
    }
};

TEST_F(SequenceTest, IntervalsJoinsInsertsAndCallbacksRunOnTheirTimes) {
    Object* other = Make("other");
    auto seq = Tweens::Sequence(*mover);
    seq->Append(Tweens::LocalMoveX(t, 1, 0.1f)->OnComplete(Note("A")))  // 0 .. 0.1
        ->AppendInterval(0.05f)                                          // .. 0.15
        ->AppendCallback(Note("after interval"))                         // 0.15
        ->Append(Tweens::LocalMoveY(t, 1, 0.1f)->OnComplete(Note("B")))  // 0.15 .. 0.25
        ->Join(Tweens::LocalMoveX(other->transform(), 2, 0.05f)->OnComplete(Note("C")))  // 0.15 .. 0.2
        ->InsertCallback(0.05f, Note("inserted"))
        ->Insert(0.2f, Tweens::ScaleX(t, 3, 0.1f)->OnComplete(Note("D")));  // 0.2 .. 0.3
    seq->OnComplete(Note("sequence"));
    // The inserted scale ends at 0.3, later than the last appended part at 0.25, so it sets the
    // duration.
    EXPECT_FLOAT_EQ(seq->Duration(), 0.3f);
    Frames(30);
    // D comes before the sequence in frame 18: a part that ends with the time line completes
    // before the sequence reports its own completion.
    const std::vector<std::string> expected{"inserted@3", "A@6", "after interval@9", "C@12",
                                            "B@15",       "D@18", "sequence@18"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(t.localPosition(), (Vector3{1, 1, 0}));
    EXPECT_EQ(other->transform().localPosition().x, 2);
    EXPECT_EQ(t.localScale().x, 3);
    EXPECT_FALSE(seq->IsActive());
}

// The scale is still 1 when both tweens are created. The second must read its start value when its
// turn comes; reading it at creation would make it run from 1 to 1.
TEST_F(SequenceTest, ATweenAfterAnotherOnTheSameValueStartsWhereThatOneEnded) {
    auto seq = Tweens::Sequence(*mover);
    seq->Append(Tweens::Scale(t, 1.75f, 0.1f)->SetEase(Ease::OutQuad))
        ->Append(Tweens::Scale(t, 1.0f, 0.1f)->SetEase(Ease::InQuad));
    Frames(6);
    EXPECT_NEAR(t.localScale().x, 1.75f, 1e-6f);
    Frames(3);
    // Halfway through the second tween InQuad gives 0.25, so the scale has dropped by a quarter of
    // 0.75, to 1.5625.
    EXPECT_NEAR(t.localScale().x, 1.75f - 0.75f * 0.25f, 1e-5f);
    Frames(3);
    EXPECT_EQ(t.localScale().x, 1.0f);
}

TEST_F(SequenceTest, PrependIntervalDelaysEverythingPlacedSoFar) {
    auto seq = Tweens::Sequence(*mover);
    seq->AppendCallback(Note("first"))->Append(Tweens::LocalMoveX(t, 1, 0.05f)->OnComplete(Note("move")));
    // Everything moves by 6 frames: the callback from time 0 to 0.1 and the end of the move from
    // 0.05 to 0.15.
    seq->PrependInterval(0.1f);
    Frames(12);
    EXPECT_EQ(log, (std::vector<std::string>{"first@6", "move@9"}));
}

TEST_F(SequenceTest, RestartLoopsReplayTheTimeLineAndItsCallbacks) {
    auto seq = Tweens::Sequence(*mover);
    seq->Append(Tweens::LocalMoveX(t, 1, 0.05f)->SetEase(Ease::Linear))->AppendCallback(Note("end of move"));
    seq->SetLoops(3)->OnStepComplete(Note("loop"))->OnComplete(Note("done"));
    Frames(4);
    EXPECT_NEAR(t.localPosition().x, 1.0f / 3, 1e-5f);  // back at the start of loop 2, one frame in
    Frames(20);
    // A loop lasts 3 frames. At each boundary the callback on the time line comes first, then the
    // loop's own, and after the last loop the completion. The run goes well beyond frame 9 to show
    // that nothing fires again.
    const std::vector<std::string> expected{"end of move@3", "loop@3", "end of move@6", "loop@6",
                                            "end of move@9", "loop@9", "done@9"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(t.localPosition().x, 1.0f);
}

TEST_F(SequenceTest, YoyoPlaysTheTimeLineBackToTheStart) {
    auto seq = Tweens::Sequence(*mover);
    seq->Append(Tweens::LocalMoveX(t, 1, 0.05f)->SetEase(Ease::Linear))
        ->Append(Tweens::LocalMoveY(t, 1, 0.05f)->SetEase(Ease::Linear));
    // Two yoyo loops are one pass forward and one back, 12 frames in all.
    seq->SetLoops(2, LoopType::Yoyo);
    Frames(6);
    EXPECT_NEAR(t.localPosition().x, 1, 1e-5f);
    EXPECT_NEAR(t.localPosition().y, 1, 1e-5f);
    Frames(3);
    EXPECT_NEAR(t.localPosition().x, 1, 1e-5f);
    // On the way back the parts run in reverse order, so y is undone while x still holds its end
    // value.
    EXPECT_NEAR(t.localPosition().y, 0, 1e-5f);
    Frames(3);
    EXPECT_EQ(t.localPosition(), (Vector3{0, 0, 0}));
}

TEST_F(SequenceTest, KillWithCompleteFinishesEveryPartInOrder) {
    auto seq = Tweens::Sequence(*mover);
    seq->Append(Tweens::LocalMoveX(t, 1, 1)->OnComplete(Note("move")))
        ->AppendCallback(Note("callback"))
        ->Append(Tweens::ScaleX(t, 2, 1)->OnComplete(Note("scale")));
    seq->OnComplete(Note("sequence"));
    Frames(2);
    seq->Kill(true);
    // Everything is stamped with frame 2: the kill runs the remaining parts at once, in time line
    // order, without waiting for further frames.
    EXPECT_EQ(log, (std::vector<std::string>{"move@2", "callback@2", "scale@2", "sequence@2"}));
    EXPECT_EQ(t.localPosition().x, 1);
    EXPECT_EQ(t.localScale().x, 2);
}

TEST_F(SequenceTest, PartsDieWithTheSequenceOrWithTheirOwnOwner) {
    Object* other = Make("other");
    auto killedPart = Tweens::LocalMoveX(t, 1, 1);
    auto seq = Tweens::Sequence(*mover);
    seq->Append(killedPart)->Join(Tweens::LocalMoveX(other->transform(), 1, 0.1f)->OnUpdate(Note("orphan")));
    seq->AppendCallback(Note("still runs"));
    Frames(1);
    Object::Destroy(other);
    Frames(1);  // the other object is gone after this frame
    // Drops the notes the joined tween made while its object was alive. It would have run to frame
    // 6, so any later "orphan" entry would mean it outlived its owner.
    log.clear();
    Frames(60);
    // The remaining part lasts 1 s, so the callback after it comes at frame 60. Losing one part
    // neither stops nor shortens the sequence.
    EXPECT_EQ(log, (std::vector<std::string>{"still runs@60"}));
    // Killing the sequence kills what it holds.
    auto second = Tweens::Sequence(*mover);
    auto part = Tweens::ScaleX(t, 2, 1);
    second->Append(part);
    Frames(1);
    second->Kill();
    EXPECT_FALSE(part->IsActive());
}

TEST_F(SequenceTest, PlacingATweenThatIsNotNewIsRefused) {
    test::LogCapture capture;
    auto running = Tweens::LocalMoveX(t, 1, 1);
    Frames(1);
    auto seq = Tweens::Sequence(*mover);
    seq->Append(running)->Append(Tweens::ScaleX(t, 2, 0.1f)->SetLoops(-1));
    // One problem for the tween that is already running and one for the endless loops. The first
    // is left out and goes on by itself; the second is still placed.
    EXPECT_EQ(capture.problems.size(), 2u);
    EXPECT_FLOAT_EQ(seq->Duration(), 0.1f);  // the endless one plays once
    EXPECT_TRUE(running->IsActive());
    Frames(1);
    seq->AppendInterval(1);  // too late: it has started
    EXPECT_EQ(capture.problems.size(), 3u);
    EXPECT_FLOAT_EQ(seq->Duration(), 0.1f);
}

TEST_F(SequenceTest, ACallbackOnlySequenceFiresOnItsFirstFrame) {
    auto seq = Tweens::Sequence(*mover);
    seq->AppendCallback(Note("one"))->AppendCallback(Note("two"))->OnComplete(Note("done"));
    Frames(2);
    // The sequence has no length, yet it waits for the first frame instead of firing while it is
    // being built. The second frame shows that nothing repeats.
    EXPECT_EQ(log, (std::vector<std::string>{"one@1", "two@1", "done@1"}));
}

}  // namespace
