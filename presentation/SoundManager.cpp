/*
 * Plays sound cues by type. Awake builds one source per row of the audio table, and PlaySound
 * looks that source up in audioDict; an effect that is still sounding gets a spare source for the
 * extra copy. Spares move from the free list to the busy list, and a coroutine brings them back
 * once the copy has run out. Switching sound or music off sets volumes to 0 instead of stopping
 * sources, so a running cue goes on silently and can be heard again when switched back on.
 */
#include "presentation/SoundManager.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "foundation/EnumNames.h"
#include "foundation/PlayerData.h"

namespace hexpop {

SoundManager* SoundManager::EnsureInstance() {
    if (Instance) return Instance;
    engine::Object* holder = engine::Object::Create("SoundManager");
    // Awake sets Instance, not this method, so the value returned below relies on AddComponent
    // having run Awake.
    holder->AddComponent<SoundManager>();
    return Instance;
}

void SoundManager::Awake() {
    if (!engine::ClaimSingleton(this, Instance)) return;
    if (audioData.listInputAudio.empty()) audioData = AudioTableData::Load();
    listInputAudio = audioData.listInputAudio;
    // The sources must exist before the ApplyVolumes calls below, which look them up in audioDict.
    CreateSources();
    // The stored settings are applied, not written back.
    sound = PlayerData::GetSound() == 1 ? State::On : State::Off;
    music = PlayerData::GetMusic() == 1 ? State::On : State::Off;
    ApplyVolumes(false, sound == State::On);
    ApplyVolumes(true, music == State::On);
}

void SoundManager::OnDestroy() { engine::ReleaseSingleton(this, Instance); }

void SoundManager::CreateSources() {
    for (const InputAudio& input : listInputAudio) {
        auto* source = gameObject().AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->SetClip(input.audioClip);
        source->SetVolume(input.volume);
        source->SetLoop(input.loop);
        audioDict[input.type] = source;
    }
    for (int i = 0; i < kSpareSources; ++i) {
        auto* spare = gameObject().AddComponent<engine::AudioSource>();
        spare->playOnAwake = false;
        additionSoundFxSources.push_back(spare);
        listFxSourcesFree.push_back(spare);
    }
}

engine::AudioSource* SoundManager::SourceOf(TypeAudio type) const {
    auto it = audioDict.find(type);
    return it == audioDict.end() ? nullptr : it->second;
}

void SoundManager::PlaySound(TypeAudio type) {
    engine::AudioSource* own = SourceOf(type);
    if (!own) return;
    if (IsBGMusic(type)) {
        own->Play();
        return;
    }
    const int frame = engine::Time::frameCount();
    // On a cue's first play try_emplace already stores the current frame, so the frame test needs
    // `first` as well; without it that first play would be dropped as a repeat.
    auto [last, first] = lastPlayFrame_.try_emplace(type, frame);
    if (!first && last->second == frame) return;
    last->second = frame;
    if (!own->isPlaying()) {
        own->Play();
        return;
    }
    if (listFxSourcesFree.empty()) return;  // eleven copies already: this one is dropped
    engine::AudioSource* spare = listFxSourcesFree.front();
    listFxSourcesFree.erase(listFxSourcesFree.begin());
    spare->SetClip(own->clip());
    // Copying the current volume also carries the sound setting over: a cue that is switched off
    // has volume 0, and so has its copy.
    spare->SetVolume(own->volume());
    spare->SetPitch(NextOverlapPitch());
    spare->Play();
    listFxSourcesBusy.push_back(spare);
    // A higher pitch shortens playback: a clip of 1.2 s at pitch 1.2 is over after 1.0 s.
    const float length = own->clip() ? own->clip()->length() / spare->pitch() : 0.0f;
    StartCoroutine(ReleaseSpare(spare, length));
}

float SoundManager::NextOverlapPitch() {
    // xorshift: 1.1 .. 1.3
    pitchSeed_ ^= pitchSeed_ << 13;
    pitchSeed_ ^= pitchSeed_ >> 17;
    pitchSeed_ ^= pitchSeed_ << 5;
    // The remainder runs from 0 to 1000; 500, for example, gives 1.1 + 0.2 * 0.5 = 1.2.
    return 1.1f + 0.2f * static_cast<float>(pitchSeed_ % 1001u) / 1000.0f;
}

engine::Routine SoundManager::ReleaseSpare(engine::AudioSource* spare, float seconds) {
    co_await engine::WaitRealSeconds(seconds);
    // Undo the overlap pitch before the spare goes back on the free list.
    spare->SetPitch(1.0f);
    auto it = std::find(listFxSourcesBusy.begin(), listFxSourcesBusy.end(), spare);
    if (it != listFxSourcesBusy.end()) listFxSourcesBusy.erase(it);
    listFxSourcesFree.push_back(spare);
}

void SoundManager::StopSound(TypeAudio type) {
    if (engine::AudioSource* own = SourceOf(type); own && own->isPlaying()) own->Stop();
}

bool SoundManager::IsPlaying(TypeAudio type) const {
    engine::AudioSource* own = SourceOf(type);
    return own && own->isPlaying();
}

void SoundManager::PlayBgMusic() { PlaySound(TypeAudio::BG_Music); }
void SoundManager::StopBgMusic() { StopSound(TypeAudio::BG_Music); }

void SoundManager::FadeStopSound(TypeAudio type, float time, float delay) {
    if (IsPlaying(type)) StartCoroutine(FadeStop(type, time, delay));
}

// Fades in real time from the current volume: from 0.8 over 2 s, the volume at 0.5 s is 0.6. A
// time of 0 skips the loop, and with it the division, and stops at once. FadeStopSound has checked
// that the source exists.
engine::Routine SoundManager::FadeStop(TypeAudio type, float time, float delay) {
    engine::AudioSource* own = SourceOf(type);
    if (delay > 0) co_await engine::WaitRealSeconds(delay);
    const float from = own->volume();
    for (float t = 0; t < time; t += engine::Time::unscaledDeltaTime()) {
        own->SetVolume(from * (1.0f - t / time));
        co_await engine::WaitFrame();
    }
    own->Stop();
    // Put the volume back after the stop, or the next play of this cue would be silent.
    own->SetVolume(from);
}

void SoundManager::PlayTargetFlySoundFx() {
    engine::AudioSource* own = SourceOf(TypeAudio::Eff_TargetFly);
    if (!own || own->isPlaying()) return;
    // This loops the source only; ApplyVolumes goes by the table's loop flag, so the cue still
    // follows the setting that flag selects.
    own->SetLoop(true);
    own->Play();
}

void SoundManager::StopTargetFlySoundFx() { StopSound(TypeAudio::Eff_TargetFly); }

void SoundManager::PlayBGWin() {
    if (music == State::On && SourceOf(TypeAudio::BG_Win)) StartCoroutine(RaiseBGWin());
}

void SoundManager::StopBGWin() {
    if (music == State::On && SourceOf(TypeAudio::BG_Win)) StartCoroutine(LowerBGWin());
}

engine::Routine SoundManager::RaiseBGWin() {
    engine::AudioSource* win = SourceOf(TypeAudio::BG_Win);
    win->SetVolume(0.5f);
    win->Play();
    // Five steps of 0.1 take the volume from 0.5 to 1.0 in about one second.
    for (int i = 0; i < 5; ++i) {
        co_await engine::WaitRealSeconds(0.2f);
        win->SetVolume(std::min(1.0f, win->volume() + 0.1f));
    }
}

engine::Routine SoundManager::LowerBGWin() {
    engine::AudioSource* win = SourceOf(TypeAudio::BG_Win);
    // 25 steps of 0.04 bring a full volume down to 0 in about five seconds; a quieter start
    // reaches 0 sooner and stays there until the stop.
    for (int i = 0; i < 25; ++i) {
        co_await engine::WaitRealSeconds(0.2f);
        win->SetVolume(std::max(0.0f, win->volume() - 0.04f));
    }
    win->Stop();
}

void SoundManager::ApplyVolumes(bool looping, bool on) {
    for (const InputAudio& input : listInputAudio) {
        if (input.loop != looping) continue;
        if (engine::AudioSource* own = SourceOf(input.type)) own->SetVolume(on ? input.volume : 0.0f);
    }
}

// `looping` picks the group: true for music, false for sound. The sources, the state held here and
// the stored setting change together.
void SoundManager::Switch(bool looping, bool on) {
    ApplyVolumes(looping, on);
    (looping ? music : sound) = on ? State::On : State::Off;
    if (looping) PlayerData::SetMusic(on ? 1 : 0); else PlayerData::SetSound(on ? 1 : 0);
}

void SoundManager::SetSoundOn() { Switch(false, true); }
void SoundManager::SetSoundOff() { Switch(false, false); }
void SoundManager::SetMusicOn() { Switch(true, true); }
void SoundManager::SetMusicOff() { Switch(true, false); }

}  // namespace hexpop
