#pragma once
#include <cstdint>

struct Mix_Chunk;

namespace engine {

class AudioClip;
class AudioSource;

// The sound device and its mixing channels. The device opens on the first sound played.
// Without one (headless runs, SDL_AUDIODRIVER=dummy, or a device that fails to open)
// every call still works and plays nothing: sources keep time by the frame clock
// (unscaled), so isPlaying and clip lengths behave exactly as with sound.
class AudioSystem {
public:
    // One sound on one mixing channel; `id` tells whether the channel still carries it.
    struct Voice {
        int channel = -1;
        uint64_t id = 0;
        explicit operator bool() const { return channel >= 0; }
    };

    // Hooks the per-frame upkeep (ending finished sounds, restarting loops) into the
    // frame loop; calling it again does nothing. Playing a sound installs it too.
    static void Install();
    // Headless runs forbid the device; closing it when it is open.
    static void SetDeviceAllowed(bool allowed);
    static bool deviceAllowed();
    // Opens the device if allowed and not tried in vain before; true when there is one.
    static bool EnsureDevice();
    static bool hasDevice();
    // Closes the device (clips keep their data and rebuild their sound when it reopens).
    static void Shutdown();

    // Seconds on the clock sources play by.
    static double Now();

    // Device side only; a no-op (an empty voice) without a device.
    static Voice Play(Mix_Chunk* chunk, bool loop, float volume);
    static void SetVolume(Voice voice, float volume);
    static void Stop(Voice voice);
    static void Pause(Voice voice);
    static void Resume(Voice voice);
    // Holds every sound where it is (the window went to the background) or lets them go on.
    static void SuspendAll(bool suspended);
    static bool IsSounding(Voice voice);
    static int channelCount();

    // Sources with sounds in flight, tended every frame.
    static void Track(AudioSource& source);
    static void Untrack(AudioSource& source);
    static void Update();

    // Clips that hold device data, so that closing the device can free it.
    static void RegisterClip(AudioClip& clip);
    static void UnregisterClip(AudioClip& clip);
};

}  // namespace engine
