/*
 * Keeps the single list of tweens and advances it from a frame hook. Update and KillTarget walk
 * the list by index while callbacks may append to it, and entries leave only through Compact, once
 * no walk is under way.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
std::vector<TweenPtr> g_tweens;
int g_hook = 0;
// A depth rather than a flag: when a callback inside Update calls KillTarget, the inner Compact
// must still leave the list alone.
int g_iterating = 0;
}  // namespace

void TweenManager::Install() {
    if (g_hook != 0) return;
    g_hook = Runtime::AddHook(Runtime::Phase::Tweens, [] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

void TweenManager::Register(const TweenPtr& tween) {
    Install();
    tween->birthFrame_ = Time::frameCount();
    g_tweens.push_back(tween);
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    const int frame = Time::frameCount();
    ++g_iterating;
    // Tweens made during the pass are pushed behind `count`; their first frame is the next one.
    const size_t count = g_tweens.size();
    for (size_t i = 0; i < count && i < g_tweens.size(); ++i) {
        Tween* tween = g_tweens[i].get();  // kept alive by the list: nothing is erased during the pass
        if (tween->nested_ || tween->killed_ || tween->birthFrame_ == frame) continue;
        tween->Advance(tween->ignoreTimeScale_ ? unscaledDeltaTime : deltaTime);
    }
    --g_iterating;
    Compact();
}

int TweenManager::KillTarget(const void* targetKey, bool complete) {
    // A tween with no target holds a null key, so a null argument would otherwise match all of
    // those.
    if (!targetKey) return 0;
    int killed = 0;
    ++g_iterating;
    // The size is read again on each turn, so tweens added by completion callbacks are visited
    // too.
    for (size_t i = 0; i < g_tweens.size(); ++i) {
        Tween* tween = g_tweens[i].get();
        if (tween->nested_ || tween->killed_ || tween->target_ != targetKey) continue;
        tween->Kill(complete);
        ++killed;
    }
    --g_iterating;
    Compact();
    return killed;
}

void TweenManager::Clear() {
    // During a walk this only marks; the entries go when the outermost walk compacts.
    for (auto& tween : g_tweens) tween->MarkKilled();
    Compact();
}

size_t TweenManager::Count() {
    return static_cast<size_t>(std::count_if(g_tweens.begin(), g_tweens.end(), [](const TweenPtr& t) {
        return !t->nested_ && t->IsActive();
    }));
}

void TweenManager::Compact() {
    if (g_iterating > 0) return;
    std::erase_if(g_tweens, [](const TweenPtr& t) { return t->killed_ || t->nested_ || t->owner_.expired(); });
}

}  // namespace engine
