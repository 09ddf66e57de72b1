/*
 * Loads WAV files into clips and turns them into mixer chunks on demand, one per pitch. Loading
 * keeps the raw file bytes and decodes them just to measure the sound; a resampled chunk decodes
 * them again. Chunks are in the open device's format, so a clip registers with AudioSystem when it
 * builds one, and ReleaseChunks drops them before the device closes. A clip without bytes counts
 * as silent and gets no chunk.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <unordered_map>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
// Pitches are rounded to hundredths: 1.004 and 1.0 both give key 100 and share one chunk.
constexpr int kPitchSteps = 100;

// The map holds a reference to each clip, so one loaded by path stays alive after its last user
// lets go.
std::unordered_map<std::string, std::shared_ptr<AudioClip>>& Cache() {
    // Never destroyed, like the audio system that frees the clips' device data.
    static auto* cache = new std::unordered_map<std::string, std::shared_ptr<AudioClip>>();
    return *cache;
}

// The decoded samples of a WAV file in memory; frees them when done.
struct DecodedWav {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    explicit DecodedWav(const std::vector<uint8_t>& wav) {
        SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
        // The 1 tells SDL to close rw, whether or not the load succeeds.
        if (rw && !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) buffer = nullptr;
    }
    ~DecodedWav() {
        if (buffer) SDL_FreeWAV(buffer);
    }
    DecodedWav(const DecodedWav&) = delete;
    DecodedWav& operator=(const DecodedWav&) = delete;
    explicit operator bool() const { return buffer != nullptr; }
};
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    std::string key(path);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    if (auto file = Resources::Find(path, {".wav"})) {
        clip = LoadFile(*file);
        // LoadFile names a clip by its file stem, "shoot"; the shared clip takes the whole key,
        // "Sounds/shoot".
        clip->name_ = key;
    } else {
        Log::Error("Sound not found: " + (Resources::Root() / (key + ".wav")).string());
        clip = Silent(key);
    }
    cache[key] = clip;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name) {
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name)));
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file) {
    auto clip = Silent(file.stem().string());
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Sound not found: " + file.string());
        return clip;
    }
    clip->wav_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!clip->Decode()) {
        Log::Error("Sound unreadable: " + file.string() + " (" + SDL_GetError() + ")");
        // Empty data makes isSilent true, so ChunkAt turns the clip away before trying to decode
        // it again.
        clip->wav_.clear();
    }
    return clip;
}

bool AudioClip::Decode() {
    DecodedWav decoded(wav_);
    if (!decoded) return false;
    // 16-bit stereo gives 16 / 8 * 2 = 4 bytes per frame, so 176400 bytes at 44100 Hz are 44100
    // frames, or 1 second.
    int bytesPerFrame = SDL_AUDIO_BITSIZE(decoded.spec.format) / 8 * decoded.spec.channels;
    if (bytesPerFrame <= 0 || decoded.spec.freq <= 0) return false;
    frequency_ = decoded.spec.freq;
    channels_ = decoded.spec.channels;
    samples_ = static_cast<int>(decoded.length / static_cast<Uint32>(bytesPerFrame));
    length_ = static_cast<float>(samples_) / static_cast<float>(frequency_);
    return true;
}

AudioClip::~AudioClip() { ReleaseChunks(); }

void AudioClip::ReleaseChunks() {
    for (auto& [pitch, chunk] : chunks_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    chunks_.clear();
    AudioSystem::UnregisterClip(*this);
}

Mix_Chunk* AudioClip::ChunkAt(float pitch) {
    // Returns before the map is touched, so the null is not remembered and the chunk can still be
    // built once a device opens.
    if (isSilent() || !AudioSystem::EnsureDevice()) return nullptr;
    int key = static_cast<int>(std::lround(pitch * kPitchSteps));
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (key == kPitchSteps) {
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav_.data(), static_cast<int>(wav_.size())), 1);
    } else {
        // Builds from the rounded key, not the pitch asked for, so the chunk is the same whichever
        // nearby pitch came first.
        chunk = BuildResampled(static_cast<float>(key) / kPitchSteps);
    }
    if (!chunk) Log::Error("Sound could not be prepared: " + name_ + " (" + Mix_GetError() + ")");
    chunks_[key] = chunk;  // a failure is remembered too, so it is reported once
    AudioSystem::RegisterClip(*this);
    return chunk;
}

Mix_Chunk* AudioClip::BuildResampled(float pitch) const {
    DecodedWav decoded(wav_);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!decoded || !Mix_QuerySpec(&frequency, &format, &channels)) return nullptr;
    // Played as if recorded at pitch x its rate: faster and higher, or slower and lower.
    int sourceRate = std::max(1, static_cast<int>(std::lround(static_cast<float>(decoded.spec.freq) * pitch)));
    SDL_AudioCVT cvt;
    // A 44100 Hz file at pitch 2 is declared as 88200 Hz; converting that to a 44100 Hz device
    // halves the frames, so it plays in half the time.
    int needed = SDL_BuildAudioCVT(&cvt, decoded.spec.format, decoded.spec.channels, sourceRate, format,
                                   static_cast<Uint8>(channels), frequency);
    if (needed < 0) return nullptr;
    cvt.len = static_cast<int>(decoded.length);
    // SDL converts in place, so the buffer needs room for the largest intermediate size, not just
    // for the source samples.
    cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(cvt.len) * static_cast<size_t>(cvt.len_mult)));
    if (!cvt.buf) return nullptr;
    std::memcpy(cvt.buf, decoded.buffer, decoded.length);
    if (needed > 0 && SDL_ConvertAudio(&cvt) != 0) {
        SDL_free(cvt.buf);
        return nullptr;
    }
    // When needed is 0 the formats already match and no conversion ran, so the decoded length
    // stands.
    Uint32 length = needed > 0 ? static_cast<Uint32>(cvt.len_cvt) : decoded.length;
    // The chunk points at this buffer without copying it, so the buffer is freed here only if no
    // chunk was made.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(cvt.buf, length);
    if (!chunk) {
        SDL_free(cvt.buf);
        return nullptr;
    }
    chunk->allocated = 1;  // the mixer frees the samples with the chunk
    return chunk;
}

}  // namespace engine
