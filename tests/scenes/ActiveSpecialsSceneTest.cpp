// The specials that act by themselves, played in the real level scene: a shot sets each
// off, and the board, the goal and the turn end are checked after it.
#include <gtest/gtest.h>

#include "bubble/BubbleBellCat.h"
#include "bubble/MissileController.h"
#include "board/kinds/ArrowKinds.h"
#include "engine/core/Transform.h"
#include "foundation/GameManager.h"
#include "presentation/EffectMotion.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

using hexpop::BubbleColor;
using hexpop::BubbleType;
using hexpop::GameState;
using hexpop::State;
using hexpop::Vec2;
using scenetest::Finger;
using scenetest::MainGameScene;

// Holds a scene and a finger for each test. The board helpers are static and look the board up on
// each call, so they follow a reloaded scene and can be used from a test without this fixture.
struct ActiveSpecialsSceneTest : ::testing::Test {
    MainGameScene scene;
    Finger finger;

    static hexpop::GameController* Board() { return MainGameScene::Board(); }
    static const hexpop::Bubble* At(int r, int c) { return Board()->At(r, c); }
    // Bubbles and effects hang under boardRoot when the scene has one; otherwise the controller's
    // own transform takes its place.
    static engine::Transform& BoardRoot() {
        return Board()->boardRoot ? *Board()->boardRoot : Board()->transform();
    }

    // Active objects over the board carrying component T.
    template <class T>
    static int FlyingOverTheBoard() {
        int n = 0;
        // Looks at direct children only, and at components on the child itself, so an effect
        // nested deeper is not counted.
        for (engine::Transform* child : BoardRoot().children()) {
            if (child->gameObject().activeInHierarchy() && child->gameObject().GetComponent<T>()) ++n;
        }
        return n;
    }

    // Fires at `cell` and runs the turn to its end; `watch` runs every frame meanwhile.
    template <class Watch>
    void ShootInto(Vec2 cell, Watch watch) {
        // The aim is worked out from the board as it stands, so the level must already be in play.
        // A failed ASSERT leaves this helper only; the calling test goes on to its own checks.
        auto aim = Finger::AimFor(cell);
        ASSERT_TRUE(aim) << "no aim lands in (" << cell.R << ", " << cell.C << ")";
        finger.ShootAt(aim->touch);
        // The watch runs ahead of the turn-over check in the same predicate, so it also samples
        // the pass on which the turn ends.
        ASSERT_GE(MainGameScene::RunUntil([&] {
                      watch();
                      return Finger::RunUntilTurnOver(0) >= 0;
                  }),
                  0);
    }
    void ShootInto(Vec2 cell) {
        ShootInto(cell, [] {});
    }
    static int Count(BubbleColor colour) {
        int n = 0;
        for (int r = 0; r < Board()->row; ++r) {
            // An empty cell adds 0, as the null test comes before the colour is read. Specials
            // that carry the colour count along with plain bubbles.
            for (int c = 0; c < Board()->col; ++c) n += At(r, c) && At(r, c)->bData.color == colour;
        }
        return n;
    }
};

TEST_F(ActiveSpecialsSceneTest, AFreedRocketBuddyIsCollectedAndItsMissileFiresBeforeTheTurnEnds) {
    scene.Load("win_rocket_buddy");
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    EXPECT_EQ(hexpop::GameManager::countTarget, 1);
    // The missile is gone by the time ShootInto returns, so the highest number seen during the
    // turn is kept instead of the final one.
    int missiles = 0;
    ShootInto({0, 2}, [&] { missiles = std::max(missiles, FlyingOverTheBoard<hexpop::MissileController>()); });
    EXPECT_EQ(missiles, 1) << "the missile is seen flying";
    EXPECT_EQ(Board()->missilesInFlight, 0);
    // The missile's forced match took the two reds with it.
    EXPECT_EQ(Count(BubbleColor::Red), 0);
    EXPECT_EQ(GameState::state, State::GameWin);
}

TEST_F(ActiveSpecialsSceneTest, ABellCatPlacedByItsLevelOnlyIDShowsNoAirAndIsCollectedAsItFalls) {
    scene.Load("win_bell_cat");
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    const hexpop::Bubble* cat = At(1, 0);
    ASSERT_TRUE(cat && cat->type == BubbleType::BellCat);
    EXPECT_EQ(cat->cellID, hexpop::BubbleBellCat::kWithoutAirID);
    // The cell keeps the ID written in the level, while the bubble's data carries the ID of
    // another record. Both are checked so that the lookup cannot overwrite the cell's ID
    // unnoticed.
    EXPECT_NE(cat->bData.ID, hexpop::BubbleBellCat::kWithoutAirID);  // the record it resolved to
    auto* picture = cat->animObject ? cat->animObject->GetComponent<hexpop::BubbleBellCat>() : nullptr;
    ASSERT_TRUE(picture && picture->airBubble);
    EXPECT_FALSE(picture->airBubble->activeSelf());
    ShootInto({0, 2});
    EXPECT_FALSE(At(1, 0));
    EXPECT_EQ(GameState::state, State::GameWin);
}

