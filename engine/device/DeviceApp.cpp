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

}  // namespace engine
