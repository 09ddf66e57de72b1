#pragma once
#include <gtest/gtest.h>

#include "engine/core/AlphaTarget.h"
#include "engine/core/Component.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace tweentest {

// Runs n headless frames of 1/60 s.
inline void Frames(int n) { engine::Runtime::RunFrames(n); }

// An empty runtime with the tween manager hooked in and no tween left over.
struct TweenTest : ::testing::Test {
    coretest::RuntimeReset reset;
    TweenTest() {
        engine::TweenManager::Install();
        engine::TweenManager::Clear();
    }
    ~TweenTest() override { engine::TweenManager::Clear(); }

    static engine::Object* Make(const char* name = "mover") { return engine::Object::Create(name); }
};

// Something that fades, as sprites and texts will.
class Faded : public engine::Component, public engine::AlphaTarget {
public:
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
    float alpha = 1;
};

}  // namespace tweentest
