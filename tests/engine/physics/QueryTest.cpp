/*
 * Checks ray, point and circle queries against three stacked boxes, along with the layer names and
 * masks that filter them. The fixture builds the boxes anew for each test, and the tests compare
 * the collider a query returns with the box expected. No test here runs a frame, so the queries
 * must answer from the objects as they stand at the moment of the call.
 */
#include "helpers/LogCapture.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using engine::BoxCollider2D;
using engine::Collider2D;
using engine::LayerMask;
using engine::Object;
using engine::Physics2D;
using engine::RigidbodyType2D;
using engine::Runtime;
using phystest::MakeBall;
using phystest::MakeBox;

namespace {

// Three shelves straight above the origin: low and high on one layer, the middle one on another.
struct QueryTest : phystest::PhysicsTest {
    // Declared before the boxes and used in the constructor body, which runs once all members are
    // set. The base fixture has installed the physics world by then, so the boxes are created into
    // it.
    int shelfLayer = LayerMask::Define("TestShelf");
    int otherLayer = LayerMask::Define("TestOther");
    // Each box is 2 wide and 1 high, so they cover x from -1 to 1 and y from 1.5 to 2.5, 3.5 to
    // 4.5 and 5.5 to 6.5.
    Object* low = MakeBox("low", {0, 2}, {2, 1});
    Object* mid = MakeBox("mid", {0, 4}, {2, 1});
    Object* high = MakeBox("high", {0, 6}, {2, 1});
    QueryTest() {
        low->SetLayer(shelfLayer);
        mid->SetLayer(otherLayer);
        high->SetLayer(shelfLayer);
    }
    Collider2D* Of(Object* o) { return o->GetComponent<BoxCollider2D>(); }
};

TEST_F(QueryTest, RaycastReturnsTheNearestHitOnTheMaskedLayers) {
    struct Case {
        uint32_t mask;
        // Names a fixture member instead of holding its value; the loop resolves it with this->*.
        Object* QueryTest::*expected;
        float distance;
    };
    const Case cases[] = {
        {Physics2D::kAllLayers, &QueryTest::low, 1.5f},
        {LayerMask::Bit(otherLayer), &QueryTest::mid, 3.5f},
        {LayerMask::GetMask({"TestShelf"}), &QueryTest::low, 1.5f},
    };
    for (const Case& c : cases) {
        auto hit = Physics2D::Raycast({0, 0}, {0, 1}, 100, c.mask);
        ASSERT_TRUE(hit) << c.mask;
        EXPECT_EQ(hit.collider, Of(this->*c.expected));
        // Distance runs to the near edge, not the centre: 2 - 0.5 = 1.5 for low, 4 - 0.5 = 3.5 for
        // mid, which is reached only because the mask skips low. The normal points back down
        // towards the ray's start.
        EXPECT_NEAR(hit.distance, c.distance, 0.02f);
        EXPECT_NEAR(hit.point.y, c.distance, 0.02f);
        EXPECT_NEAR(hit.normal.y, -1.0f, 1e-4f);
    }
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, 100, LayerMask::Bit(LayerMask::Define("TestEmpty"))));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, 1.0f));       // too short
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, -1}));            // wrong way
    // A reach of 1.6 just passes low's lower edge at 1.5.
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {0, 5}, 1.6f));        // direction need not be unit
}

TEST_F(QueryTest, RaycastAllListsEveryHitNearestFirst) {
    auto hits = Physics2D::RaycastAll({0, 0}, {0, 1}, 100, LayerMask::Bit(shelfLayer));
    // The mask leaves out mid, which lies between the two hits; the unmasked call below finds all
    // three.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, Of(low));
    EXPECT_EQ(hits[1].collider, Of(high));
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {0, 1}).size(), 3u);
}

TEST_F(QueryTest, RayStartingInsideAColliderHitsItAtOnce) {
    // The start at 4.2 is inside mid, so mid itself must be the hit, at distance 0, and not high
    // further along the ray.
    auto hit = Physics2D::Raycast({0, 4.2f}, {0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, Of(mid));
    EXPECT_EQ(hit.distance, 0.0f);
    // A ray along the camera's view has no 2D direction: it tests the point under it.
    EXPECT_EQ(Physics2D::Raycast({0.5f, 6.1f}, {0, 0}).collider, Of(high));
    EXPECT_FALSE(Physics2D::Raycast({5, 5}, {0, 0}));
}

TEST_F(QueryTest, PointAndCircleTests) {
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 2.4f}), Of(low));
    EXPECT_EQ(Physics2D::OverlapPoint({1.1f, 2.0f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 4}, LayerMask::Bit(shelfLayer)), nullptr);
    // The centre is 0.5 from low's right edge at x = 1, so a radius of 0.4 misses and 0.6 reaches
    // it.
    EXPECT_EQ(Physics2D::OverlapCircle({1.5f, 2}, 0.4f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({1.5f, 2}, 0.6f), Of(low));
    // From y = 3 a radius of 1 spans 2 to 4, which cuts into low's top at 2.5 and mid's bottom at
    // 3.5.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 3}, 1.0f).size(), 2u);  // low and mid
    EXPECT_TRUE(Of(low)->OverlapPoint({0, 2}));
    EXPECT_FALSE(Of(low)->OverlapPoint({0, 4}));
}

TEST_F(QueryTest, QueriesSeeObjectsWhereTheGameJustMovedThem) {
    low->transform().SetPosition({10, 2, 0});  // no physics step in between
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}).collider, Of(mid));
    EXPECT_EQ(Physics2D::OverlapPoint({10, 2}), Of(low));
    // The shelf above has no Rigidbody2D and this ball has one, so both kinds must follow a
    // transform move at once. The old place must be empty as well.
    Object* ball = MakeBall("ball", {20, 0}, RigidbodyType2D::Kinematic);
    ball->transform().SetPosition({30, 0, 0});
    EXPECT_NE(Physics2D::OverlapPoint({30, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({20, 0}), nullptr);
}

TEST_F(QueryTest, DisabledAndUnsimulatedCollidersAreNotHit) {
    Of(low)->SetEnabled(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}).collider, Of(mid));
    Object* ball = MakeBall("ball", {20, 0}, RigidbodyType2D::Kinematic);
    // The collider itself stays enabled here; switching off the body's simulation has to hide it
    // from queries all the same.
    ball->GetComponent<engine::Rigidbody2D>()->SetSimulated(false);
    EXPECT_EQ(Physics2D::OverlapPoint({20, 0}), nullptr);
    ball->GetComponent<engine::Rigidbody2D>()->SetSimulated(true);
    EXPECT_NE(Physics2D::OverlapPoint({20, 0}), nullptr);
}

TEST_F(QueryTest, LayerNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::Define("TestShelf"), shelfLayer);  // naming twice keeps the index
    EXPECT_EQ(LayerMask::LayerToName(shelfLayer), "TestShelf");
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    // Set up right before the call under test, so the one problem expected below is the unknown
    // name. That name adds no bit, and the known names around it still count.
    test::LogCapture logged;
    EXPECT_EQ(LayerMask::GetMask({"TestShelf", "NoSuchLayer", "TestOther"}),
              LayerMask::Bit(shelfLayer) | LayerMask::Bit(otherLayer));
    ASSERT_EQ(logged.problems.size(), 1u);
    EXPECT_NE(logged.problems[0].find("NoSuchLayer"), std::string::npos);
}

}  // namespace
