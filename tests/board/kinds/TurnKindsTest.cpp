// The turn-based kinds' rules that the kind fixtures cannot show: searches on a full
// board, lists walked while their bubbles change, reference cells at the edges, mirrors.
#include <gtest/gtest.h>

#include "board/kinds/BoardContext.h"
#include "board/kinds/ChangerKinds.h"
#include "board/kinds/CounterKinds.h"
#include "board/kinds/SpitKinds.h"
#include "foundation/GameManager.h"
#include "foundation/MapLoader.h"
#include "tests/board/BoardTestSupport.h"

using namespace boardtest;
using hexpop::BoardContext;
using hexpop::ItemType;
using hexpop::KindList;

namespace {

// A level of one row of bubbles (IDs left to right; -1 leaves a cell empty) over `rows` rows.
std::string OneRowLevel(const std::vector<int>& ids, int rows) {
    // Column positions come from the index in ids, so a -1 leaves a gap and does not shift the
    // bubbles after it. Each entry ends in a comma, and the closing entry does not. This keeps the
    // JSON list valid even when every ID is -1.
    std::string bubbles;
    for (std::size_t c = 0; c < ids.size(); ++c) {
        if (ids[c] < 0) continue;
        bubbles += "{\"id\":" + std::to_string(ids[c]) + ",\"item\":0,\"x\":" + std::to_string(c) + ",\"y\":1},";
    }
    bubbles += "{\"id\":100,\"item\":0,\"x\":0,\"y\":" + std::to_string(rows) + "}";
    return "{\"id\":1,\"level_mode\":3,\"steps_num\":20,\"shoot_bubble_vector\":[],\"target_scores\":[1,2,3],"
           "\"bubbles\":[" + bubbles + "]}";
}

// Swaps the board's level source for one that parses the given text. The lambda holds its own copy
// of the text, so it may be called after this helper returns. The assertion shows the parser's
// message when the level did not load.
void BuildLevel(BoardScene& scene, const std::string& text) {
    scene.Build("turn kinds", [text](GameController& board) {
        board.levelSource = [text](int, std::string* why) { return hexpop::MapLoader::ParseMap(text, "turn kinds", why); };
    });
    ASSERT_TRUE(scene.board->levelLoaded()) << scene.board->loadError();
}

// Fills every usable empty cell with a plain Red bubble.
void FillBoard(GameController& board) {
    for (int r = 0; r < board.row; ++r) {
        for (int c = 0; c < board.col; ++c) {
            // Cells that are unusable or already hold a bubble are skipped, so the row laid out by
            // the level stays as it was and only the gaps turn Red.
            if (!board.IsFreeCell(r, c) || board.At(r, c)) continue;
            bool inserted = false;
            board.Insert(r, c, 1, false, inserted, false);
        }
    }
}

// Counts occupied cells, not distinct bubbles: a bubble that also holds a reference cell would add
// one for each cell.
int BubbleCount(const GameController& board) {
    int count = 0;
    for (int r = 0; r < board.row; ++r) {
        for (int c = 0; c < board.col; ++c) count += board.At(r, c) != nullptr;
    }
    return count;
}

TEST(TurnKinds, OnAFullBoardTheCreateBubbleSearchGivesUpAndNothingGrows) {
    BoardScene scene;
    BuildLevel(scene, OneRowLevel({1, 2, 125, 2, 1}, 4));
    GameController& board = *scene.board;
    FillBoard(board);
    BoardContext context(board);
    // Taken after the fill, so a bubble created by the update below would show up as a difference.
    const int before = BubbleCount(board);

    // (0, 2) is the cell of bubble 125 in the level row, so the search starts from the bubble that
    // wants to create.
    EXPECT_FALSE(hexpop::changer_kind::GetFreeGrid(context, Vec2(0, 2)).has_value());
    hexpop::changer_kind::UpdateCreateBubbles(context);
    EXPECT_EQ(BubbleCount(board), before);
}

TEST(TurnKinds, TheCreateBubbleSearchReachesAFarCellAndNeverTheLastColumn) {
    BoardScene scene;
    BuildLevel(scene, OneRowLevel({1, 2, 125, 2, 1}, 4));
    GameController& board = *scene.board;
    FillBoard(board);
    BoardContext context(board);
    board.RemoveBubble(2, 10, true);  // the last column of an even row: never chosen
    EXPECT_FALSE(hexpop::changer_kind::GetFreeGrid(context, Vec2(0, 2)).has_value());
    // Row 3 is odd and column 7 is not its last, so this cell qualifies although it lies three
    // rows below the start. (2, 10) is still empty here, so the answer also shows that the search
    // passes over it.
    board.RemoveBubble(3, 7, true);
    const auto cell = hexpop::changer_kind::GetFreeGrid(context, Vec2(0, 2));
    ASSERT_TRUE(cell.has_value());
    EXPECT_EQ(*cell, Vec2(3, 7));
}

TEST(TurnKinds, ASpitInAFullRowCannotPushAndTheTurnDoesNotWaitForIt) {
    BoardScene scene;
    // Eleven IDs fill columns 0 to 10. The spit 1330 stands in column 5 with five bubbles on
    // either side, so neither direction offers a gap to push into.
    BuildLevel(scene, OneRowLevel({1, 2, 3, 1, 2, 1330, 3, 1, 2, 3, 1}, 3));
    GameController& board = *scene.board;
    BoardContext context(board);
    Bubble* last = scene.At(0, 10);

    hexpop::spit_kind::UpdateSpitBubbles(context);
    // The flag has to stay down when no push starts, since nothing would come along later to end
    // the wait.
    EXPECT_FALSE(board.onUpdateSplitBubble);
    EXPECT_EQ(scene.At(0, 10), last);
}

TEST(TurnKinds, APlasterSpreadingOntoAPlasterLaterInTheListLeavesItToCountOnce) {
    BoardScene scene;
    BuildLevel(scene, OneRowLevel({116, 1, 2}, 4));
    GameController& board = *scene.board;
    bool inserted = false;
    board.Insert(1, 0, 116, false, inserted, false);  // a plaster right below the first one
    board.Insert(2, 0, 3, false, inserted, false);
    // With one count left on both, this single update brings them to 0. The upper one spreads onto
    // a cell whose plaster is still ahead in the same walk, which is the case under test.
    for (Bubble* plaster : board.BubblesOf(KindList::Plaster)) plaster->bData.valueBad = 1.0f;
    BoardContext context(board);

    hexpop::counter_kind::UpdatePlasterBubbles(context);

    // The upper one is spent and covered nothing; the lower one counted once and covered the bubble below.
    EXPECT_EQ(scene.At(0, 0)->bData.valueBad, 0.0f);
    EXPECT_EQ(scene.At(1, 0)->bData.valueBad, 0.0f);
    ASSERT_TRUE(scene.At(2, 0));
    EXPECT_EQ(scene.At(2, 0)->type, BubbleType::Plaster);
    // The plaster made during the walk still reads 5 afterwards, while the two spent ones read 0.
    // All three remain in the list.
    EXPECT_EQ(scene.At(2, 0)->bData.valueBad, 5.0f);
    EXPECT_EQ(board.BubblesOf(KindList::Plaster).size(), 3u);
}

TEST(TurnKinds, AnAddStep5TurningNormalDuringTheUpdateLeavesItsListAndTheRestStillCount) {
    BoardScene scene;
    BuildLevel(scene, OneRowLevel({20, 21, 22}, 3));
    GameController& board = *scene.board;
    // The first and last get one count left, so both turn Normal and leave the list while it is
    // being walked. The middle one sits between them: a walk by index that moved on after removing
    // the first would step over it.
    scene.At(0, 0)->bData.valueBad = 1.0f;
    scene.At(0, 2)->bData.valueBad = 1.0f;
    BoardContext context(board);

    hexpop::counter_kind::UpdateAddStep5Bubbles(context);

    EXPECT_EQ(scene.At(0, 0)->type, BubbleType::Normal);
    EXPECT_EQ(scene.At(0, 2)->type, BubbleType::Normal);
    EXPECT_EQ(scene.At(0, 1)->bData.valueBad, 4.0f);
    EXPECT_EQ(board.BubblesOf(KindList::AddStep5), std::vector<Bubble*>{scene.At(0, 1)});
}

TEST(TurnKinds, ATimePoisonNeverTakesAnotherBubblesCellNorCellsOutsideTheGrid) {
    BoardScene scene;
    BuildLevel(scene, OneRowLevel({1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 3));
    GameController& board = *scene.board;
    bool inserted = false;
    board.Insert(1, 4, 2, false, inserted, false);
    Bubble* neighbour = scene.At(1, 4);
    board.Insert(0, 5, 105, false, inserted, false);  // reference cells (1, 5) and (1, 4)
    Bubble* timePoison = scene.At(0, 5);
    ASSERT_TRUE(timePoison);
    // The poison in (0, 5) is entered in (1, 5) as well, so both cells return the same pointer.
    // (1, 4) was taken before the insert and keeps its bubble.
    EXPECT_EQ(scene.At(1, 5), timePoison);
    EXPECT_EQ(scene.At(1, 4), neighbour);

    // Removal has to empty the poison's own cell and the reference cell it really holds. Clearing
    // both computed cells without looking would wipe out the neighbour in (1, 4).
    board.RemoveBubble(0, 5, true);
    EXPECT_EQ(scene.At(1, 4), neighbour);
    EXPECT_EQ(scene.At(1, 5), nullptr);

    // On the last row and in column 0 its reference cells fall outside the grid.
    const int last = board.row - 1;
    // Both reference cells would lie in row board.row, one past the end, yet the insert still
    // succeeds with the poison's own cell alone.
    board.Insert(last, 0, 105, false, inserted, false);
    EXPECT_TRUE(inserted);
    board.RemoveBubble(last, 0, true);
    EXPECT_EQ(scene.At(last, 0), nullptr);
    board.Insert(2, 0, 105, false, inserted, false);  // its cell below-left would be column -1
    EXPECT_TRUE(inserted);
    // For the even row 2 the reference cells are (3, 0) and (3, -1), and only the first exists.
    EXPECT_EQ(scene.At(3, 0), scene.At(2, 0));
}

TEST(TurnKinds, MirrorsTakeTheColourOfTheLoadedShotAtOnceAndNoneForABooster) {
    BoardScene scene;
    BuildLevel(scene, OneRowLevel({30, 1, 34}, 3));
    GameController& board = *scene.board;

    // The two mirrors have different IDs, 30 and 34, yet both must show the colour of the shot.
    board.UpdateMirrorBubbles(BubbleColor::Yellow, false);
    EXPECT_EQ(scene.At(0, 0)->bData.color, BubbleColor::Yellow);
    EXPECT_EQ(scene.At(0, 2)->bData.color, BubbleColor::Yellow);
    // None has to overwrite the Yellow left by the call above, or the mirror would go on matching
    // an old colour while a booster is loaded.
    board.UpdateMirrorBubbles(BubbleColor::None, true);
    EXPECT_EQ(scene.At(0, 0)->bData.color, BubbleColor::None);
}

TEST(TurnKinds, AShotMatchesTheMirrorsThatCopiedItsColour) {
    BoardScene scene;
    BuildLevel(scene, OneRowLevel({30, 30, 1, 1}, 3));
    GameController& board = *scene.board;
    board.UpdateMirrorBubbles(BubbleColor::Green, false);

    // (1, 0) touches (0, 0) and (0, 1), so the Green shot and the two mirrors make a group of
    // three. The Red bubble in (0, 2) is no part of it.
    scene.Shoot({1, 0}, BubbleColor::Green);
    ASSERT_GT(scene.RunUntilFree(), 0);
    engine::Runtime::RunFrames(60);
    EXPECT_EQ(scene.At(0, 0), nullptr);
    EXPECT_EQ(scene.At(0, 1), nullptr);
    EXPECT_TRUE(scene.At(0, 2));
}

TEST(TurnKinds, ABogCutOffFromTheTopJumpsOffTheBoardAndGoesBackToThePool) {
    BoardScene scene;
    BuildLevel(scene, OneRowLevel({1, 0, 0}, 4));
    GameController& board = *scene.board;
    bool inserted = false;
    board.Insert(1, 1, 103, false, inserted, false);  // hangs from the two blue bubbles only
    // The pointer is kept because the cell is empty after the shot, and the last check needs the
    // object itself.
    Bubble* bog = scene.At(1, 1);
    ASSERT_TRUE(bog);
    ASSERT_NE(bog->kindPart, nullptr);

    // The Blue shot in (0, 3) joins the blues in (0, 1) and (0, 2). When the three burst, the bog
    // in (1, 1) has nothing left to hang from.
    scene.Shoot({0, 3}, BubbleColor::Blue);
    ASSERT_GT(scene.RunUntilFree(), 0);
    EXPECT_EQ(scene.At(1, 1), nullptr);
    engine::Runtime::RunFrames(120);  // the jump takes at most 1.25 s
    EXPECT_FALSE(bog->gameObject().activeSelf());
}

TEST(TurnKinds, ASpitDoesNotPushItsRunOntoTheFlyingTarget) {
    BoardScene scene;
    BuildLevel(scene, OneRowLevel({1, -1, 2, 1300}, 3));
    GameController& board = *scene.board;
    BoardContext context(board);
    hexpop::GameManager::eMode = hexpop::ModeGame::HelpGhostBuddied;
    // (0, 1) is the only gap in front of the run, so the push would end exactly where the shot is
    // about to land.
    board.SetCurrentFlyingGrid(Vec2(0, 1));
    Bubble* run = scene.At(0, 2);

    hexpop::spit_kind::UpdateSpitBubbles(context);
    EXPECT_EQ(scene.At(0, 2), run);
    EXPECT_EQ(scene.At(0, 1), nullptr);

    board.SetCurrentFlyingGrid(Vec2(4, 4));  // elsewhere: the push goes ahead
    hexpop::spit_kind::UpdateSpitBubbles(context);
    EXPECT_EQ(scene.At(0, 1), run);
    // The run has moved one cell to the left, and the cell it left is occupied again after the
    // push.
    EXPECT_TRUE(scene.At(0, 2));
}

}  // namespace
