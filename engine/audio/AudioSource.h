#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// Plays a clip at a volume, pitch and loop setting. Volume and mute act at once on what
// is sounding; pitch takes effect at the next Play (clips are resampled per pitch).
// Playback runs on real (unscaled) time and stops when the component is disabled.
// isPlaying is false once a non-looping clip has had its length (divided by the pitch),
// while paused, and after Stop; sounds started by PlayOneShot do not count.
class AudioSource : public Cloneable<AudioSource> {
public:
    static constexpr float kMinPitch = 0.1f;
    static constexpr float kMaxPitch = 3.0f;

    AudioSource() = default;
    AudioSource(const AudioSource& other);  // settings only, not what is playing
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip);  // stops the current sound
    float volume() const { return volume_; }
    void SetVolume(float volume);  // 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // kept within kMinPitch..kMaxPitch
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool playOnAwake = false;  // plays when enabled

    void Play();  // from the start
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    bool isPaused() const { return playing_ && paused_; }
    float time() const;  // seconds into the clip (at its own speed)
    // Plays a clip once over whatever this source plays, at volume x volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    void OnEnable() override;
    void OnDisable() override;

    // Frame upkeep (AudioSystem::Update): ends what has run out, restarts loops.
    // Returns false when nothing is left to tend.
    bool Tend();

private:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale;
        double endTime;
        AudioSystem::Voice voice;
    };

    double Elapsed() const;    // seconds of playback (real time) since the start
    double Duration() const;   // real seconds one pass of the clip takes
    float EffectiveVolume(float scale = 1.0f) const;
    void StartVoice();
    void ApplyVolume();
    void StopVoices();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;

    bool playing_ = false;
    bool paused_ = false;
    double startTime_ = 0;   // clock time playback (re)started from position 0
    double pausedAt_ = 0;
    float playPitch_ = 1;    // pitch the current sound was started with
    AudioSystem::Voice voice_;
    std::vector<OneShot> oneShots_;
    bool tracked_ = false;
};

}  // namespace engine