TEST_F(ActiveSpecialsSceneTest, AStarsBeesFlyToEveryBubbleOfItsColourAndTheTurnWaitsForTheLast) {
    scene.Load("star_bees");
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    int bees = 0;
    // Latches on the first frame where the game is Free while star bubbles are still being
    // handled. A check after the turn would miss it, since the counter may have dropped by then.
    bool freeWhileBusy = false;
    ShootInto({1, 0}, [&] {
        bees = std::max(bees, FlyingOverTheBoard<hexpop::EffectMotion>());
        freeWhileBusy = freeWhileBusy || (GameState::stateIngame == hexpop::StateIngame::Free &&
                                          Board()->onHandleStarBubble > 0);
    });
    // Two at once is enough to prove that the flights overlap, without tying the test to an exact
    // peak.
    EXPECT_GE(bees, 2) << "bees are in the air together";
    EXPECT_FALSE(freeWhileBusy);
    EXPECT_EQ(Count(BubbleColor::Red), 0);
    // Other colours have to survive: the bees go by colour, not by distance.
    EXPECT_EQ(Count(BubbleColor::Blue), 2);
    EXPECT_EQ(Count(BubbleColor::Yellow), 3);
}

TEST_F(ActiveSpecialsSceneTest, AnArrowShootsItsRowAndItsCrossbowIsGoneAfterwards) {
    scene.Load("arrow_shot");
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    const hexpop::Bubble* arrow = At(0, 3);
    ASSERT_TRUE(arrow && arrow->childObject);
    // A crossbow pointing left is turned by 90 degrees.
    EXPECT_FLOAT_EQ(arrow->childObject->transform().localRotation(), 90.0f);
    bool arrowWaited = false;
    ShootInto({1, 3}, [&] { arrowWaited = arrowWaited || Board()->onUpdateArrowBubble; });
    EXPECT_TRUE(arrowWaited);
    EXPECT_FALSE(Board()->onUpdateArrowBubble);
    // Columns 0 to 4 take in the arrow's own cell at 3 as well as the cells it shoots through.
    for (int c = 0; c <= 4; ++c) EXPECT_FALSE(At(0, c)) << c;
    EXPECT_EQ(Count(BubbleColor::Yellow), 2);
}

TEST_F(ActiveSpecialsSceneTest, ArrowsTurnTheirCrossbowAtTheTurnEndButNotUnderIce) {
    scene.Load("arrow_turn");
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    ShootInto({0, 1});
    // A predicate that stays false makes RunUntil spend the whole frame limit, which serves here
    // as a plain wait.
    MainGameScene::RunUntil([] { return false; }, 40);  // the crossbow's half-second turn
    const hexpop::Bubble* turned = At(0, 4);
    ASSERT_TRUE(turned && turned->childObject);
    EXPECT_NE(turned->type, BubbleType::ArrowLeft);
    // The new direction is not fixed by the test. The expected angle is derived from the type the
    // arrow has now, so the check holds for any direction and proves that picture and type agree.
    EXPECT_FLOAT_EQ(turned->childObject->transform().localRotation(), hexpop::arrow_kind::CrossbowAngle(turned->type));
    const hexpop::Bubble* iced = At(0, 6);
    ASSERT_TRUE(iced);
    EXPECT_EQ(iced->type, BubbleType::ArrowLeftTop);
}

TEST(ActiveSpecialsLeaving, LeavingTheLevelMidEffectCallsIntoNothingThatIsGone) {
    using T = ActiveSpecialsSceneTest;
    // Each level is left a few frames after its special went off (bees, the arrow's shot,
    // the missile in the air); run under the address sanitizer this shows any callback
    // that outlives what it touches.
    using Busy = bool (*)();
    // Lambdas without captures convert to this pointer type. They reach the board through the
    // static helpers, so each call reads the board that exists at that moment.
    const struct {
        const char* fixture;
        Vec2 cell;
        Busy inEffect;
    } cases[] = {
        {"star_bees", {1, 0}, [] { return T::FlyingOverTheBoard<hexpop::EffectMotion>() > 0; }},
        {"arrow_shot", {1, 3}, [] { return T::Board()->onUpdateArrowBubble; }},
        {"win_rocket_buddy", {0, 2}, [] { return T::Board()->missilesInFlight > 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        MainGameScene scene;
        Finger finger;
        scene.Load(c.fixture);
        ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
        auto aim = Finger::AimFor(c.cell);
        ASSERT_TRUE(aim);
        finger.ShootAt(aim->touch);
        // Leaving before the effect has begun would prove nothing, so its start is awaited first
        // and then 5 more frames bring it well under way.
        ASSERT_GE(MainGameScene::RunUntil(c.inEffect, 300), 0);
        MainGameScene::RunUntil([] { return false; }, 5);
        scene.Load("three_match");
        // Gives delayed callbacks of the old level time to come due while the new board is already
        // in place.
        MainGameScene::RunUntil([] { return false; }, 150);
        // The next level starts with a launcher that takes aim, not the old turn's wait.
        EXPECT_GE(MainGameScene::RunUntil(Finger::LauncherReady, 300), 0);
        ASSERT_TRUE(T::Board());
        // These counters hold up the turn end, so a value carried over from the old level would
        // block the new one.
        EXPECT_EQ(T::Board()->onHandleStarBubble, 0);
        EXPECT_EQ(T::Board()->missilesInFlight, 0);
        EXPECT_FALSE(T::Board()->onUpdateArrowBubble);
    }
}

}  // namespace
