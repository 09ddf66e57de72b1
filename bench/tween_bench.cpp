// 10,000 live tweens advanced in one frame; the target is at most 1 ms on one core.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tweens;

constexpr int kTweens = 10000;

// A mix like a busy turn's: moves, scales, fades of values, on objects of their own.
void BM_TweenFrame(benchmark::State& state) {
    engine::Runtime::Reset();
    engine::TweenManager::Clear();
    std::vector<engine::Object*> objects;
    objects.reserve(kTweens);
    std::vector<float> values(kTweens / 4);
    for (int i = 0; i < kTweens; ++i) {
        engine::Object* o = engine::Object::Create("tweened");
        objects.push_back(o);
        engine::Transform& t = o->transform();
        switch (i % 4) {
            case 0: Tweens::LocalMove(t, {5, 3, 0}, 1.5f)->SetLoops(-1, LoopType::Yoyo); break;
            case 1: Tweens::Scale(t, 1.25f, 0.125f)->SetLoops(-1, LoopType::Yoyo)->SetEase(Ease::OutQuart); break;
            case 2: Tweens::Move(t, {1, 9, 0}, 0.75f)->SetLoops(-1)->SetEase(Ease::OutBack); break;
            default: {
                float* v = &values[static_cast<size_t>(i / 4)];
                Tweens::Value(*o, 0.0f, 1.0f, 0.35f, [v](float x) { *v = x; })->SetLoops(-1, LoopType::Yoyo);
            }
        }
    }
    const float dt = static_cast<float>(engine::Runtime::kHeadlessFrame);
    engine::Time::BeginFrame(dt);  // tweens start the frame after they were made
    engine::TweenManager::Update(dt, dt);
    for (auto _ : state) {
        engine::Time::BeginFrame(dt);
        engine::TweenManager::Update(dt, dt);
    }
    state.counters["tweens"] = static_cast<double>(engine::TweenManager::Count());
    benchmark::DoNotOptimize(values.data());
    engine::TweenManager::Clear();
    engine::Runtime::Reset();
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
