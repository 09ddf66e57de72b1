/*
 * Advances the game one frame at a time in a fixed order: input, fixed steps, Update, routines,
 * tweens, LateUpdate, rendering, then clean-up and scene loads. Other systems join in through
 * hooks registered per phase. Scaled time left over from the fixed steps is carried to the next
 * frame.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
struct HookEntry {
    int id;
    Runtime::Hook hook;
    bool removed = false;
};
// Entries live behind pointers so a hook may add or remove hooks while it runs;
// removed ones are freed once no phase is running.
std::array<std::vector<std::unique_ptr<HookEntry>>, static_cast<size_t>(Runtime::Phase::Count)> g_hooks;
// Ids are unique across phases, which lets RemoveHook work without knowing the phase.
int g_nextHook = 1;
int g_runningHooks = 0;
double g_fixedAccumulator = 0;

// The counter is a depth, so a phase run from inside a hook does not free entries the outer loop
// still uses.
void CompactHooks() {
    if (g_runningHooks > 0) return;
    for (auto& list : g_hooks) {
        list.erase(std::remove_if(list.begin(), list.end(), [](const auto& e) { return e->removed; }), list.end());
    }
}

void RunHooks(Runtime::Phase phase) {
    auto& list = g_hooks[static_cast<size_t>(phase)];
    const size_t count = list.size();  // hooks added meanwhile run from the next frame
    ++g_runningHooks;
    for (size_t i = 0; i < count; ++i) {
        HookEntry* entry = list[i].get();
        // Checked at call time, so a hook removed by an earlier one in this pass is skipped.
        if (!entry->removed) entry->hook();
    }
    --g_runningHooks;
    CompactHooks();
}

void ForEachScene(void (Scene::*step)()) {
    SceneManager::ForEachRunningScene([step](Scene& scene) { (scene.*step)(); });
}
}  // namespace

int Runtime::AddHook(Phase phase, Hook hook) {
    int id = g_nextHook++;
    g_hooks[static_cast<size_t>(phase)].push_back(std::make_unique<HookEntry>(HookEntry{id, std::move(hook)}));
    return id;
}

void Runtime::RemoveHook(int id) {
    for (auto& list : g_hooks) {
        for (auto& entry : list) {
            if (entry->id == id) entry->removed = true;
        }
    }
    CompactHooks();
}

void Runtime::Frame(double unscaledDelta) {
    // Negative time becomes zero, and the cap limits how many fixed steps one slow frame can
    // cause.
    unscaledDelta = std::clamp(unscaledDelta, 0.0, kMaxFrame);
    SceneManager::SetInFrame(true);
    Time::BeginFrame(unscaledDelta);

    RunHooks(Phase::BeforeInput);
    RunHooks(Phase::Input);

    g_fixedAccumulator += unscaledDelta * Time::timeScale();
    const double fixed = Time::fixedDeltaTime();
    // With a step of 0.02 and 0.05 accumulated, two steps run and 0.01 remains. The small
    // tolerance accepts a sum that rounding left just short of a step; at time scale 0 nothing
    // accumulates.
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
    // Routines resume after Update and before LateUpdate, so each sees the results of the stage
    // before it.
    RoutineScheduler::ResumeFrame();
    RunHooks(Phase::Tweens);
    ForEachScene(&Scene::RunLateUpdate);
    RunHooks(Phase::Render);
    RoutineScheduler::ResumeEndOfFrame();
    RunHooks(Phase::EndOfFrame);
    // Objects are freed after the last hooks, so pointers to those destroyed earlier in the frame
    // hold until here; loads follow once they are gone.
    ForEachScene(&Scene::FlushDestroyed);
    SceneManager::ProcessLoads();
    SceneManager::SetInFrame(false);
}

void Runtime::RunFrames(int n) {
    for (int i = 0; i < n; ++i) Frame(kHeadlessFrame);
}

// Hooks stay registered; only scenes, routines, time and the fixed-step remainder are reset.
void Runtime::Reset() {
    SceneManager::UnloadAll();
    RoutineScheduler::Clear();
    Time::Reset();
    g_fixedAccumulator = 0;
}

}  // namespace engine
