/*
 * Follows a turn from the landing of a shot to the loading of the next one, and checks what can
 * come of it: a grown grid, a loss, a cleared board, freed buddies or a cheer. The board's own
 * steps and its calls to the rest of the scene go into the same `calls` list, so one list shows
 * their common order. Much happens some frames after its cause, so the tests step the runtime and
 * check both before and after the due frame. Game state and remaining moves are statics, which the
 * tests set after building the board.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/GameDefine.h"
#include "foundation/GameState.h"
#include "tests/board/BoardTestSupport.h"

using namespace boardtest;
using hexpop::GameDefine;
using hexpop::GameState;
using hexpop::State;
using hexpop::StateIngame;
using hexpop::TypeAudio;

namespace {

// A board whose links to the rest of the scene are recorded in `calls`, interleaved with
// the board's own steps.
struct TurnScene : BoardScene {
    // Read whenever the board asks. withLauncher is read once in BuildLinked and has to be set
    // before it.
    bool normalShotLoaded = true;
    bool withLauncher = true;
    std::vector<TypeAudio> sounds;
    // Starts as Wait so that a test expecting Free passes only if the next shot was really
    // prepared.
    StateIngame stateAtNextShot = StateIngame::Wait;

    // Connects the links before the board wakes up. They capture this scene by pointer, so it has
    // to stay in place while the board lives.
    void BuildLinked(const std::string& level) {
        Build(level, [this](GameController& board) {
            auto& l = board.links;
            l.resetLoadedShotType = [this] { calls.emplace_back("link:resetLoadedShotType"); };
            l.pushAroundCell = [this](Vec2, engine::Vector2) { calls.emplace_back("link:pushAroundCell"); };
            // The number becomes part of the text, so comparing the list checks the value too.
            l.updateTargetCount = [this](int n) { calls.emplace_back("link:updateTargetCount " + std::to_string(n)); };
            l.addSpaceMove = [this](int n) { calls.emplace_back("link:addSpaceMove " + std::to_string(n)); };
            l.moveMap = [this] { calls.emplace_back("link:moveMap"); };
            l.isLoadedShotNormal = [this] { return normalShotLoaded; };
            // An unforced loss is recorded with a trailing space, "link:gameOver ", and has to be
            // counted with that space.
            l.gameOver = [this](bool forced) { calls.emplace_back(std::string("link:gameOver ") + (forced ? "forced" : "")); };
            l.resetGunForEndGame = [this] { calls.emplace_back("link:resetGunForEndGame"); };
            l.showLosePopup = [this] { calls.emplace_back("link:showLosePopup"); };
            l.playSound = [this](TypeAudio audio) { sounds.push_back(audio); };
            l.collectTarget = [this](engine::Object*, engine::Vector3) { calls.emplace_back("link:collectTarget"); };
            if (withLauncher) {
                l.prepareNextShot = [this] {
                    calls.emplace_back("link:prepareNextShot");
                    stateAtNextShot = GameState::GetStateIngame();
                    // The moves are checked from inside this link, so an ordinary loss is found at
                    // the end of a turn, after the state is Free again.
                    scene().board->CheckGameOver(false);  // as the launcher does when it loads the next bubble
                };
            }
        });
        // Drops what was recorded while building, so the list starts with the test's own first
        // action.
        calls.clear();
    }
    BoardScene& scene() { return *this; }
    // Counts whole entries: text after the name, such as a number, has to be given as well.
    int Count(const std::string& what) const { return static_cast<int>(std::count(calls.begin(), calls.end(), what)); }
    bool Played(TypeAudio audio) const { return std::find(sounds.begin(), sounds.end(), audio) != sounds.end(); }
};

TEST(BoardTurn, TheTurnResolutionRunsEveryStepInItsOrder) {
    TurnScene scene;
    scene.BuildLinked("board_turn");  // ClearAllBubbles
    scene.Shoot({1, 1}, BubbleColor::Blue);
    ASSERT_GT(scene.RunUntilFree(), 0);
    // RunUntilFree stops once the state is Free, which is in the middle of the list. One more
    // frame lets the steps after it run.
    engine::Runtime::RunFrames(1);
    // The count of 10 comes from the 12 bubbles of the level plus the shot, less the three that
    // burst. addSpaceMove is called even when there is nothing to move.
    const std::vector<std::string> expected = {
        "InsertBullet",
        "link:resetLoadedShotType",
        "link:pushAroundCell",
        "LandingResolution",
        "Burst",
        "FinishShoot",
        "CheckAloneBubble",
        "TurnBasedKinds",
        "UpdateTargetCount",
        "link:updateTargetCount 10",
        "StateFree",
        "CheckExtendGrid",
        "CheckSpace",
        "link:addSpaceMove 0",
        "link:moveMap",
        "CheckEndGame",
        "PrepareNextShot",
        "link:prepareNextShot",
        "TurnDone",
    };
    EXPECT_EQ(scene.calls, expected);
    EXPECT_EQ(scene.stateAtNextShot, StateIngame::Free);  // aiming is open again before the next bubble comes
}

TEST(BoardTurn, ATurnIsResolvedOnce) {
    TurnScene scene;
    scene.BuildLinked("board_turn");
    scene.Shoot({1, 4}, BubbleColor::Red);  // no match
    engine::Runtime::RunFrames(7);  // the landing resolution has started the turn resolution
    // A second resolution for the same shot, started while the first is under way. It has to end
    // without repeating any step.
    scene.board->StartCoroutine(scene.board->FinishShoot(0.0f, {1, 4}));
    ASSERT_GT(scene.RunUntilFree(), 0);
    // Gives a late second resolution time to show up before the counts are read.
    engine::Runtime::RunFrames(30);
    EXPECT_EQ(scene.Count("FinishShoot"), 1);
    EXPECT_EQ(scene.Count("link:prepareNextShot"), 1);
}

TEST(BoardTurn, TheGridGrowsAtTheEndOfTheTurnInWhichTheLastRowWasFilled) {
    TurnScene scene;
    scene.BuildLinked("board_last_row");
    GameController& board = *scene.board;
    ASSERT_EQ(board.row, 3);
    std::vector<int> rowsAt;
    // Replaces the recorder that Build installed, so from here on the board's own steps no longer
    // reach `calls`.
    board.onTurnStep = [&](const char* step) {
        const std::string s = step;
        if (s == "LandingResolution" || s == "FinishShoot" || s == "StateFree" || s == "CheckSpace") {
            rowsAt.push_back(board.row);
        }
    };
    scene.Shoot({2, 0}, BubbleColor::Red);  // into the empty last row, no match
    EXPECT_NE(scene.At(2, 0), nullptr);
    EXPECT_EQ(board.row, 3);  // not at landing
    ASSERT_GT(scene.RunUntilFree(), 0);
    engine::Runtime::RunFrames(1);
    // Growth falls between StateFree and CheckSpace, so the space is worked out on the larger
    // grid. The three earlier steps still see 3 rows.
    EXPECT_EQ(rowsAt, (std::vector<int>{3, 3, 3, 4}));
    EXPECT_EQ(board.row, 4);
    EXPECT_TRUE(board.IsEmptyRow(3));
    // The shot in row 2 is now the lowest bubble; the new row 3 is empty and does not count.
    EXPECT_EQ(board.minRow, 2);
}

TEST(BoardTurn, GameOverOnlyWhenOutOfMovesWithANormalShotLoaded) {
    struct Case {
        int shots;
        bool normalLoaded;
        State state;
        bool gameOver;
    };
    // The first case loses; the others change one condition each: a special shot is loaded, a move
    // is left, or the game is paused.
    for (Case c : {Case{0, true, State::Ingame, true}, Case{0, false, State::Ingame, false},
                   Case{1, true, State::Ingame, false}, Case{0, true, State::Pause, false}}) {
        TurnScene scene;
        scene.normalShotLoaded = c.normalLoaded;
        scene.BuildLinked("board_turn");
        GameState::SetState(c.state);
        foundationtest::LogCapture log;
        scene.Shoot({1, 4}, BubbleColor::Red);
        // Shoot goes straight to the board and counts no move. The value has to be set before the
        // turn ends, when the check reads it.
        GameDefine::NUMBER_SHOTS = c.shots;  // the launcher has counted the shot
        ASSERT_GT(scene.RunUntilFree(), 0);
        engine::Runtime::RunFrames(2);
        const bool over = GameState::GetState() == State::GameOver;
        EXPECT_EQ(over, c.gameOver) << "shots " << c.shots << ", normal " << c.normalLoaded;
        EXPECT_EQ(log.Contains("--- Game Over ---"), c.gameOver);
        if (!c.gameOver) continue;
        EXPECT_EQ(scene.Count("link:gameOver "), 1);
        EXPECT_EQ(scene.Count("link:resetGunForEndGame"), 1);  // at once when not forced
        EXPECT_TRUE(scene.Played(TypeAudio::Eff_UIPopupLose));
        // The popup comes later than the sound and the gun reset, but within the next 60 frames.
        EXPECT_EQ(scene.Count("link:showLosePopup"), 0);
        engine::Runtime::RunFrames(60);
        EXPECT_EQ(scene.Count("link:showLosePopup"), 1);
    }
}

TEST(BoardTurn, NoLosePopupWhenTheLevelWasResumedMeanwhileAndForcedGameOverIgnoresTheMoves) {
    TurnScene scene;
    scene.BuildLinked("board_turn");
    GameState::SetState(State::Ingame);
    GameDefine::NUMBER_SHOTS = 4;
    // Four moves are left, so the unforced check changes nothing.
    scene.board->CheckGameOver(false);
    EXPECT_EQ(GameState::GetState(), State::Ingame);

    scene.board->CheckGameOver(true);
    EXPECT_EQ(GameState::GetState(), State::GameOver);
    EXPECT_EQ(scene.Count("link:gameOver forced"), 1);
    EXPECT_EQ(scene.Count("link:resetGunForEndGame"), 0);  // a forced loss resets the gun later
    // Half a second is 30 frames at 1/60 s; the extra frame lets the waiting routine go on.
    engine::Runtime::RunFrames(31);
    EXPECT_EQ(scene.Count("link:resetGunForEndGame"), 1);
    // The pending popup has to look at the state again when its time comes, or it would cover a
    // level that is being played on.
    GameState::SetState(State::Ingame);  // extra moves were granted
    engine::Runtime::RunFrames(40);
    EXPECT_EQ(scene.Count("link:showLosePopup"), 0);
}

TEST(BoardTurn, ABoardWithOnlyBuddiesIronAndIceLeftIsClearedHalfASecondLater) {
    TurnScene scene;
    scene.BuildLinked("board_buddies");  // FreeTheBuddies
    scene.Shoot({1, 2}, BubbleColor::Blue);
    ASSERT_GT(scene.RunUntilFree(), 0);
    // The burst removes the last coloured bubbles, but the rest stays on the board until the delay
    // has passed.
    EXPECT_EQ(scene.board->GetRemainBubbleCount(), 4) << scene.Picture();
    EXPECT_EQ(scene.Count("FinishBoard"), 0);
    engine::Runtime::RunFrames(31);
    EXPECT_EQ(scene.Count("FinishBoard"), 1);
    EXPECT_EQ(scene.board->GetRemainBubbleCount(), 0);
}

TEST(BoardTurn, ABoardWithAColourLeftIsNotFinished) {
    TurnScene scene;
    scene.BuildLinked("board_buddies");
    // Starts as true because CheckEndGame has to write the flag in both cases.
    bool isEndGame = true;
    EXPECT_TRUE(scene.board->CheckEndGame(isEndGame).empty());
    EXPECT_FALSE(isEndGame);
    // These two are the last coloured bubbles. With them gone the level counts as ended although
    // other bubbles are still there.
    scene.board->RemoveBubble(1, 0, true);
    scene.board->RemoveBubble(1, 1, true);
    const std::vector<Bubble*> toFree = scene.board->CheckEndGame(isEndGame);
    EXPECT_TRUE(isEndGame);
    // Only the buddy is handed back to be freed; the other leftovers are not in the list.
    ASSERT_EQ(toFree.size(), 1u);
    EXPECT_EQ(toFree[0], scene.At(0, 1));  // the buddy
}

TEST(BoardTurn, AFreedBuddyFliesToTheGoalAndItsBubbleGoesBackToThePool) {
    TurnScene scene;
    scene.BuildLinked("board_buddies");
    Bubble* buddy = scene.At(0, 1);
    ASSERT_EQ(buddy->type, BubbleType::Buddy);
    const std::size_t idle = scene.pool->IdleBubbleCount();
    // The buddy leaves the grid first. `idle` was read before both calls, so + 1 means they return
    // the bubble once between them.
    scene.board->RemoveBubble(0, 1, true);
    scene.board->CollectBuddy(buddy);
    EXPECT_EQ(scene.Count("link:collectTarget"), 1);
    EXPECT_EQ(scene.pool->IdleBubbleCount(), idle + 1);
}

TEST(BoardTurn, ABuddyThatWinsAtOnceIsFreedAndReturnedOnce) {
    // Without a picture to fly, the goal counts the buddy at once and the last one clears
    // the board while the buddy is still being freed.
    TurnScene scene;
    scene.BuildLinked("board_buddies");
    GameController& board = *scene.board;
    bool won = false;
    // Replaces the recording link after the build. It clears the board from inside the call that
    // is freeing the buddy, which is the nested case under test.
    board.links.collectTarget = [&scene, &board, &won](engine::Object*, engine::Vector3) {
        scene.calls.emplace_back("link:collectTarget");
        // Clearing may free further buddies and call this link again, so the guard keeps it to a
        // single clear.
        if (won) return;
        won = true;  // the top bar clears the board once
        board.ClearAll();
    };
    foundationtest::LogCapture log;
    // The buddy is still in its cell when ClearAll walks the board, so both paths reach the same
    // bubble. The log would show a second return to the pool.
    scene.At(0, 1)->Effect(false, 0);  // freed while still in its cell, as a fall or a burst does
    EXPECT_FALSE(log.Contains("already back in its pool"));
    EXPECT_EQ(scene.At(0, 1), nullptr);
}

TEST(BoardTurn, TheCheerFollowsABigTurnAfterItsDelay) {
    struct Case {
        int count;
        int group;
        int dropped;
        int frames;  // delay x 60
        TypeAudio sound;
    };
    // A count of 14 is the lowest that cheers, as the next test shows with 13. The count of 20
    // gets the second sound, 14 and 15 the first.
    for (Case c : {Case{14, 10, 5, 60, TypeAudio::Eff_CheerSound_1}, Case{20, 3, 12, 60, TypeAudio::Eff_CheerSound_2},
                   Case{15, 2, 0, 1, TypeAudio::Eff_CheerSound_1}}) {
        TurnScene scene;
        scene.BuildLinked("board_turn");
        GameState::SetState(State::Ingame);
        foundationtest::LogCapture log;
        GameController& board = *scene.board;
        board.exclamationBubbleCount = c.count;
        board.normalBubblesCount = c.group;
        board.dropBubblesCount = c.dropped;
        board.CheckForPlayExclamationEffect();
        // The count is cleared when the cheer is scheduled, not when it plays, so the next turn
        // starts from zero.
        EXPECT_EQ(board.exclamationBubbleCount, 0);
        EXPECT_TRUE(board.isCheering);
        // Stops one frame short and then runs the last one, which pins the cheer to its exact
        // frame: 59 + 1, or 0 + 1 for the short delay.
        engine::Runtime::RunFrames(c.frames - 1);
        EXPECT_FALSE(log.Contains("Play Exclamation Effect!!!")) << c.count;
        engine::Runtime::RunFrames(1);
        EXPECT_TRUE(log.Contains("Play Exclamation Effect!!!")) << c.count;
        EXPECT_TRUE(scene.Played(c.sound));
        // isCheering stays set beyond the start of the cheer and has to be cleared by then, 151
        // frames later.
        engine::Runtime::RunFrames(151);
        EXPECT_FALSE(board.isCheering);
    }
}

TEST(BoardTurn, NoCheerBelowTheThresholdOrOnceTheLevelHasEnded) {
    for (State state : {State::Ingame, State::GameWin, State::GameOver}) {
        TurnScene scene;
        scene.BuildLinked("board_turn");
        GameState::SetState(state);
        GameController& board = *scene.board;
        // 13 is one below the threshold. 30 would be plenty, so in the other two cases it is the
        // ended level that prevents the cheer.
        board.exclamationBubbleCount = state == State::Ingame ? 13 : 30;
        board.CheckForPlayExclamationEffect();
        EXPECT_FALSE(board.isCheering);
        // Cleared even without a cheer; otherwise small turns would add up to one.
        EXPECT_EQ(board.exclamationBubbleCount, 0);
    }
}

}  // namespace
