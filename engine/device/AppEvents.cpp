/*
 * Keeps a process-wide list of focus and quit callbacks and calls them when those events are
 * raised. Subscribing adds an entry and returns a Subscription holding its id; destroying or
 * resetting that object removes the entry. Each entry serves one event, so its other callback
 * stays empty and is skipped.
 */
#include "engine/device/AppEvents.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
namespace {
struct Entry {
    uint64_t id = 0;
    AppEvents::FocusCallback focus;
    AppEvents::QuitCallback quit;
    bool alive = true;
};

struct Registry {
    // Ids start at 1 because 0 marks an empty Subscription.
    uint64_t nextId = 1;
    bool hasFocus = true;
    std::vector<std::shared_ptr<Entry>> entries;
};

// Never destroyed: a subscription held by a static may end after everything else.
Registry& TheRegistry() {
    static Registry* registry = new Registry();
    return *registry;
}

uint64_t Add(std::shared_ptr<Entry> entry) {
    Registry& r = TheRegistry();
    entry->id = r.nextId++;
    r.entries.push_back(std::move(entry));
    return r.entries.back()->id;
}

void Remove(uint64_t id) {
    auto& entries = TheRegistry().entries;
    auto it = std::find_if(entries.begin(), entries.end(), [id](const auto& e) { return e->id == id; });
    if (it == entries.end()) return;
    (*it)->alive = false;
    entries.erase(it);
}

// Walks a snapshot, so callbacks may subscribe or unsubscribe freely.
template <typename Call>
void Raise(Call&& call) {
    // Shared pointers keep a removed entry's callback alive while it runs, and callbacks added
    // meanwhile wait for the next event.
    std::vector<std::shared_ptr<Entry>> snapshot = TheRegistry().entries;
    for (const auto& entry : snapshot) {
        // An entry removed earlier in this pass is still in the snapshot, so the flag is what
        // stops it.
        if (entry->alive) call(*entry);
    }
}
}  // namespace

AppEvents::Subscription::~Subscription() { Reset(); }

AppEvents::Subscription::Subscription(Subscription&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

AppEvents::Subscription& AppEvents::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Ends the current subscription first, or its entry would stay registered with no owner.
        Reset();
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void AppEvents::Subscription::Reset() {
    if (id_ != 0) Remove(std::exchange(id_, 0));
}

AppEvents::Subscription AppEvents::OnFocus(FocusCallback callback) {
    auto entry = std::make_shared<Entry>();
    entry->focus = std::move(callback);
    return Subscription(Add(std::move(entry)));
}

AppEvents::Subscription AppEvents::OnQuit(QuitCallback callback) {
    auto entry = std::make_shared<Entry>();
    entry->quit = std::move(callback);
    return Subscription(Add(std::move(entry)));
}

void AppEvents::RaiseFocus(bool hasFocus) {
    // Stored first, so HasFocus already agrees inside callbacks.
    TheRegistry().hasFocus = hasFocus;
    Raise([hasFocus](Entry& e) {
        if (e.focus) e.focus(hasFocus);
    });
}

void AppEvents::RaiseQuit() {
    Raise([](Entry& e) {
        if (e.quit) e.quit();
    });
}

bool AppEvents::HasFocus() { return TheRegistry().hasFocus; }

}  // namespace engine
