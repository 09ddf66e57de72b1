/*
 * Opens the mixer on demand, hands out its channels as voices and runs the per-frame upkeep of
 * sources. A voice pairs a channel with an id from a growing counter, and calls made with it act
 * only while the channel still carries that id, so an old voice cannot disturb a newer sound. Play
 * installs the frame hook, opens the device, picks a channel and records the id. Shutdown frees
 * the clips' chunks and closes the mixer; a later sound may open it again.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;
constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 256;

struct State {
    bool installed = false;
    bool allowed = true;
    bool open = false;
    bool failed = false;  // tried and found no device: stay silent until Shutdown
    std::vector<uint64_t> owner;  // per channel: id of the voice it carries
    std::vector<int> suspended;   // channels held while the window is in the background
    // Raised before use, so the first voice gets 1 and a 0 in `owner` means no voice.
    uint64_t nextId = 0;
    // Plain pointers, not ownership: a source takes itself out in its destructor, and a clip
    // leaves `clips` in ReleaseChunks.
    std::vector<AudioSource*> tracked;
    std::set<AudioClip*> clips;
};

State& S() {
    // Never destroyed: sources and clips may still call in while the program exits.
    static State* state = new State();
    return *state;
}

// Refuses an empty voice, a closed device and a channel that has passed to another sound. Ids are
// not reset by Shutdown, so a voice from before it does not match after a reopening either.
bool Owns(AudioSystem::Voice voice) {
    auto& s = S();
    return s.open && voice.channel >= 0 && static_cast<size_t>(voice.channel) < s.owner.size() &&
           s.owner[static_cast<size_t>(voice.channel)] == voice.id;
}

int ToMixVolume(float volume) {
    // The mixer's scale runs from 0 to 128, so 0.5 becomes 64.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

int FreeChannel() {
    auto& s = S();
    for (size_t i = 0; i < s.owner.size(); ++i) {
        // The mixer counts a paused channel as playing, so a paused sound keeps its place.
        if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
    }
    if (s.owner.size() >= static_cast<size_t>(kMostChannels)) return -1;
    int before = static_cast<int>(s.owner.size());
    // Doubles the channels up to the limit. Going from 32 to 64 returns 32, the first of the new
    // ones.
    int now = Mix_AllocateChannels(std::min(before * 2, kMostChannels));
    s.owner.resize(static_cast<size_t>(now), 0);
    return now > before ? before : -1;
}

void GiveUp(const std::string& why) {
    S().failed = true;
    Log::Warning("No audio device (" + why + "); sounds play silently");
}
}  // namespace

void AudioSystem::Install() {
    auto& s = S();
    if (s.installed) return;
    s.installed = true;
    Runtime::AddHook(Runtime::Phase::EndOfFrame, [] { Update(); });
}

void AudioSystem::SetDeviceAllowed(bool allowed) {
    S().allowed = allowed;
    // Shutdown also forgets an earlier failure, so allowing the device again lets the next sound
    // try afresh.
    if (!allowed) Shutdown();
}

bool AudioSystem::deviceAllowed() { return S().allowed; }

bool AudioSystem::EnsureDevice() {
    auto& s = S();
    if (s.open) return true;
    if (!s.allowed || s.failed) return false;
    // The dummy driver would open and discard the sound, so it is treated as no device.
    if (const char* driver = SDL_getenv("SDL_AUDIODRIVER"); driver && std::strcmp(driver, "dummy") == 0) {
        GiveUp("SDL_AUDIODRIVER=dummy");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        GiveUp(SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkSize) != 0) {
        GiveUp(Mix_GetError());
        // Undoes the SDL_InitSubSystem above, since SDL counts how often a subsystem was started.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Sized by what the mixer granted, so `owner` has one entry per real channel.
    s.owner.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
    s.open = true;
    return true;
}

bool AudioSystem::hasDevice() { return S().open; }

void AudioSystem::Shutdown() {
    auto& s = S();
    // Done even when nothing is open, so a failed attempt can be repeated after this call.
    s.failed = false;
    if (!s.open) return;
    Mix_HaltChannel(-1);
    // ReleaseChunks removes the clip from the set, so the loop needs its own copy.
    std::vector<AudioClip*> clips(s.clips.begin(), s.clips.end());
    for (AudioClip* clip : clips) clip->ReleaseChunks();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.owner.clear();
    s.open = false;
}

double AudioSystem::Now() { return Time::unscaledTime(); }

AudioSystem::Voice AudioSystem::Play(Mix_Chunk* chunk, bool loop, float volume) {
    Install();
    if (!chunk || !EnsureDevice()) return {};
    int channel = FreeChannel();
    if (channel < 0) {
        Log::Warning("All audio channels busy; a sound was dropped");
        return {};
    }
    // The volume goes first, so the sound never starts loud.
    Mix_Volume(channel, ToMixVolume(volume));
    // -1 repeats until the channel is halted; 0 plays once.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Warning(std::string("A sound could not start: ") + Mix_GetError());
        return {};
    }
    auto& s = S();
    // A fresh id for each sound: once it is stored, the channel's previous voice no longer matches
    // in Owns.
    uint64_t id = ++s.nextId;
    s.owner[static_cast<size_t>(channel)] = id;
    return {channel, id};
}

void AudioSystem::SetVolume(Voice voice, float volume) {
    if (Owns(voice)) Mix_Volume(voice.channel, ToMixVolume(volume));
}

void AudioSystem::Stop(Voice voice) {
    if (!Owns(voice)) return;
    Mix_HaltChannel(voice.channel);
    // Makes all copies of this voice stale at once, so later calls with them do nothing.
    S().owner[static_cast<size_t>(voice.channel)] = 0;
}

void AudioSystem::Pause(Voice voice) {
    if (Owns(voice)) Mix_Pause(voice.channel);
}

void AudioSystem::Resume(Voice voice) {
    if (Owns(voice)) Mix_Resume(voice.channel);
}

void AudioSystem::SuspendAll(bool suspended) {
    State& s = S();
    if (!s.open) return;
    if (suspended) {
        // Hold only what is sounding now, so a voice its owner paused stays paused after.
        s.suspended.clear();
        for (size_t ch = 0; ch < s.owner.size(); ++ch) {
            int channel = static_cast<int>(ch);
            if (Mix_Playing(channel) && !Mix_Paused(channel)) {
                Mix_Pause(channel);
                s.suspended.push_back(channel);
            }
        }
    } else {
        for (int channel : s.suspended) Mix_Resume(channel);
        s.suspended.clear();
    }
}

// A paused channel still counts as playing, so loops held by SuspendAll are not restarted by Tend.
bool AudioSystem::IsSounding(Voice voice) { return Owns(voice) && Mix_Playing(voice.channel); }

int AudioSystem::channelCount() { return static_cast<int>(S().owner.size()); }

void AudioSystem::Track(AudioSource& source) {
    Install();
    auto& t = S().tracked;
    if (std::find(t.begin(), t.end(), &source) == t.end()) t.push_back(&source);
}

void AudioSystem::Untrack(AudioSource& source) {
    auto& t = S().tracked;
    t.erase(std::remove(t.begin(), t.end(), &source), t.end());
}

void AudioSystem::Update() {
    // Untrack shortens the list during the loop, so the loop walks a copy.
    std::vector<AudioSource*> sources = S().tracked;
    for (AudioSource* source : sources) {
        if (!source->Tend()) Untrack(*source);
    }
}

// A clip registers again for each chunk it builds; the set keeps a single entry.
void AudioSystem::RegisterClip(AudioClip& clip) { S().clips.insert(&clip); }
void AudioSystem::UnregisterClip(AudioClip& clip) { S().clips.erase(&clip); }

}  // namespace engine
