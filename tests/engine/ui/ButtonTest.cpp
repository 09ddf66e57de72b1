#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SpotlightOverlay.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

struct ButtonTest : ::testing::Test, uitest::UiFixture {
    int clicks = 0;
    Button* button = nullptr;

    ButtonTest() {
        // A 200 x 100 button in the middle of the screen: x 260..460, y 590..690.
        Image* image = ImageElement("button", {0.5f, 0.5f}, {0, 0}, {200, 100});
        button = image->gameObject().AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }
};

TEST_F(ButtonTest, PressAndReleaseOnTheButtonClicksAndTheGameNeverSeesThePress) {
    EXPECT_TRUE(Press({300, 600}));
    EXPECT_TRUE(button->isPressed());
    EXPECT_TRUE(Move({320, 610}));  // held: still the interface's
    EXPECT_TRUE(Idle());
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(Release({320, 610}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isPressed());
    EXPECT_FALSE(Idle());  // the next frame belongs to the game again
}

TEST_F(ButtonTest, HitTestTable) {
    struct Case {
        Vector2 down, up;
        bool consumed;
        int clicks;
    } cases[] = {
        {{260, 590}, {260, 590}, true, 1},   // bottom-left corner is inside
        {{459, 689}, {459, 689}, true, 1},   // just inside the top-right
        {{460, 640}, {460, 640}, false, 0},  // right edge is outside
        {{259, 640}, {259, 640}, false, 0},
        {{100, 100}, {300, 600}, false, 0},  // began outside: the game's press, no click
        {{300, 600}, {600, 600}, true, 0},   // dragged off before release: no click
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.down.x) + "," + std::to_string(c.down.y));
        clicks = 0;
        bool downConsumed = Press(c.down);
        bool upConsumed = Release(c.up);
        EXPECT_EQ(downConsumed, c.consumed);
        EXPECT_EQ(upConsumed, c.consumed);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(ButtonTest, DraggingOffAndBackStillClicksAndShowsThePressedTintOnlyWhileOver) {
    Graphic* g = button->targetGraphic();
    Press({300, 600});
    Runtime::RunFrames(1);
    EXPECT_EQ(g->stateTint(), button->pressedColor());
    Move({600, 600});
    Runtime::RunFrames(1);
    EXPECT_EQ(g->stateTint(), button->normalColor());
    Move({310, 620});
    Release({310, 620});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, NotInteractableStillTakesThePressButDoesNotClick) {
    button->SetInteractable(false);
    EXPECT_TRUE(Press({300, 600}));
    EXPECT_TRUE(Release({300, 600}));
    EXPECT_EQ(clicks, 0);
    Runtime::RunFrames(1);
    EXPECT_EQ(button->targetGraphic()->stateTint(), button->disabledColor());

    button->SetInteractable(true);
    auto* group = button->gameObject().AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Press({300, 600});
    Release({300, 600});
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    Press({300, 600});
    Release({300, 600});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TheTopmostTargetWinsAndNonBlockingLayersLetPressesThrough) {
    // A panel drawn after the button covers its left half.
    Image* panel = ImageElement("panel", {0.5f, 0.5f}, {-100, 0}, {200, 300});
    EXPECT_TRUE(Press({300, 600}));
    Release({300, 600});
    EXPECT_EQ(clicks, 0);  // the panel took it
    Press({420, 600});
    Release({420, 600});
    EXPECT_EQ(clicks, 1);  // the uncovered half

    panel->SetRaycastTarget(false);
    Press({300, 600});
    Release({300, 600});
    EXPECT_EQ(clicks, 2);

    panel->SetRaycastTarget(true);
    panel->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Press({300, 600});
    Release({300, 600});
    EXPECT_EQ(clicks, 3);

    // Labels are not targets by default: a text over the button does not hide it.
    Element("label", {0.5f, 0.5f}, {0, 0}, {200, 100})->AddComponent<Text>("OK");
    Press({420, 600});
    Release({420, 600});
    EXPECT_EQ(clicks, 4);
}

TEST_F(ButtonTest, HiddenDestroyedAndMaskedButtonsAreNotHit) {
    button->gameObject().SetActive(false);
    EXPECT_FALSE(Press({300, 600}));
    Release({300, 600});
    button->gameObject().SetActive(true);

    // Masked: only the part inside the mask's rectangle can be hit.
    Object* maskObject = Element("mask", {0.5f, 0.5f}, {-50, 0}, {100, 400});  // x 260..360
    maskObject->AddComponent<RectMask>();
    button->transform().SetParent(&maskObject->transform(), true);
    EXPECT_TRUE(Press({300, 600}));
    Release({300, 600});
    EXPECT_FALSE(Press({420, 600}));
    Release({420, 600});
    EXPECT_EQ(clicks, 1);

    Object::Destroy(&button->gameObject());
    Runtime::RunFrames(1);
    EXPECT_FALSE(Press({300, 600}));
    Release({300, 600});
}

TEST_F(ButtonTest, ScaledAndRotatedButtonsAreHitOnTheirShape) {
    button->transform().SetLocalScale({0.5f, 0.5f, 1});  // 100 x 50 around the centre
    EXPECT_FALSE(Press({280, 640}));
    Release({280, 640});
    EXPECT_TRUE(Press({350, 640}));
    Release({350, 640});
    button->transform().SetLocalScale({1, 1, 1});
    button->transform().SetRotation(90);  // now 100 wide and 200 tall
    EXPECT_TRUE(Press({360, 730}));
    Release({360, 730});
    EXPECT_FALSE(Press({450, 640}));
    Release({450, 640});
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, AButtonScaledToNothingIsHitNowhere) {
    // As at the start of a pop-in: collapsed in one axis or both.
    for (Vector3 scale : {Vector3{0, 0, 1}, Vector3{1, 0, 1}, Vector3{0, 1, 1}}) {
        button->transform().SetLocalScale(scale);
        for (Vector2 at : {Vector2{360, 640}, Vector2{100, 100}, Vector2{700, 1200}}) {
            EXPECT_FALSE(Press(at));
            Release(at);
        }
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ADestroyedListenerOwnerIsSkipped) {
    Object* listener = Object::Create("listener");
    int ownedCalls = 0;
    button->onClick.AddListener(listener->Watch(), [&] { ++ownedCalls; });
    Press({300, 600});
    Release({300, 600});
    Object::Destroy(listener);
    Runtime::RunFrames(1);
    Press({300, 600});
    Release({300, 600});
    EXPECT_EQ(ownedCalls, 1);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, ButtonOnACameraCanvasIsHitThroughItsCamera) {
    Object* camObject = Object::Create("cam");
    camObject->transform().SetPosition({50, 50, -10});
    auto* cam = camObject->AddComponent<Camera>();
    cam->SetOrthographicSize(3);
    canvas->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    EXPECT_TRUE(Press({300, 600}));
    Release({300, 600});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Press({100, 100}));
    Release({100, 100});
}

TEST_F(ButtonTest, SpotlightBlocksEverythingButItsHole) {
    Image* other = ImageElement("other", {0, 0}, {100, 100}, {100, 100});  // x 50..150, y 50..150
    int otherClicks = 0;
    other->gameObject().AddComponent<Button>()->onClick.AddListener([&] { ++otherClicks; });
    Object* dim = Element("dim", {0, 0}, {0, 0}, {0, 0});
    dim->GetComponent<RectTransform>()->Stretch();
    auto* spot = dim->AddComponent<SpotlightOverlay>();
    // The canvas centre is the overlay's local origin; the hole sits over the main button.
    spot->SetHoleCenter({0, 0});
    spot->SetHoleSize({120, 120});

    EXPECT_TRUE(Press({360, 640}));  // in the hole: the button below gets it
    Release({360, 640});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Press({100, 100}));  // dimmed: taken, nobody clicked
    Release({100, 100});
    EXPECT_EQ(otherClicks, 0);
    EXPECT_FALSE(Press({360, 585}));  // in the hole, below the button: the game's press
    Release({360, 585});
}

}  // namespace
