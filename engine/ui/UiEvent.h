#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Lifetime.h"

namespace engine {

// Callbacks an interface element raises (a click, an edit). A listener added with an owner's
// Watch() is skipped once that owner is gone, so no call reaches a destroyed object.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    // Copies (templates being cloned) start without listeners: those belong to the original.
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    void AddListener(Listener listener) { listeners_.push_back({std::move(listener), {}, false}); }
    void AddListener(LifeWatch owner, Listener listener) {
        listeners_.push_back({std::move(listener), std::move(owner), true});
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) {
        auto snapshot = listeners_;  // a listener may add or remove listeners
        for (auto& entry : snapshot) {
            if (entry.watched && entry.owner.expired()) continue;
            entry.listener(args...);
        }
    }

private:
    struct Entry {
        Listener listener;
        LifeWatch owner;
        bool watched;
    };
    std::vector<Entry> listeners_;
};

}  // namespace engine
