/*
 * Owns the started routines and resumes those whose wait is over. Start runs a routine to its
 * first wait; after that, the frame pass and the end-of-frame pass test each leaf with Ready and
 * continue it through Resume. Frames are destroyed only while their coroutine is suspended, and
 * finished tasks leave the list only between passes. The shared state has no lock, so calls must
 * not overlap across threads.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {
namespace {
// Promises and running passes keep raw task pointers, so tasks live behind unique_ptr and stay put
// when the vector grows.
std::vector<std::unique_ptr<RoutineTask>> g_tasks;
// Ids begin at 1 because Start returns 0 for an invalid routine.
RoutineHandle g_nextId = 1;
int g_iterating = 0;
// Floating sums of 1/60 s land a hair short of round figures; this keeps
// "wait 0.1 s" at six frames.
constexpr double kTimeEpsilon = 1e-6;

// Destroying the root also destroys the Routine objects held in its frame, and with them the
// nested frames, so the leaf is only cleared.
void DestroyFrames(RoutineTask& task) {
    if (task.root) task.root.destroy();
    task.root = {};
    task.leaf = {};
    task.finished = true;
}
}  // namespace

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.valid()) return 0;
    auto task = std::make_unique<RoutineTask>();
    task->id = g_nextId++;
    task->owner = &owner;
    task->ownerAlive = owner.Watch();
    task->root = routine.Release();
    // This must be set before the first resume, since waits and nested routines find their task
    // through the promise.
    task->root.promise().task = task.get();
    task->leaf = task->root;
    RoutineTask* raw = task.get();
    g_tasks.push_back(std::move(task));
    Resume(*raw);  // runs up to its first wait, as a direct call would
    return raw->id;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    task.running = true;
    // The leaf can change during the resume, so the handle is copied first.
    Routine::Handle leaf = task.leaf;
    leaf.promise().wait = {};
    leaf.resume();
    task.running = false;
    // A routine that stopped itself was only flagged; now that it is suspended, its frames can go.
    if (task.cancelled || (task.root && task.root.done())) DestroyFrames(task);
}

// A running coroutine cannot be destroyed from inside, so it is only flagged and Resume cleans up.
// Unknown or finished handles do nothing.
void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& task : g_tasks) {
        if (task->id != handle || task->finished) continue;
        task->cancelled = true;
        if (!task->running) DestroyFrames(*task);
        return;
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& task : g_tasks) {
        if (task->owner != &owner || task->finished) continue;
        task->cancelled = true;
        if (!task->running) DestroyFrames(*task);
    }
}

bool RoutineScheduler::Ready(const RoutineTask& task, bool endOfFrame) {
    if (task.finished || task.cancelled || task.running || !task.leaf) return false;
    const RoutineWait& wait = task.leaf.promise().wait;
    // Tested before the frame count, so this wait can end in the frame it began.
    if (wait.kind == RoutineWait::Kind::EndOfFrame) return endOfFrame;
    if (endOfFrame || Time::frameCount() <= wait.afterFrame) return false;
    switch (wait.kind) {
        case RoutineWait::Kind::Seconds: return Time::time() + kTimeEpsilon >= wait.until;
        case RoutineWait::Kind::RealSeconds: return Time::unscaledTime() + kTimeEpsilon >= wait.until;
        // An empty predicate counts as satisfied, so it cannot block a routine forever.
        case RoutineWait::Kind::While: return !wait.predicate || !wait.predicate();
        case RoutineWait::Kind::Until: return !wait.predicate || wait.predicate();
        default: return true;
    }
}

void RoutineScheduler::ResumePass(bool endOfFrame) {
    ++g_iterating;
    // Indexing instead of iterators survives a Start that grows the vector.
    size_t count = g_tasks.size();  // routines started during the pass wait for the next one
    for (size_t i = 0; i < count; ++i) {
        RoutineTask* task = g_tasks[i].get();
        // A routine whose owner is gone is dropped without being resumed, as its code may use the
        // owner.
        if (task->ownerAlive.expired()) {
            if (!task->running) DestroyFrames(*task);
            continue;
        }
        if (Ready(*task, endOfFrame)) Resume(*task);
    }
    --g_iterating;
}

void RoutineScheduler::ResumeFrame() {
    ResumePass(false);
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumePass(true);
    Compact();
}

void RoutineScheduler::Compact() {
    // Erasing during a pass would shift the indices that ResumePass is using.
    if (g_iterating > 0) return;
    g_tasks.erase(std::remove_if(g_tasks.begin(), g_tasks.end(),
                                 [](const std::unique_ptr<RoutineTask>& t) { return t->finished && !t->running; }),
                  g_tasks.end());
}

size_t RoutineScheduler::Count() {
    return static_cast<size_t>(std::count_if(g_tasks.begin(), g_tasks.end(),
                                             [](const auto& t) { return !t->finished && !t->cancelled; }));
}

// Called from within a routine, this leaves that one task flagged, and Resume destroys it when it
// suspends.
void RoutineScheduler::Clear() {
    for (auto& task : g_tasks) {
        task->cancelled = true;
        if (!task->running) DestroyFrames(*task);
    }
    Compact();
}

}  // namespace engine
