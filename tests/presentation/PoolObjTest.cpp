/*
 * Tests the object, bubble and item pools of PoolObj and the collect effect of PoolManager. Fake
 * bubble and item components count the calls the pool makes on them, which lets the tests tell a
 * reused instance from a new one and see when its record or look is touched. Templates live in the
 * separate template scene, and the pool owner is kept inactive until its fields are set. From
 * there the tests take instances out, hand them back and compare pointers, idle counts and log
 * lines.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "presentation/IndexObj.h"
#include "presentation/PoolManager.h"
#include "presentation/PoolObj.h"
#include "presentation/PooledBubble.h"
#include "presentation/PooledItem.h"
#include "tests/foundation/FoundationTestSupport.h"

using engine::Object;
using engine::Runtime;
using namespace hexpop;

namespace {

// Stands in for a real item. It draws nothing; it stores the record the pool asks for and counts
// the calls, so a test can check what the pool did and how often.
class FakeItem : public engine::Cloneable<FakeItem, PooledItem> {
public:
    int recordID = -1;
    int recordChanges = 0;
    int appearanceResets = 0;
    int releases = 0;
    int PooledRecordID() const override { return recordID; }
    void SetPooledRecord(int ID) override {
        recordID = ID;
        ++recordChanges;
    }
    void ResetAppearance() override { ++appearanceResets; }
    void ReleaseToPool(PoolObj&) override { ++releases; }
};

// Carries two items, like a bubble with a static and a moving item.
class FakeBubble : public engine::Cloneable<FakeBubble, PooledBubble> {
public:
    int recordID = -1;
    int recordChanges = 0;
    int stateResets = 0;
    bool lastResetScale = false;
    FakeItem* staticItem = nullptr;
    FakeItem* movingItem = nullptr;

    int PooledRecordID() const override { return recordID; }
    void SetPooledRecord(int ID) override {
        // Counts calls rather than different values, so setting the same record again would show
        // up as an extra change.
        recordID = ID;
        ++recordChanges;
    }
    void ResetCollider() override {}
    void ResetAppearance() override {}
    void ResetState(bool resetScale) override {
        ++stateResets;
        lastResetScale = resetScale;
    }
    // Part of a bubble's way back: SetBubble leads here, and the bubble passes its items on to the
    // same pool before resetting itself with its scale.
    void ReleaseToPool(PoolObj& pool) override {
        // Emptying the pointer in the same step keeps the returned bubble from still referring to
        // an item that may be handed to another bubble. A bubble without items passes null, so
        // SetItem has to accept it.
        pool.SetItem(std::exchange(staticItem, nullptr));
        pool.SetItem(std::exchange(movingItem, nullptr));
        ResetState(true);
    }
};

struct PoolObjTest : ::testing::Test {
    foundationtest::FreshGame fresh;
    foundationtest::LogCapture log;
    Object* dotTemplate = nullptr;
    Object* parkedTemplate = nullptr;
    PoolObj* pool = nullptr;

    void SetUp() override {
        // Starts from an empty runtime so that objects left by an earlier test cannot be found or
        // counted here.
        Runtime::Reset();
        auto& templates = engine::SceneManager::TemplateScene();
        dotTemplate = Object::Create("dot", &templates);
        dotTemplate->transform().SetLocalScale({0.5f, 0.5f, 1});
        parkedTemplate = Object::Create("shadow", &templates);
        Object* bubbleTemplate = Object::Create("bubble", &templates);
        bubbleTemplate->AddComponent<FakeBubble>();
        Object* itemTemplate = Object::Create("item", &templates);
        itemTemplate->AddComponent<FakeItem>();

        Object* holder = Object::Create("pools");
        holder->SetActive(false);  // set up before Awake, as the scene builder does
        pool = holder->AddComponent<PoolObj>();
        // Each entry gives the pool's key, its template and the number of instances to prepare.
        // The first flag decides what happens on return: true deactivates the instance, false
        // leaves it active and parks it out of view. Missile has no template on purpose, to test
        // the report.
        pool->listInputObj = {
            InputObj{PoolItem::GunDot, dotTemplate, 1, true, true},
            InputObj{PoolItem::BubbleShadow, parkedTemplate, 2, false, true},
            InputObj{PoolItem::Missile, nullptr, 3, true, true},
        };
        pool->bubbleTemplate = bubbleTemplate;
        pool->itemTemplate = itemTemplate;
        pool->ItemParent = &Object::Create("board")->transform();
        holder->SetActive(true);
    }
    void TearDown() override { Runtime::Reset(); }
};

TEST_F(PoolObjTest, CreationPreparesInstancesAndReportsAMissingTemplate) {
    EXPECT_EQ(PoolObj::instance, pool);
    EXPECT_EQ(pool->IdleCount(PoolItem::GunDot), 1u);
    EXPECT_EQ(pool->IdleCount(PoolItem::BubbleShadow), 2u);
    EXPECT_TRUE(log.Contains("Missile"));
    // Two different failures give the same null result: Missile is listed without a template,
    // while BeeFly is not listed. A caller has to check for null in both cases.
    EXPECT_EQ(pool->GetObj(PoolItem::Missile), nullptr);
    EXPECT_EQ(pool->GetObj(PoolItem::BeeFly), nullptr);
    EXPECT_TRUE(log.Contains("no pool is set up for BeeFly"));
}

TEST_F(PoolObjTest, TheIdleInstanceComesFirstThenANewOne) {
    Object* first = pool->GetObj(PoolItem::GunDot);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(pool->IdleCount(PoolItem::GunDot), 0u);
    Object* second = pool->GetObj(PoolItem::GunDot);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->activeSelf());
    // A copy made on demand carries its pool's index just as a prepared one should.
    EXPECT_EQ(second->GetComponent<IndexObj>()->GetIndex(), static_cast<int>(PoolItem::GunDot));

    // Back in, last in first out, at the scale it was registered with.
    first->transform().SetLocalScale({3, 3, 3});
    // The returns go in as first, second, so they must come out as second, first. The scale of 3
    // set above has to be gone by then, or the next user would receive an enlarged dot.
    pool->SetObj(first);
    pool->SetObj(second);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform().localScale(), (engine::Vector3{0.5f, 0.5f, 1}));
    EXPECT_EQ(pool->GetObj(PoolItem::GunDot), second);
    EXPECT_EQ(pool->GetObj(PoolItem::GunDot), first);
}

TEST_F(PoolObjTest, ParkedPoolsStayActiveAtTheHidePosition) {
    Object* shadow = pool->GetObj(PoolItem::BubbleShadow);
    ASSERT_NE(shadow, nullptr);
    shadow->transform().SetPosition({4, 5, 0});
    pool->SetObj(shadow);
    EXPECT_TRUE(shadow->activeSelf());
    // Compares x and y alone; the depth of a parked instance is not part of the check.
    EXPECT_EQ(shadow->transform().position().xy(), (engine::Vector2{0, -100}));
}

TEST_F(PoolObjTest, ReturnsThatCannotBeHonouredChangeNothing) {
    pool->SetObj(nullptr);
    ASSERT_FALSE(log.infos.empty());
    // Returning null leaves the pool as it is and writes the info line "1".
    EXPECT_EQ(log.infos.back(), "1");
    Object* stranger = Object::Create("stranger");
    pool->SetObj(stranger);
    EXPECT_TRUE(log.Contains("does not belong to a pool"));
    Object* dot = pool->GetObj(PoolItem::GunDot);
    pool->SetObj(dot);
    // The second return of the same dot must not add another idle entry, otherwise two later
    // callers would receive one and the same object.
    pool->SetObj(dot);
    EXPECT_EQ(pool->IdleCount(PoolItem::GunDot), 1u);
    EXPECT_TRUE(log.Contains("already back in its pool"));
}

TEST_F(PoolObjTest, ADelayedReturnHappensAfterItsDelay) {
    Object* dot = pool->GetObj(PoolItem::GunDot);
    pool->SetObj(dot, 0.5f);
    // 20 frames are about 0.33 s, before the 0.5 s delay ends; 15 more make about 0.58 s, after
    // it.
    Runtime::RunFrames(20);
    EXPECT_TRUE(dot->activeSelf());
    Runtime::RunFrames(15);
    EXPECT_FALSE(dot->activeSelf());
    EXPECT_EQ(pool->IdleCount(PoolItem::GunDot), 1u);
}

TEST_F(PoolObjTest, AnInstanceDestroyedWhileIdleIsForgotten) {
    Object* dot = pool->GetObj(PoolItem::GunDot);
    pool->SetObj(dot);
    Object::Destroy(dot);
    // Lets the destruction complete while the dot is still listed as idle. The next request must
    // pass over that entry and deliver a living object.
    Runtime::RunFrames(1);
    Object* fresh = pool->GetObj(PoolItem::GunDot);
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->isDestroyed());
}

TEST_F(PoolObjTest, BubblesAreReusedAndShowTheAskedRecord) {
    auto* a = pool->GetBubbleAs<FakeBubble>(3, false);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->recordID, 3);
    EXPECT_EQ(a->transform().parent(), pool->ItemParent);
    EXPECT_FALSE(a->lastResetScale);
    pool->SetBubble(a);
    EXPECT_FALSE(a->gameObject().activeSelf());
    // The scale reset comes from ReleaseToPool, which the return runs; handing a bubble out did
    // not ask for it.
    EXPECT_TRUE(a->lastResetScale);

    // Remembered so that the next request for record 3 can be shown to reuse the bubble without
    // setting its record again, while the later request for record 5 does set it.
    int changes = a->recordChanges;
    EXPECT_EQ(pool->GetBubbleAs<FakeBubble>(3, false), a);
    EXPECT_EQ(a->recordChanges, changes);  // same record: nothing to change
    EXPECT_TRUE(a->gameObject().activeSelf());
    pool->SetBubble(a);
    EXPECT_EQ(pool->GetBubbleAs<FakeBubble>(5, false), a);
    EXPECT_EQ(a->recordID, 5);

    auto* forced = pool->GetBubbleAs<FakeBubble>(5, true);
    EXPECT_NE(forced, a);
    // Returning no bubble must be harmless.
    pool->SetBubble(nullptr);
}

TEST_F(PoolObjTest, ABubbleFoundActiveInTheIdleListIsSkippedAndDropped) {
    auto* a = pool->GetBubbleAs<FakeBubble>(1, false);
    auto* b = pool->GetBubbleAs<FakeBubble>(1, false);
    pool->SetBubble(a);
    pool->SetBubble(b);
    // b was returned last and is therefore first in line. Since it is active, the pool has to drop
    // it and go on to a, which empties the list; the third request then creates a new bubble.
    b->gameObject().SetActive(true);  // still shown in the scene by someone
    EXPECT_EQ(pool->GetBubbleAs<FakeBubble>(1, false), a);
    EXPECT_EQ(pool->IdleBubbleCount(), 0u);
    auto* c = pool->GetBubbleAs<FakeBubble>(1, false);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
}

TEST_F(PoolObjTest, AReturnedBubbleTakesBothItsItemsBackToTheItemPool) {
    auto* bubble = pool->GetBubbleAs<FakeBubble>(0, false);
    bubble->staticItem = pool->GetItemAs<FakeItem>(6);
    bubble->movingItem = pool->GetItemAs<FakeItem>(1);
    ASSERT_NE(bubble->staticItem, nullptr);
    EXPECT_EQ(bubble->staticItem->recordID, 6);
    FakeItem* ice = bubble->staticItem;
    FakeItem* bat = bubble->movingItem;

    // The bubble releases its static item first and its moving item second, so bat ends up on top
    // of the item pool and ice below it.
    pool->SetBubble(bubble);

    EXPECT_EQ(pool->IdleItemCount(), 2u);
    EXPECT_EQ(ice->releases, 1);
    EXPECT_EQ(bat->releases, 1);
    EXPECT_FALSE(ice->gameObject().activeSelf());
    // The last item returned is the first handed out, set to the asked record.
    auto* again = pool->GetItemAs<FakeItem>(6);
    EXPECT_EQ(again, bat);
    EXPECT_EQ(bat->recordID, 6);
    // Two hand-outs and one return of bat add up to a single appearance reset.
    EXPECT_EQ(bat->appearanceResets, 1);
    EXPECT_TRUE(bat->gameObject().activeSelf());
}

TEST(PoolManagerTest, TheCollectEffectShowsForThreeQuartersOfASecondThenWaits) {
    foundationtest::FreshGame fresh;
    Runtime::Reset();
    Object* effectTemplate = Object::Create("collect", &engine::SceneManager::TemplateScene());
    Object* holder = Object::Create("pool manager");
    // Keeps the manager from starting up before its template is assigned; activating the holder
    // afterwards lets it start with the field set.
    holder->SetActive(false);
    auto* manager = holder->AddComponent<PoolManager>();
    manager->effectCollectTarget = effectTemplate;
    holder->SetActive(true);
    EXPECT_EQ(PoolManager::Instance, manager);

    manager->GetEffectTarget({2, 3, 0});
    Runtime::RunFrames(40);  // 0.67 s
    EXPECT_EQ(manager->IdleEffectTargetCount(), 0u);
    // 50 frames in total are about 0.83 s, past the 0.75 s for which the effect shows.
    Runtime::RunFrames(10);
    ASSERT_EQ(manager->IdleEffectTargetCount(), 1u);

    manager->GetEffectTarget({5, 6, 0});  // reused, not made again
    EXPECT_EQ(manager->IdleEffectTargetCount(), 0u);
    // The copy is found under its template's name, and its position proves that this is the effect
    // just requested.
    Object* shown = engine::Object::Find("collect");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->transform().parent(), nullptr);
    EXPECT_EQ(shown->transform().position(), (engine::Vector3{5, 6, 0}));

    Object* score = Object::Create("score");
    manager->AddEffectScore(score);
    // Adding a score object also moves it under the manager's own transform.
    EXPECT_EQ(score->transform().parent(), &holder->transform());
    EXPECT_EQ(manager->EffectScoreCount(), 1u);
    Runtime::Reset();
}

}  // namespace
