/*
 * Checks three small menu parts on their own, without a scene. The safe-area layout is a plain
 * calculation fed from a table, the repeating fade is stepped by frames and sampled by its alpha,
 * and the level number parser is given typed texts. The fade's object is built inactive, so its
 * settings are in place and its timeline starts only when a test enables it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/core/CoreTestSupport.h"
#include "tests/foundation/FoundationTestSupport.h"
#include "ui/SafeAreaCanvas.h"
#include "ui/UILightRepeat.h"
#include "ui/UITestLevel.h"

namespace {

using hexpop::SafeAreaCanvas;

TEST(SafeAreaCanvas, InsetsFollowTheSafeAreaAndTallScreensWithoutOneGetANotch) {
    struct Row {
        const char* name;
        engine::Rect safe;
        engine::Vector2 screen;
        float bottom, top;
        bool notch;
    };
    const float h = 1280;  // the canvas rectangle's height
    // Offsets are screen pixels scaled to the canvas, the top one counted from the upper edge: 60
    // / 2340 * 1280 is about 32.8 at the bottom, and the same but negative at the top. The third
    // row reports no inset, yet its ratio of 2.17 takes 70 pixels off the top, about -38.3; at
    // 2.05 nothing is taken.
    const Row rows[] = {
        {"a plain phone", {0, 0, 1080, 1920}, {1080, 1920}, 0, 0, false},
        {"a tall phone with its notch reported", {0, 60, 1080, 2220}, {1080, 2340}, 60 / 2340.f * h,
         2280 / 2340.f * h - h, true},
        {"a tall phone reporting the whole screen", {0, 0, 1080, 2340}, {1080, 2340}, 0, 2270 / 2340.f * h - h, true},
        {"a screen just below the notch ratio", {0, 0, 1000, 2050}, {1000, 2050}, 0, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const SafeAreaCanvas::Layout l = SafeAreaCanvas::Compute(r.safe, r.screen, h);
        EXPECT_NEAR(l.bottomOffset, r.bottom, 1e-3);
        EXPECT_NEAR(l.topOffset, r.top, 1e-3);
        EXPECT_EQ(l.isNotchScreen, r.notch);
        EXPECT_NEAR(l.notchHeight, std::fabs(r.top / 100) * (1.7f / (r.screen.y / r.screen.x)), 1e-4);
    }
    EXPECT_EQ(SafeAreaCanvas::Compute({}, {0, 0}, h).topOffset, 0);  // no screen yet: no inset
}

struct UILightRepeatTest : ::testing::Test {
    coretest::RuntimeReset reset;
    engine::Image* image = nullptr;
    hexpop::UILightRepeat* glint = nullptr;

    void SetUp() override {
        engine::Object* o = engine::Object::Create("Glint");
        o->SetActive(false);
        image = o->AddComponent<engine::Image>();
        glint = o->AddComponent<hexpop::UILightRepeat>();
        glint->image = image;
        glint->duration = 0.5f;
        glint->delayStart = 0.25f;
        glint->waitDelay = 1.0f;
        glint->fromAlpha = 1;
        glint->toAlpha = 0;
    }
    // Rounds to the nearest frame at 60 per second. A difference such as 1.6f - 1.0f can come out
    // just under its exact value, and plain truncation would then lose a frame.
    static void Run(float seconds) { engine::Runtime::RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
};

TEST_F(UILightRepeatTest, FadesThereRestsAfterEveryOtherFadeAndComesBack) {
    glint->gameObject().SetActive(true);
    image->SetAlpha(1);
    // Seconds since enabling -> alpha: 0.25 s start delay, 0.5 s down, 1 s rest, 0.5 s up,
    // and straight down again with no rest after the second fade.
    struct Sample {
        float at, alpha;
    };
    float now = 0;
    // The fades run from 0.25 to 0.75 s, from 1.75 to 2.25 s and from 2.25 to 2.75 s. With a rest
    // after the second fade, the last sample would read 1 instead of 0.5.
    for (const Sample s : {Sample{0.2f, 1}, Sample{0.5f, 0.5f}, Sample{1.0f, 0}, Sample{1.6f, 0}, Sample{2.0f, 0.5f},
                           Sample{2.5f, 0.5f}}) {
        Run(s.at - now);
        now = s.at;
        EXPECT_NEAR(image->GetAlpha(), s.alpha, 0.1) << "at " << s.at << " s";
    }
}

TEST_F(UILightRepeatTest, DisablingStopsIt) {
    glint->gameObject().SetActive(true);
    // Half a second is the middle of the first fade, so a fade that went on would change the
    // alpha.
    Run(0.5f);
    glint->gameObject().SetActive(false);
    const float held = image->GetAlpha();
    Run(1.0f);
    EXPECT_EQ(image->GetAlpha(), held);
}

TEST(UITestLevel, OnlyTheNumberOfAShippedLevelIsTaken) {
    foundationtest::FreshGame fresh;
    struct Row {
        std::string typed;
        bool taken;
    };
    // Outer spaces are accepted, trailing letters are not. 3299 is a proper number and still
    // refused, and 99999999999 does not fit a 32-bit int, so it must be turned down rather than
    // wrap round.
    for (const Row& r : {Row{"1", true}, Row{" 7 ", true}, Row{"", false}, Row{"abc", false}, Row{"3x", false},
                         Row{"0", false}, Row{"-2", false}, Row{"3299", false}, Row{"99999999999", false}}) {
        std::string why;
        const auto level = hexpop::UITestLevel::ParseLevel(r.typed, why);
        EXPECT_EQ(level.has_value(), r.taken) << "'" << r.typed << "'";
        if (!r.taken) {
            EXPECT_FALSE(why.empty()) << r.typed;
        }
    }
}

}  // namespace
