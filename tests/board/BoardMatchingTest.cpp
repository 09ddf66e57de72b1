/*
 * Checks how a group of one colour is found and burst, with the special parts played by ice and
 * gold. Most tests send a shot through the whole turn with Shoot and RunUntilFree; others call
 * CheckSimilarBubbles directly to see the state before the first wave. Members leave the grid at
 * once but wait in preDeactiveBubbles until their wave bursts them, so an empty cell does not mean
 * that the burst is over.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/GameDefine.h"
#include "tests/board/BoardTestSupport.h"

using namespace boardtest;
using hexpop::GameDefine;
using hexpop::TypeAudio;

namespace {

// A board whose sounds are recorded.
struct MatchScene : BoardScene {
    std::vector<TypeAudio> sounds;
    // Goes through Build's configure step so that the link is in place before the board wakes up.
    // The link keeps a pointer to this scene, which therefore must not move while the board lives.
    void BuildWithSounds(const std::string& level) {
        Build(level, [this](GameController& board) {
            board.links.playSound = [this](TypeAudio audio) { sounds.push_back(audio); };
        });
    }
    bool Played(TypeAudio audio) const { return std::find(sounds.begin(), sounds.end(), audio) != sounds.end(); }
};

TEST(BoardMatching, ShotAndTwoOfItsColourBurstAndTheTurnSucceeds) {
    MatchScene scene;
    scene.BuildWithSounds("board_match_three");
    // A cell in an odd row touches columns c and c + 1 above it, here (0, 1) and (0, 2), which
    // makes three with the shot.
    scene.Shoot({1, 1}, BubbleColor::Blue);
    ASSERT_GT(scene.RunUntilFree(), 0);
    EXPECT_TRUE(scene.board->shootSuccess);
    EXPECT_EQ(scene.Picture(), "Y . . Y R . . . . . . \n . . . . . . . . . . . \n. . . . . . . . . . . \n")
        << scene.Picture();
    // Empty once the last wave has burst; a leftover here would be a bubble off the grid that
    // never burst.
    EXPECT_TRUE(scene.board->preDeactiveBubbles.empty());
    EXPECT_EQ(GameDefine::NUMBER_SUCCESS, 2);  // the streak grew from its start value of 1
}

TEST(BoardMatching, AnIcedBubbleNeverMakesUpTheMinimum) {
    MatchScene scene;
    scene.BuildWithSounds("board_match_ice_short");
    scene.Shoot({1, 1}, BubbleColor::Blue);
    ASSERT_GT(scene.RunUntilFree(), 0);
    EXPECT_FALSE(scene.board->shootSuccess);
    EXPECT_NE(scene.At(1, 1), nullptr);
    EXPECT_NE(scene.At(0, 1), nullptr);
    EXPECT_NE(scene.At(0, 2), nullptr);
    // Without a match the ice stays on as well.
    EXPECT_TRUE(hexpop::Item::IsIce(scene.At(0, 2)->staticItem));
    EXPECT_EQ(GameDefine::NUMBER_SUCCESS, 0);  // a turn without a match ends the streak
}

TEST(BoardMatching, AnIcedMemberOfASuccessfulGroupLosesItsIceAndStays) {
    MatchScene scene;
    scene.BuildWithSounds("board_match_ice_member");
    Bubble* iced = scene.At(0, 3);
    ASSERT_NE(iced, nullptr);
    ASSERT_TRUE(hexpop::Item::IsIce(iced->staticItem));
    // Taken before the shot, so the difference at the end is the returned shell.
    const std::size_t idleItems = scene.pool->IdleItemCount();
    scene.Shoot({1, 1}, BubbleColor::Blue);
    ASSERT_GT(scene.RunUntilFree(), 0);
    EXPECT_TRUE(scene.board->shootSuccess);
    // Compares pointers: the same bubble stays in its cell and is not replaced by a new one.
    EXPECT_EQ(scene.At(0, 3), iced);
    EXPECT_EQ(iced->staticItem, nullptr);
    EXPECT_EQ(iced->bData.color, BubbleColor::Blue);
    EXPECT_EQ(scene.pool->IdleItemCount(), idleItems + 1);  // the shell went back to its pool
    EXPECT_EQ(scene.At(0, 1), nullptr);
    EXPECT_EQ(scene.At(0, 2), nullptr);
    EXPECT_EQ(scene.At(1, 1), nullptr);
}

TEST(BoardMatching, TwoOfAColourAroundAnEmptyCellAreEnough) {
    MatchScene scene;
    scene.BuildWithSounds("board_match_three");
    bool success = false;
    // Cell (1, 1) stays empty, and the colour passed in counts as the third member. Only the two
    // real bubbles are queued to burst.
    scene.board->CheckSimilarBubbles({1, 1}, scene.Normal(BubbleColor::Blue), success, false, false);
    EXPECT_TRUE(success);
    EXPECT_EQ(scene.At(0, 1), nullptr);
    EXPECT_EQ(scene.At(0, 2), nullptr);
    EXPECT_EQ(scene.board->preDeactiveBubbles.size(), 2u);
    // One of a colour around an empty cell is not.
    bool again = false;
    // The cells above (1, 3) are (0, 3) and (0, 4), and just the second is red. A fresh flag is
    // used because `success` is already true.
    scene.board->CheckSimilarBubbles({1, 3}, scene.Normal(BubbleColor::Red), again, false, false);
    EXPECT_FALSE(again);
    EXPECT_NE(scene.At(0, 4), nullptr);
}

TEST(BoardMatching, GoldJoinsNeighbouringGroupsAndLosesOneHitPerGroup) {
    MatchScene scene;
    scene.BuildWithSounds("board_match_gold");
    Bubble* gold = scene.At(0, 3);
    ASSERT_NE(gold, nullptr);
    ASSERT_FLOAT_EQ(gold->bData.valueBad, 3.0f);

    scene.Shoot({1, 1}, BubbleColor::Blue);
    ASSERT_GT(scene.RunUntilFree(), 0);
    EXPECT_TRUE(scene.board->shootSuccess);
    EXPECT_EQ(scene.At(0, 3), gold);
    // One hit for the whole group, whatever its size: 3 to 2 for blue, then 2 to 1 for red.
    EXPECT_FLOAT_EQ(gold->bData.valueBad, 2.0f);

    scene.Shoot({1, 4}, BubbleColor::Red);
    ASSERT_GT(scene.RunUntilFree(), 0);
    EXPECT_TRUE(scene.board->shootSuccess);
    EXPECT_EQ(scene.At(0, 3), gold);
    EXPECT_FLOAT_EQ(gold->bData.valueBad, 1.0f);
    EXPECT_EQ(scene.At(0, 4), nullptr);
    EXPECT_EQ(scene.At(0, 5), nullptr);
    EXPECT_NE(scene.At(0, 6), nullptr);  // green stays
}

TEST(BoardMatching, ABrokenIceKindTakesTheGroupColourAndCanCompleteANewGroupWithoutAMissSound) {
    MatchScene scene;
    scene.BuildWithSounds("board_match_ice_kind");
    // Ice is the bubble's own type here, not a shell in staticItem as in the tests above.
    ASSERT_EQ(scene.At(0, 3)->type, BubbleType::Ice);
    scene.Shoot({1, 1}, BubbleColor::Blue);
    ASSERT_GT(scene.RunUntilFree(), 0);
    // The ice became blue, joined (0, 4) and (0, 5) and burst with them after the waves.
    EXPECT_EQ(scene.Picture(), "R . . . . . R . . . . \n . . . . . . . . . . . \n. . . . . . . . . . . \n")
        << scene.Picture();
    // The landing itself matched, and the second group completes without a shot of its own, so no
    // miss may be reported in between.
    EXPECT_FALSE(scene.Played(TypeAudio::Eff_BubbleShootMiss));
    EXPECT_FALSE(scene.board->onEffectSimilar);
}

TEST(BoardMatching, WaveStartTimesShrinkByAThousandthPerWave) {
    // Gap i is 0.085 - 0.001 x i, and the starts are its running sum: 0.085, then + 0.084 = 0.169,
    // + 0.083 = 0.252, + 0.082 = 0.334.
    const std::vector<float> starts = GameController::WaveStartTimes(5);
    const float expected[] = {0.0f, 0.085f, 0.169f, 0.252f, 0.334f};
    ASSERT_EQ(starts.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(starts[i], expected[i], 1e-5f) << "wave " << i;
    // The gap never falls below two thirds of the first one.
    EXPECT_NEAR(GameController::WaveGap(1000), 0.085f / 1.5f, 1e-6f);
    // The plain formula would give 0.056 here, just under the floor of about 0.0567. Wave 28 with
    // 0.057 is the last one above it.
    EXPECT_NEAR(GameController::WaveGap(29), 0.085f / 1.5f, 1e-6f);
    EXPECT_NEAR(GameController::WaveGap(28), 0.057f, 1e-6f);
}

TEST(BoardMatching, MembersBurstRingByRingAtTheWaveTimes) {
    MatchScene scene;
    scene.BuildWithSounds("board_match_waves");
    GameController& board = *scene.board;
    bool placed = false;
    // The inserted bubble has to be of the colour checked below, as it is counted among the six
    // members.
    board.Insert(1, 0, 0, false, placed, false);
    ASSERT_TRUE(placed);
    bool success = false;
    board.CheckSimilarBubbles({1, 0}, scene.Normal(BubbleColor::Blue), success, false, false);
    ASSERT_TRUE(success);
    // Rings around (1, 0): itself 0; (0, 0) and (0, 1) 1; (0, 2) 2; (0, 3) 3; (0, 4) 4.
    ASSERT_EQ(board.preDeactiveBubbles.size(), 6u);
    EXPECT_TRUE(board.onEffectSimilar);
    // At 1/60 s per frame a wave due at t bursts in frame ceil(t * 60) (t = 0: the next frame).
    // The routine itself ends one wave before its running delay (0.415 - 0.085 = 0.330 s),
    // just before the last ring bursts.
    struct Check {
        int frame;
        // Members still waiting to burst after that frame.
        std::size_t left;
        bool running;
    };
    // Frames come in pairs, the last one before a change and the one with it. Wave 1 is due at
    // 0.085 x 60 = 5.1, so its two members go in frame 6; waves 2 to 4 follow at 10.14, 15.12 and
    // 20.04, in frames 11, 16 and 21.
    const Check checks[] = {{1, 5, true},  {5, 5, true},  {6, 3, true},   {10, 3, true}, {11, 2, true},
                            {15, 2, true}, {16, 1, true}, {19, 1, true}, {20, 1, false}, {21, 0, false}};
    int frame = 0;
    for (const Check& check : checks) {
        // `frame` runs on from one check to the next, so the table has to stay sorted by frame.
        while (frame < check.frame) {
            engine::Runtime::RunFrames(1);
            ++frame;
        }
        EXPECT_EQ(board.preDeactiveBubbles.size(), check.left) << "after frame " << frame;
        EXPECT_EQ(board.onEffectSimilar, check.running) << "after frame " << frame;
    }
}

}  // namespace
