// The pipe's stars and crown: which star lights at which filled slot, the newest glows
// and settles as the next one lights, the crown lights once.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/core/CoreTestSupport.h"
#include "ui/VictoryPipe.h"

namespace {

using hexpop::VictoryPipe;

// Builds a complete pipe under one root, with every picture and number on its own child object,
// because the tests judge what is shown by whether each object is active.
struct VictoryPipeTest : ::testing::Test {
    coretest::RuntimeReset reset;
    VictoryPipe* pipe = nullptr;

    void SetUp() override {
        engine::Object* root = engine::Object::Create("Pipe");
        pipe = root->AddComponent<VictoryPipe>();
        // Captures root by value, as the pointer is all it needs; each call makes a new child, so
        // equal names such as "Lit" still give separate objects.
        auto image = [root](const char* name) {
            return engine::Object::Create(name, &root->transform())->AddComponent<engine::Image>();
        };
        auto text = [root](const char* name) {
            return engine::Object::Create(name, &root->transform())->AddComponent<engine::Text>();
        };
        pipe->victoryPipeBar = image("Fill");
        for (size_t i = 0; i < 3; ++i) {
            pipe->starsUnactive[i] = image("Unlit");
            pipe->starsActive[i] = image("Lit");
            pipe->starsGlow[i] = image("Glow");
            pipe->numbersUnactive[i] = text("Number");
            pipe->numbersActive[i] = text("NumberLit");
        }
        pipe->crownUnactive = image("CrownUnlit");
        pipe->crownActive = image("CrownLit");
        // One frame passes between wiring up the parts and Prepare, which sets the starting look
        // the tests rely on.
        engine::Runtime::RunFrames(1);
        pipe->Prepare();
    }

    static bool Shown(const engine::Component* c) { return c->gameObject().activeSelf(); }
};

// One row of the table: the highest slot filled, how many stars are then lit, and the index of the
// glowing star, or -1 for none.
struct FillCase {
    int filledSlots;
    int litStars;
    int glowing;
};

struct VictoryPipeFill : VictoryPipeTest, ::testing::WithParamInterface<FillCase> {};

TEST_P(VictoryPipeFill, LightsTheStarsEarnedByTheFilledSlots) {
    const FillCase c = GetParam();
    // Feeds every slot from 0 upwards in turn, as a filling bar would. For FillCase{3, 2, 1} the
    // calls are 0, 1, 2, 3: star 0 lights at 1, then star 1 lights at 3 and star 0 settles.
    for (int slot = 0; slot <= c.filledSlots; ++slot) pipe->UpdateStars(slot);
    EXPECT_EQ(pipe->LitStars(), c.litStars);
    EXPECT_EQ(pipe->GlowingStar(), c.glowing);
    for (int i = 0; i < 3; ++i) {
        const auto s = static_cast<size_t>(i);
        const bool earned = i < c.litStars;
        EXPECT_EQ(Shown(pipe->starsUnactive[s]), !earned) << "star " << i;
        EXPECT_EQ(Shown(pipe->numbersActive[s]), earned) << "star " << i;
        EXPECT_EQ(Shown(pipe->starsGlow[s]), i == c.glowing) << "star " << i;
        // Every earned star but the newest has settled as lit.
        EXPECT_EQ(Shown(pipe->starsActive[s]), earned && i != c.glowing) << "star " << i;
    }
}

// The rows sit on and around the slots that light a star, namely 1, 3 and 6; rows 2 and 5 show
// that nothing new lights in between. The slot number also names each case, so it must stay
// unique.
INSTANTIATE_TEST_SUITE_P(Slots, VictoryPipeFill,
                         ::testing::Values(FillCase{0, 0, -1}, FillCase{1, 1, 0}, FillCase{2, 1, 0}, FillCase{3, 2, 1},
                                           FillCase{5, 2, 1}, FillCase{6, 3, 2}),
                         [](const auto& info) { return std::to_string(info.param.filledSlots) + "Slots"; });

TEST_F(VictoryPipeTest, AStarIsLitOnlyOnceAlthoughItsSlotIsSeenAgain) {
    for (int frame = 0; frame < 5; ++frame) pipe->UpdateStars(1);
    EXPECT_EQ(pipe->LitStars(), 1);
    // Settling by hand stands for the case where no later star comes to end the glow: the glow
    // goes out and the plain lit picture takes over.
    pipe->SettleGlowingStar();
    EXPECT_EQ(pipe->GlowingStar(), -1);
    EXPECT_TRUE(Shown(pipe->starsActive[0]));
    EXPECT_FALSE(Shown(pipe->starsGlow[0]));
}

TEST_F(VictoryPipeTest, TheCrownFadesItsUnlitPictureThenAppearsOnce) {
    // The repeated call checks that a second request does not restart or double the effect.
    pipe->ActiveCrown(0.25f, 0.35f);
    pipe->ActiveCrown(0.25f, 0.35f);
    // CrownLit is already true while the lit picture is still hidden, so it tells that the crown
    // was triggered, not that it can be seen.
    EXPECT_TRUE(pipe->CrownLit());
    EXPECT_FALSE(Shown(pipe->crownActive));
    // The two times passed add up to 0.6 s, which 60 frames cover with room to spare.
    engine::Runtime::RunFrames(60);
    EXPECT_TRUE(Shown(pipe->crownActive));
    EXPECT_NEAR(pipe->crownActive->GetAlpha(), 1.0f, 1e-3f);
    EXPECT_NEAR(pipe->crownUnactive->GetAlpha(), 0.0f, 1e-3f);
}

}  // namespace
