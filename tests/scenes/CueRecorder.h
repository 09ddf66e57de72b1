#pragma once
#include <map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "presentation/SoundManager.h"

namespace scenetest {

// Listens to the sound player frame by frame: which cue started sounding when (its own
// source, or a spare source taking an overlapping copy). Headless sources keep clip
// time, so "started" is what a player would hear begin.
struct CueRecorder {
    struct Heard {
        hexpop::TypeAudio cue;
        double time;
    };
    std::vector<Heard> heard;

    void Poll() {
        hexpop::SoundManager* sound = hexpop::SoundManager::Instance;
        if (!sound) return;
        for (const auto& [cue, source] : sound->audioDict) {
            const bool playing = source->isPlaying();
            // A restart of a still-sounding source shows as its clip time going back.
            const bool restarted = playing && wasPlaying_[cue] && source->time() < lastTime_[cue];
            if (playing && (!wasPlaying_[cue] || restarted)) heard.push_back({cue, engine::Time::time()});
            wasPlaying_[cue] = playing;
            lastTime_[cue] = source->time();
        }
        for (engine::AudioSource* spare : sound->listFxSourcesBusy) {
            bool fresh = true;
            for (engine::AudioSource* before : busyBefore_) fresh = fresh && before != spare;
            if (fresh) heard.push_back({CueOfClip(*sound, *spare), engine::Time::time()});
        }
        busyBefore_ = sound->listFxSourcesBusy;
    }

    int Count(hexpop::TypeAudio cue) const {
        int n = 0;
        for (const Heard& h : heard) n += h.cue == cue;
        return n;
    }
    // When the cue was first heard; -1 if never.
    double First(hexpop::TypeAudio cue) const {
        for (const Heard& h : heard) {
            if (h.cue == cue) return h.time;
        }
        return -1;
    }

private:
    static hexpop::TypeAudio CueOfClip(const hexpop::SoundManager& sound, const engine::AudioSource& spare) {
        // The overlapped cue is the one whose own source sounds the same clip.
        for (const auto& [cue, source] : sound.audioDict) {
            if (source->clip() == spare.clip() && source->isPlaying()) return cue;
        }
        return hexpop::TypeAudio::BG_Music;
    }
    std::map<hexpop::TypeAudio, bool> wasPlaying_;
    std::map<hexpop::TypeAudio, float> lastTime_;
    std::vector<engine::AudioSource*> busyBefore_;
};

}  // namespace scenetest
