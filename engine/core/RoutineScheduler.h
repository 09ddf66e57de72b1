#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"

namespace engine {

// One started routine: its owner, its outermost coroutine and the innermost one
// that is waiting right now.
struct RoutineTask {
    RoutineHandle id = 0;
    Component* owner = nullptr;
    LifeWatch ownerAlive;
    Routine::Handle root;
    Routine::Handle leaf;
    bool running = false;
    bool cancelled = false;
    bool finished = false;
};

// Resumes every waiting routine once per frame (and at the end of the frame for
// WaitEndOfFrame). Stopping a routine destroys its coroutine frames.
class RoutineScheduler {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void Stop(RoutineHandle handle);
    static void StopAll(const Component& owner);
    static void ResumeFrame();
    static void ResumeEndOfFrame();
    static size_t Count();
    static void Clear();

private:
    static void Resume(RoutineTask& task);
    static bool Ready(const RoutineTask& task, bool endOfFrame);
    static void Compact();
    static void ResumePass(bool endOfFrame);
};

}  // namespace engine
