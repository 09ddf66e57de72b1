/*
 * Transforms keep local values and derive world values through their parents. These tests check
 * that arithmetic in both directions, then what reparenting preserves, which reparenting is
 * refused, and how children are looked up and ordered.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/CoreTestSupport.h"

using engine::Object;
using engine::Vector3;

namespace {

// Rotation and scaling go through floating point, so the components are compared within a small
// tolerance and not for equality.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

struct TransformTest : ::testing::Test {
    coretest::RuntimeReset reset;
};

TEST_F(TransformTest, WorldPositionComposesScaleRotationAndOffset) {
    Object* parent = Object::Create("p");
    parent->transform().SetLocalPosition({10, 0, 1});
    parent->transform().SetLocalRotation(90);
    parent->transform().SetLocalScale({2, 2, 1});
    Object* child = Object::Create("c", &parent->transform());
    child->transform().SetLocalPosition({1, 0, 0.5f});
    // Scale comes first, then rotation, then offset: (1, 0, 0.5) scales to (2, 0, 0.5), turns by
    // 90 degrees to (0, 2, 0.5), and moves to (10, 2, 1.5).
    ExpectNear(child->transform().position(), {10, 2, 1.5f});
    EXPECT_NEAR(child->transform().rotation(), 90, 1e-4f);
    ExpectNear(child->transform().lossyScale(), {2, 2, 1});
    child->transform().SetPosition({10, 4, 1});
    // The same steps undone: subtracting the parent's position gives (0, 4, 0), turning back gives
    // (4, 0, 0), and halving gives (2, 0, 0).
    ExpectNear(child->transform().localPosition(), {2, 0, 0});
}

TEST_F(TransformTest, ReparentKeepsWorldValuesOrLocalValuesAsAsked) {
    Object* a = Object::Create("a");
    a->transform().SetLocalPosition({5, 5, 0});
    a->transform().SetLocalScale({2, 2, 1});
    Object* o = Object::Create("o");
    o->transform().SetLocalPosition({1, 1, 0});

    // With true the world values hold, so the local ones must change: position (1 - 5) / 2 = -2 on
    // x and y, and scale 0.5.
    o->transform().SetParent(&a->transform(), true);
    ExpectNear(o->transform().position(), {1, 1, 0});
    ExpectNear(o->transform().lossyScale(), {1, 1, 1});

    // Detaching with world values kept restores local (1, 1, 0) at scale 1, the starting point for
    // the opposite mode.
    o->transform().SetParent(nullptr, true);
    o->transform().SetParent(&a->transform(), false);
    ExpectNear(o->transform().localPosition(), {1, 1, 0});
    // The local position now passes through the new parent: 5 + 2 * 1 = 7 on both axes.
    ExpectNear(o->transform().position(), {7, 7, 0});
}

TEST_F(TransformTest, ReparentRefusesCyclesAndFindsByPath) {
    Object* a = Object::Create("a");
    Object* b = Object::Create("b", &a->transform());
    Object* c = Object::Create("c", &b->transform());
    // c is a descendant of a, so this would close a loop; the call is ignored and a stays a root.
    a->transform().SetParent(&c->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(a->transform().Find("b/c"), &c->transform());
    EXPECT_EQ(a->transform().Find("b/x"), nullptr);
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
    Object* root = Object::Create("root");
    Object* x = Object::Create("x", &root->transform());
    Object* y = Object::Create("y", &root->transform());
    x->transform().SetAsLastSibling();
    EXPECT_EQ(root->transform().GetChild(0), &y->transform());
    EXPECT_EQ(x->transform().GetSiblingIndex(), 1);
}

}  // namespace
