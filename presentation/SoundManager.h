#pragma once
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "presentation/AudioTableData.h"
#include "presentation/TypeAudio.h"

namespace engine {
class AudioSource;
}

namespace hexpop {

// The one player of the game's sound cues. It lives for the whole run (the first copy
// wins; a later copy destroys itself), owns one source per cue plus spare sources for
// effects that overlap themselves, and applies and stores the player's sound and music
// settings. A looping cue counts as music, any other as sound.
class SoundManager : public engine::Cloneable<SoundManager> {
public:
    enum class State { On = 0, Off = 1 };
    static constexpr int kSpareSources = 10;

    static inline SoundManager* Instance = nullptr;

    AudioTableData audioData;  // read from the sounds' manifest when left empty
    std::vector<InputAudio> listInputAudio;
    std::vector<engine::AudioSource*> additionSoundFxSources;
    std::vector<engine::AudioSource*> listFxSourcesFree;
    std::vector<engine::AudioSource*> listFxSourcesBusy;
    State music = State::On;
    State sound = State::On;
    std::map<TypeAudio, engine::AudioSource*> audioDict;

    // Makes the player when there is none yet (the level scene asks at start).
    static SoundManager* EnsureInstance();

    void Awake() override;
    void OnDestroy() override;

    void PlaySound(TypeAudio type);
    void StopSound(TypeAudio type);
    bool IsPlaying(TypeAudio type) const;
    void PlayBgMusic();
    void StopBgMusic();
    void FadeStopSound(TypeAudio type, float time, float delay);
    void PlayTargetFlySoundFx();
    void StopTargetFlySoundFx();
    void PlayBGWin();
    void StopBGWin();

    void SetSoundOn();
    void SetSoundOff();
    void SetMusicOn();
    void SetMusicOff();

    // The cue's own source; null for a cue without a clip.
    engine::AudioSource* SourceOf(TypeAudio type) const;
    // Spare sources sounding an overlapping copy right now.
    std::size_t BusySpareCount() const { return listFxSourcesBusy.size(); }

private:
    void CreateSources();
    void ApplyVolumes(bool looping, bool on);
    void Switch(bool looping, bool on);  // music (looping cues) or sound, stored
    float NextOverlapPitch();
    engine::Routine ReleaseSpare(engine::AudioSource* spare, float seconds);
    engine::Routine FadeStop(TypeAudio type, float time, float delay);
    engine::Routine RaiseBGWin();
    engine::Routine LowerBGWin();

    std::map<TypeAudio, int> lastPlayFrame_;  // one copy of a cue per frame: a burst wave is heard once
    uint32_t pitchSeed_ = 0x2545F491u;        // its own sequence: sound never moves the game's random numbers
};

}  // namespace hexpop
