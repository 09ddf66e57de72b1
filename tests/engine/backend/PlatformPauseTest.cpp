#include <gtest/gtest.h>

#include "engine/backend/Platform.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "tests/engine/core/CoreTestSupport.h"

using namespace engine;

namespace {

// A window stand-in that can be hidden: it counts frames drawn and waits for events.
class StandInWindow : public RenderBackend {
public:
    bool paused = false;
    int framesDrawn = 0;
    int waits = 0;

    const char* name() const override { return "stand-in"; }
    bool BeginFrame() override { return !paused; }
    void Clear(Color, const Rect&) override {}
    void DrawTriangles(const Texture*, const DrawVertex*, int, const int*, int, const Rect*) override {}
    void EndFrame() override { ++framesDrawn; }
    bool SaveScreenshot(const std::filesystem::path&) override { return false; }
    bool Paused() const override { return paused; }
    void WaitForEvents(int milliseconds) override {
        ++waits;
        lastWait = milliseconds;
        if (waits == showAfterWaits) paused = false;
    }
    double SecondsSinceInput() const override { return sinceInput; }
    int lastWait = 0;
    int showAfterWaits = -1;
    double sinceInput = 0;
};

struct PlatformPauseTest : ::testing::Test {
    coretest::RuntimeReset reset;
    StandInWindow* window = nullptr;
    std::unique_ptr<Platform> platform;

    PlatformPauseTest() {
        auto backend = std::make_unique<StandInWindow>();
        window = backend.get();
        platform = Platform::Adopt(BackendMode::Window, std::move(backend));
        Time::SetTargetFrameRate(0);  // no sleeping between the test's frames
    }
};

TEST_F(PlatformPauseTest, AHiddenWindowRunsNoFramesSleepsOnEventsAndItsClocksStandStill) {
    ASSERT_TRUE(platform);
    ASSERT_TRUE(platform->RunFrame());
    ASSERT_TRUE(platform->RunFrame());
    int frames = Time::frameCount();
    double time = Time::time();
    EXPECT_EQ(window->framesDrawn, 2);

    window->paused = true;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(platform->RunFrame());
    EXPECT_EQ(window->waits, 3);
    EXPECT_GT(window->lastWait, 0);
    EXPECT_EQ(Time::frameCount(), frames);
    EXPECT_EQ(Time::time(), time);
    EXPECT_EQ(window->framesDrawn, 2);

    // Back on screen: the first frame is one ordinary step, however long the pause was.
    window->paused = false;
    ASSERT_TRUE(platform->RunFrame());
    EXPECT_EQ(Time::frameCount(), frames + 1);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), static_cast<float>(Runtime::kHeadlessFrame));
    EXPECT_EQ(window->framesDrawn, 3);
}

TEST_F(PlatformPauseTest, ABudgetOfFramesCountsOnlyFramesThatRan) {
    ASSERT_TRUE(platform);
    window->paused = true;
    window->showAfterWaits = 2;  // shown again while the second wait sleeps
    EXPECT_EQ(platform->RunFrames(3, std::nullopt), 0);
    EXPECT_EQ(window->waits, 2);
    EXPECT_EQ(window->framesDrawn, 3);
}

// A stopped game nobody touches drops to a few frames a second, waiting on events so
// that the next touch wakes it at once; a running game or a recent touch keeps full rate.
TEST_F(PlatformPauseTest, AStoppedUntouchedGameRunsSlowFramesThatInputWakes) {
    ASSERT_TRUE(platform);
    struct Case {
        float timeScale;
        double sinceInput;
        bool idle;
    };
    for (const Case& c : {Case{0.0f, 5.0, true}, Case{0.0f, 0.5, false}, Case{1.0f, 60.0, false},
                          Case{0.5f, 60.0, false}}) {
        Time::SetTimeScale(c.timeScale);
        window->sinceInput = c.sinceInput;
        window->waits = 0;
        int drawn = window->framesDrawn;
        EXPECT_TRUE(platform->RunFrame());
        EXPECT_EQ(window->framesDrawn, drawn + 1) << "an idle frame is still a frame";
        EXPECT_EQ(window->waits, c.idle ? 1 : 0) << c.timeScale << " " << c.sinceInput;
        if (c.idle) {
            EXPECT_EQ(window->lastWait, 1000 / Platform::kIdleFrameRate);
        }
    }
    Time::SetTimeScale(1.0f);
}

}  // namespace
