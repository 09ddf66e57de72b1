/*
 * Plays one main clip plus overlapping one-shots, and judges progress by the clock instead of the
 * mixer, so timing is the same without a device. Play and PlayOneShot start voices and put the
 * source on AudioSystem's tracked list. Tend then runs each frame, ends what has run out and
 * reports when the source can leave the list. UnPause moves the stored times forward by the length
 * of the pause.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& other)
    : Cloneable<AudioSource>(other),
      playOnAwake(other.playOnAwake),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      mute_(other.mute_) {}

AudioSource::~AudioSource() {
    StopVoices();
    // The tracked list holds plain pointers, so the source has to leave it before it is gone.
    if (tracked_) AudioSystem::Untrack(*this);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    // Stops while clip_ still keeps the playing chunk alive.
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetPitch(float pitch) { pitch_ = std::clamp(pitch, kMinPitch, kMaxPitch); }

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::SetLoop(bool loop) {
    if (loop == loop_) return;
    double d = Duration();
    if (playing_ && d > 0) {
        double e = Elapsed();
        if (loop && e >= d) {
            playing_ = false;  // it had already run out; looping now does not bring it back
            StopVoices();
        } else if (!loop) {
            // With d = 2 and e = 5 the start moves forward by 4, leaving 1 second elapsed and 1 to
            // go. The mixer's voice still loops; Tend stops it when the pass is over.
            startTime_ += d * std::floor(e / d);  // finish the pass under way
        }
    }
    loop_ = loop;
}

void AudioSource::Play() {
    Stop();
    if (!clip_) return;
    playing_ = true;
    paused_ = false;
    startTime_ = AudioSystem::Now();
    // Fixed for this playback, because the chunk is resampled at it. Duration and time() use it,
    // so a later SetPitch does not disturb their sums.
    playPitch_ = pitch_;
    StartVoice();
    if (!tracked_) {
        tracked_ = true;
        AudioSystem::Track(*this);
    }
}

void AudioSource::Stop() {
    StopVoices();
    oneShots_.clear();
    playing_ = false;
    paused_ = false;
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    // A sound that ran out but has not been tended yet becomes stopped, not paused.
    if (!isPlaying()) {
        playing_ = false;
        return;
    }
    paused_ = true;
    pausedAt_ = AudioSystem::Now();
    AudioSystem::Pause(voice_);
    for (auto& shot : oneShots_) AudioSystem::Pause(shot.voice);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    double pausedFor = AudioSystem::Now() - pausedAt_;
    // Paused at 3 and resumed at 10, the start moves forward by 7, so Elapsed goes on from where
    // it stood.
    startTime_ += pausedFor;
    for (auto& shot : oneShots_) {
        shot.endTime += pausedFor;
        AudioSystem::Resume(shot.voice);
    }
    AudioSystem::Resume(voice_);
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    if (!playing_ || paused_) return false;
    double d = Duration();
    // A silent clip has length 0, so it never counts as playing, even when looping.
    return d > 0 && (loop_ || Elapsed() < d);
}

float AudioSource::time() const {
    double d = Duration();
    if (!playing_ || d <= 0) return 0;
    double e = Elapsed();
    double into = loop_ ? std::fmod(e, d) : std::min(e, d);
    // Turns real seconds into clip seconds: 1 second of playback at pitch 2 is 2 seconds into the
    // clip.
    return static_cast<float>(into * playPitch_);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip || clip->isSilent()) return;
    // The shot shares ownership of its clip, so the chunk outlives its playback. A 1-second clip
    // at pitch 2 ends after half a second.
    OneShot shot{clip, volumeScale, AudioSystem::Now() + clip->length() / pitch_, {}};
    shot.voice = AudioSystem::Play(clip->ChunkAt(pitch_), false, EffectiveVolume(volumeScale));
    if (paused_) AudioSystem::Pause(shot.voice);
    oneShots_.push_back(std::move(shot));
    if (!tracked_) {
        tracked_ = true;
        AudioSystem::Track(*this);
    }
}

bool AudioSource::Tend() {
    double now = AudioSystem::Now();
    if (!paused_) {
        auto done = [now](const OneShot& shot) {
            if (now < shot.endTime) return false;
            AudioSystem::Stop(shot.voice);
            return true;
        };
        oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), done), oneShots_.end());
    }
    // A loop is restarted only when a device exists; without one no voice ever sounds, and the
    // loop simply runs on by the clock.
    if (playing_ && !paused_) {
        if (!isPlaying()) {
            playing_ = false;
            AudioSystem::Stop(voice_);
            voice_ = {};
        } else if (loop_ && AudioSystem::hasDevice() && !AudioSystem::IsSounding(voice_)) {
            StartVoice();  // looping was switched on, or the device came back
        }
    }
    // A paused source keeps playing_ true and so stays tracked. On false, Update removes it from
    // the list, which keeps flag and list in step.
    tracked_ = playing_ || !oneShots_.empty();
    return tracked_;
}

// While paused, time stands still at pausedAt_.
double AudioSource::Elapsed() const { return (paused_ ? pausedAt_ : AudioSystem::Now()) - startTime_; }

double AudioSource::Duration() const { return clip_ ? clip_->length() / playPitch_ : 0.0; }

float AudioSource::EffectiveVolume(float scale) const { return mute_ ? 0.0f : std::clamp(volume_ * scale, 0.0f, 1.0f); }

void AudioSource::StartVoice() {
    AudioSystem::Stop(voice_);
    voice_ = AudioSystem::Play(clip_->ChunkAt(playPitch_), loop_, EffectiveVolume());
}

void AudioSource::ApplyVolume() {
    AudioSystem::SetVolume(voice_, EffectiveVolume());
    for (auto& shot : oneShots_) AudioSystem::SetVolume(shot.voice, EffectiveVolume(shot.volumeScale));
}

void AudioSource::StopVoices() {
    AudioSystem::Stop(voice_);
    voice_ = {};
    for (auto& shot : oneShots_) AudioSystem::Stop(shot.voice);
}

}  // namespace engine
