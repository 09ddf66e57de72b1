/*
 * Checks the frame schedule, the actual waiting and the recognition of software OpenGL renderers.
 * NextDue is tested with made-up times, so its cases need no sleeping, while Wait is timed against
 * the real clock. The renderer names are plain strings, so no window or GPU is needed.
 */
#include <gtest/gtest.h>

#include "engine/backend/FramePacer.h"
#include "engine/backend/sdl/WindowRendererChoice.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

using Clock = FramePacer::Clock;

TEST(FramePacerTest, FramesAreDueOnePeriodApartAndALateFrameMovesTheSchedule) {
    const Clock::time_point t0{};
    struct Case {
        const char* what;
        Clock::duration now;  // after t0, when the frame due at t0 ended
        int fps;
        Clock::duration expectedDue;
    };
    // At 60 fps the next frame is due at 16.67 ms. Ending at 20 ms keeps that time, though it has
    // passed; ending at 50 ms restarts from now, as catching up would bunch several frames
    // together.
    const Case cases[] = {
        {"on time at 60: one period on", 5ms, 60, Clock::duration(16666666ns)},
        {"on time at 30", 5ms, 30, Clock::duration(33333333ns)},
        {"a little late: still the schedule, no sleep", 20ms, 60, Clock::duration(16666666ns)},
        {"more than a frame late: due now, no burst", 50ms, 60, 50ms},
        {"no limit", 5ms, 0, 5ms},
    };
    for (const Case& c : cases) {
        auto due = FramePacer::NextDue(t0, t0 + c.now, c.fps) - t0;
        EXPECT_NEAR(std::chrono::duration<double>(due).count(), std::chrono::duration<double>(c.expectedDue).count(),
                    2e-6)
            << c.what;
    }
}

TEST(FramePacerTest, WaitHoldsTheTargetRate) {
    FramePacer pacer;
    auto start = Clock::now();
    for (int i = 0; i < 6; ++i) pacer.Wait(100);
    // Six frames at 100 fps: at least 60 ms (the first waits a full period too).
    EXPECT_GE(Clock::now() - start, 59ms);
}

TEST(WindowRendererChoiceTest, OpenGlOnTheCpuIsToldFromAGpu) {
    EXPECT_TRUE(IsSoftwareOpenGl("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(IsSoftwareOpenGl("softpipe"));
    EXPECT_TRUE(IsSoftwareOpenGl("Software Rasterizer"));
    EXPECT_FALSE(IsSoftwareOpenGl("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
    EXPECT_FALSE(IsSoftwareOpenGl("NVIDIA GeForce RTX 3060/PCIe/SSE2"));
}

}  // namespace
