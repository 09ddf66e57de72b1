#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace engine {

// A sound held whole in memory, loaded from a WAV file. A missing or broken file logs
// its path and gives a silent clip of length 0, so the game carries on.
// Pitch is made by resampling: a clip played at pitch p is built once at that pitch
// (shorter and higher above 1, longer and lower below) and kept for the next time.
class AudioClip {
public:
    // By resource path: "Sounds/shoot" -> <resources>/Sounds/shoot.wav. Loaded once, then shared.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    // From any file; not shared.
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file);
    static std::shared_ptr<AudioClip> Silent(std::string name);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    const std::string& name() const { return name_; }
    float length() const { return length_; }  // seconds at pitch 1
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int samples() const { return samples_; }  // per channel
    bool isSilent() const { return wav_.empty(); }

    // The device's copy at a pitch (built on first use); null without a device or data.
    Mix_Chunk* ChunkAt(float pitch);
    // Frees the device copies (the device is closing).
    void ReleaseChunks();

private:
    explicit AudioClip(std::string name) : name_(std::move(name)) {}
    bool Decode();
    Mix_Chunk* BuildResampled(float pitch) const;

    std::string name_;
    std::vector<uint8_t> wav_;  // the file as loaded
    float length_ = 0;
    int frequency_ = 0;
    int channels_ = 0;
    int samples_ = 0;
    std::map<int, Mix_Chunk*> chunks_;  // by pitch in hundredths
};

}  // namespace engine
