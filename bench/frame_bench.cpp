// One whole headless frame of a scene of 2,000 objects, 1,000 of them with a
// component doing trivial work; the target is at most 0.5 ms on one core.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace {

constexpr int kObjects = 2000;
constexpr int kComponents = 1000;

long g_updates = 0;

class Drifter : public engine::Component {
public:
    void Update() override {
        ++g_updates;
        engine::Vector3 p = transform().localPosition();
        p.x += 0.001f;
        transform().SetLocalPosition(p);
    }
};

void BM_Frame(benchmark::State& state) {
    engine::Runtime::Reset();
    engine::SceneManager::Register("Bench", [](engine::Scene&) {
        for (int i = 0; i < kObjects; ++i) {
            engine::Object* o = engine::Object::Create("object");
            if (i % (kObjects / kComponents) == 0) o->AddComponent<Drifter>();
        }
    });
    engine::SceneManager::LoadScene("Bench");
    engine::Runtime::RunFrames(2);  // Starts out of the way
    g_updates = 0;
    for (auto _ : state) engine::Runtime::Frame(engine::Runtime::kHeadlessFrame);
    state.counters["updates/frame"] = static_cast<double>(g_updates) / static_cast<double>(state.iterations());
    state.counters["objects"] = static_cast<double>(engine::SceneManager::ActiveScene()->objectCount());
    engine::Runtime::Reset();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
