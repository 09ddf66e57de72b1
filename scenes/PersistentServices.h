#pragma once

namespace hexpop {

// The components that live for the whole run, made by the first scene that needs them:
// the lives timer and the one-time conversion of older profiles. They sit in the
// persistent scene; a second call finds them there and makes nothing.
class PersistentServices {
public:
    PersistentServices() = delete;
    static void Ensure();
    // The sound player, made straight in the persistent scene. A scene builder calls this
    // rather than SoundManager::EnsureInstance, whose copy would move scenes while its
    // scene is waking up.
    static void EnsureSoundManager();
};

}  // namespace hexpop
