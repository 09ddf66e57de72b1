/*
 * Application events go to callbacks held in one static list, and each callback stays registered
 * for as long as its Subscription object lives. The tests raise focus and quit events and check
 * the calling order, the handing over of a subscription by move, and changes made to the list
 * during a call.
 */
#include "engine/device/AppEvents.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {
using engine::AppEvents;

TEST(AppEvents, SubscribersAreCalledInOrderUntilTheirSubscriptionEnds) {
    std::vector<std::string> calls;
    auto first = AppEvents::OnFocus([&](bool f) { calls.push_back(std::string("first:") + (f ? "1" : "0")); });
    // Held in an optional so that the test can destroy this subscription midway, which alone must
    // end the calls.
    std::optional<AppEvents::Subscription> second =
        AppEvents::OnFocus([&](bool f) { calls.push_back(std::string("second:") + (f ? "1" : "0")); });
    auto quit = AppEvents::OnQuit([&] { calls.push_back("quit"); });

    AppEvents::RaiseFocus(false);
    EXPECT_FALSE(AppEvents::HasFocus());
    second.reset();
    AppEvents::RaiseFocus(true);
    EXPECT_TRUE(AppEvents::HasFocus());
    AppEvents::RaiseQuit();
    quit.Reset();
    AppEvents::RaiseQuit();

    EXPECT_EQ(calls, (std::vector<std::string>{"first:0", "second:0", "first:1", "quit"}));
}

TEST(AppEvents, MovedSubscriptionKeepsTheCallback) {
    int calls = 0;
    AppEvents::Subscription kept;
    {
        auto temporary = AppEvents::OnQuit([&] { ++calls; });
        kept = std::move(temporary);
        // A move leaves the source empty, so its destruction at the end of this block must not
        // unregister the callback.
        EXPECT_FALSE(temporary.Active());
    }
    EXPECT_TRUE(kept.Active());
    AppEvents::RaiseQuit();
    EXPECT_EQ(calls, 1);
    // Overwriting a live subscription ends the registration it held.
    kept = AppEvents::Subscription{};
    AppEvents::RaiseQuit();
    EXPECT_EQ(calls, 1);
}

TEST(AppEvents, SubscribersMayChangeTheListWhileBeingCalled) {
    std::vector<std::string> calls;
    std::optional<AppEvents::Subscription> victim;
    std::optional<AppEvents::Subscription> self;
    std::vector<AppEvents::Subscription> added;

    // "self" removes itself and the one after it, and adds a new one.
    self = AppEvents::OnQuit([&] {
        calls.push_back("self");
        // This drops the registration of the callback now running. The lines after it still use
        // its captures, so the raise must keep the callable alive until it returns.
        self.reset();
        victim.reset();
        // The returned subscription has to be stored; discarded, it would end at once and "added"
        // would never be called.
        added.push_back(AppEvents::OnQuit([&] { calls.push_back("added"); }));
    });
    victim = AppEvents::OnQuit([&] { calls.push_back("victim"); });

    AppEvents::RaiseQuit();
    // The victim was removed before its turn and is skipped, while the new subscriber waits for
    // the next raise.
    EXPECT_EQ(calls, (std::vector<std::string>{"self"}));
    AppEvents::RaiseQuit();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "added"}));
}

}  // namespace
