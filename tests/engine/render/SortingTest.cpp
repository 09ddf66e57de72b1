/*
 * Checks the order in which sprites reach the backend by recording the draw calls instead of
 * drawing them. Add creates a sprite with its own texture, DrawOrder renders one frame and lists
 * the texture of each call, and Tex gives the pointer to compare with. The recording backend
 * empties its list when a frame begins, so each DrawOrder reflects the scene as it is at that
 * moment.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/helpers/LogCapture.h"

using namespace engine;
using rendertest::RecordingBackend;

namespace {

struct SortingTest : ::testing::Test {
    rendertest::RenderReset reset;
    RecordingBackend backend;

    SortingTest() {
        SceneManager::Register("Sorting", [](Scene&) {});
        SceneManager::LoadScene("Sorting");
        Object::Create("camera")->AddComponent<Camera>();
    }

    // Each sprite gets a texture of its own, so the draw calls show the order.
    SpriteRenderer* Add(const std::string& layer, int order, float z) {
        Object* o = Object::Create("s");
        o->transform().SetPosition({0, 0, z});
        auto* r = o->AddComponent<SpriteRenderer>(rendertest::SolidSprite(0xffffffff, 4, 4.0f));
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        return r;
    }

    // The result has one entry per draw call, not per sprite: neighbours that share a texture are
    // merged and appear once.
    std::vector<const Texture*> DrawOrder() {
        RenderSystem::RenderFrame(backend);
        std::vector<const Texture*> order;
        for (auto& call : backend.calls) order.push_back(call.texture);
        return order;
    }
    static const Texture* Tex(SpriteRenderer* r) { return &r->sprite()->texture(); }
};

TEST_F(SortingTest, LayerBeatsOrderWhichBeatsDepthWhichBeatsCreation) {
    // Created in scrambled order; the expected order is layer, order, far z first, creation.
    auto* uiLow = Add("UI", -5, 0);
    auto* effect = Add("Effect", 0, 0);
    auto* defaultHigh = Add("Default", 10, 0);
    auto* defaultNear = Add("Default", 0, -1);
    auto* defaultFar = Add("Default", 0, 5);
    auto* defaultMidA = Add("Default", 0, 0);
    auto* defaultMidB = Add("Default", 0, 0);
    // Its order of -100 and far z would put it first if layers did not decide before both, yet it
    // is expected after everything in Default.
    auto* effectBelow = Add("Effect", -100, 50);

    std::vector<const Texture*> expected{Tex(defaultFar), Tex(defaultMidA), Tex(defaultMidB), Tex(defaultNear),
                                         Tex(defaultHigh), Tex(effectBelow), Tex(effect), Tex(uiLow)};
    EXPECT_EQ(DrawOrder(), expected);
}

TEST_F(SortingTest, ChangingSortingAtRunTimeReordersNextFrame) {
    auto* a = Add("Default", 0, 0);
    auto* b = Add("Default", 0, 0);
    EXPECT_EQ(DrawOrder(), (std::vector<const Texture*>{Tex(a), Tex(b)}));
    a->SetSortingOrder(1);
    EXPECT_EQ(DrawOrder(), (std::vector<const Texture*>{Tex(b), Tex(a)}));
    // The layer outranks the order, so b now draws last although its order of 0 is below the 1 of
    // a.
    b->SetSortingLayerName("UI");
    EXPECT_EQ(DrawOrder(), (std::vector<const Texture*>{Tex(a), Tex(b)}));
}

TEST_F(SortingTest, RegisteredLayersSlotInWhereAsked) {
    // Background goes directly beneath Default, while Register puts Top above the existing layers.
    // The orders of 50 and -50 below pull the other way, so the result can come only from the
    // layers.
    SortingLayers::RegisterBelow("Background", "Default");
    SortingLayers::Register("Top");
    auto* top = Add("Top", -50, 0);
    auto* ui = Add("UI", 50, 0);
    auto* background = Add("Background", 50, 0);
    auto* def = Add("Default", -50, 0);
    EXPECT_EQ(DrawOrder(), (std::vector<const Texture*>{Tex(background), Tex(def), Tex(ui), Tex(top)}));
}

TEST_F(SortingTest, UnknownLayerDrawsAsDefaultAndSaysSo) {
    test::LogCapture log;
    auto* effect = Add("Effect", 0, 0);
    // Created after the Effect sprite but expected before it, which shows that the unknown name
    // was sorted as Default and not as a layer on top.
    auto* typo = Add("Efect", 0, 0);
    EXPECT_EQ(DrawOrder(), (std::vector<const Texture*>{Tex(typo), Tex(effect)}));
    ASSERT_FALSE(log.problems.empty());
    EXPECT_NE(log.problems.front().find("Efect"), std::string::npos);
}

TEST_F(SortingTest, DisabledHiddenAndDestroyedRenderersDrawNothing) {
    auto* shown = Add("Default", 0, 0);
    auto* disabled = Add("Default", 0, 0);
    auto* inactive = Add("Default", 0, 0);
    auto* destroyed = Add("Default", 0, 0);
    auto* transparent = Add("Default", 0, 0);
    disabled->SetEnabled(false);
    inactive->gameObject().SetActive(false);
    Object::Destroy(&destroyed->gameObject());
    // The renderer stays enabled and active here; zero alpha alone is enough to leave out its draw
    // call.
    transparent->SetAlpha(0);
    Runtime::RunFrames(1);  // the destroy happens at the end of a frame
    EXPECT_EQ(DrawOrder(), (std::vector<const Texture*>{Tex(shown)}));
}

TEST_F(SortingTest, NeighboursSharingATextureMergeIntoOneCall) {
    auto sprite = rendertest::SolidSprite(0xffff0000, 4, 4.0f);
    for (int i = 0; i < 5; ++i) Object::Create("s")->AddComponent<SpriteRenderer>(sprite);
    auto* between = Add("Default", 0, 0);
    // This one shares the texture of the first five, but joining their call would draw it before
    // the sprite in between. It needs a third call to keep the order.
    Object::Create("s")->AddComponent<SpriteRenderer>(sprite);
    auto order = DrawOrder();
    ASSERT_EQ(order.size(), 3u);
    // Each quad is two triangles, or 6 indices, so five merged sprites give 30.
    EXPECT_EQ(backend.calls[0].indices.size(), 30u);  // five quads
    EXPECT_EQ(order[1], Tex(between));
}

}  // namespace
