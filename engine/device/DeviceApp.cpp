/*
 * Keeps the quit request and the fullscreen state in atomics, so one thread can ask and another
 * can act. A quit request stays set until it is cleared, while a fullscreen request sits in a
 * single slot that the taker empties.
 */
#include <atomic>

#include "engine/device/Device.h"

namespace engine {
namespace {
std::atomic<bool>& QuitFlag() {
    static std::atomic<bool> flag{false};
    return flag;
}
}  // namespace

void Device::Quit() { QuitFlag().store(true, std::memory_order_release); }

bool Device::QuitRequested() { return QuitFlag().load(std::memory_order_acquire); }

void Device::ClearQuitRequest() { QuitFlag().store(false, std::memory_order_release); }

std::string Device::AppVersion() { return HEXPOP_VERSION; }

namespace {
// -1: no request; 0 or 1: the state asked for.
std::atomic<int> g_fullscreenRequest{-1};
std::atomic<bool> g_fullscreen{false};
}  // namespace

void Device::SetFullscreen(bool on) {
    g_fullscreenRequest.store(on ? 1 : 0, std::memory_order_release);
    g_fullscreen.store(on, std::memory_order_release);
}

bool Device::Fullscreen() { return g_fullscreen.load(std::memory_order_acquire); }

bool Device::TakeFullscreenRequest(bool& on) {
    // The exchange reads and empties the slot in one step, so a request is handed out once. Of two
    // requests made before a take, the later one wins.
    int request = g_fullscreenRequest.exchange(-1, std::memory_order_acq_rel);
    if (request < 0) return false;
    on = request == 1;
    return true;
}

void Device::PublishFullscreen(bool on) { g_fullscreen.store(on, std::memory_order_release); }

}  // namespace engine
