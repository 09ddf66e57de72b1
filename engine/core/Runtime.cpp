#include "engine/core/Runtime.h"

#include <algorithm>
#include <array>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
struct HookEntry {
    int id;
    Runtime::Hook hook;
};
std::array<std::vector<HookEntry>, static_cast<size_t>(Runtime::Phase::Count)> g_hooks;
int g_nextHook = 1;
double g_fixedAccumulator = 0;

void RunHooks(Runtime::Phase phase) {
    auto snapshot = g_hooks[static_cast<size_t>(phase)];
    for (auto& entry : snapshot) entry.hook();
}

void ForEachScene(void (Scene::*step)()) {
    SceneManager::ForEachRunningScene([step](Scene& scene) { (scene.*step)(); });
}
}  // namespace

int Runtime::AddHook(Phase phase, Hook hook) {
    int id = g_nextHook++;
    g_hooks[static_cast<size_t>(phase)].push_back({id, std::move(hook)});
    return id;
}

void Runtime::RemoveHook(int id) {
    for (auto& list : g_hooks) {
        list.erase(std::remove_if(list.begin(), list.end(), [id](const HookEntry& e) { return e.id == id; }),
                   list.end());
    }
}

void Runtime::Frame(double unscaledDelta) {
    unscaledDelta = std::clamp(unscaledDelta, 0.0, kMaxFrame);
    SceneManager::SetInFrame(true);
    Time::BeginFrame(unscaledDelta);

    RunHooks(Phase::BeforeInput);
    RunHooks(Phase::Input);

    g_fixedAccumulator += unscaledDelta * Time::timeScale();
    const double fixed = Time::fixedDeltaTime();
    while (g_fixedAccumulator + 1e-9 >= fixed) {
        g_fixedAccumulator -= fixed;
        Time::AdvanceFixed();
        Time::SetInFixedStep(true);
        RunHooks(Phase::Physics);
        ForEachScene(&Scene::RunFixedUpdate);
        Time::SetInFixedStep(false);
    }

    ForEachScene(&Scene::RunPendingStarts);
    ForEachScene(&Scene::RunUpdate);
    RoutineScheduler::ResumeFrame();
    RunHooks(Phase::Tweens);
    ForEachScene(&Scene::RunLateUpdate);
    RunHooks(Phase::Render);
    RoutineScheduler::ResumeEndOfFrame();
    RunHooks(Phase::EndOfFrame);
    ForEachScene(&Scene::FlushDestroyed);
    SceneManager::ProcessLoads();
    SceneManager::SetInFrame(false);
}

void Runtime::RunFrames(int n) {
    for (int i = 0; i < n; ++i) Frame(kHeadlessFrame);
}

void Runtime::Reset() {
    SceneManager::UnloadAll();
    RoutineScheduler::Clear();
    Time::Reset();
    g_fixedAccumulator = 0;
}

}  // namespace engine
