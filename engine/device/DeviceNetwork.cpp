/*
 * Holds one reachability value that starts from the environment and can be replaced at run time.
 */
#include <atomic>
#include <cstdlib>
#include <string_view>

#include "engine/device/Device.h"

namespace engine {
namespace {
NetworkReachability FromEnvironment() {
    const char* offline = std::getenv("HEXPOP_OFFLINE");
    bool isOffline = offline && std::string_view(offline) != "" && std::string_view(offline) != "0";
    return isOffline ? NetworkReachability::NotReachable : NetworkReachability::ViaLocalArea;
}

// Read by service completions off the main thread as well.
std::atomic<NetworkReachability>& Current() {
    // The environment is read once, on the first call, so changing the variable later has no
    // effect.
    static std::atomic<NetworkReachability> value{FromEnvironment()};
    return value;
}
}  // namespace

NetworkReachability Device::Reachability() { return Current().load(std::memory_order_acquire); }

void Device::SetReachability(NetworkReachability value) { Current().store(value, std::memory_order_release); }

}  // namespace engine
