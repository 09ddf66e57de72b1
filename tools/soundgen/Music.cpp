/*
 * Composes one lap of the background music so that its end runs into its start. Drums, bass, pad
 * and melody are each rendered into a buffer of the loop's length, using MixWrapped so that notes
 * ringing past the end continue at the beginning. The filter and echo helpers also treat the
 * buffer as a circle. Pad and melody are processed on their own before the four parts are summed,
 * which keeps the drums crisp.
 */
#include "tools/soundgen/Music.h"

#include <array>

#include "engine/audio/synth/OnePoleFilter.h"
#include "tools/soundgen/Layers.h"

namespace soundgen {

using engine::synth::OnePoleFilter;

namespace {

// Lengths in seconds, all derived from the tempo; at 120 beats a minute a beat would be 0.5 s, a
// bar 2 s and an eighth 0.25 s.
constexpr float kBeat = 60.0f / Music::kBeatsPerMinute;
constexpr float kBar = 4.0f * kBeat;
constexpr float kEighth = kBeat / 2.0f;
// Negative, so it can't be mistaken for a MIDI note.
constexpr int kRest = -1;

// C - Am - F - G, one chord per bar.
constexpr std::array<std::array<int, 3>, 4> kChords{{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};
// Each root lies an octave below the first note of the same bar's chord. Keep the order of the two
// tables in step.
constexpr std::array<int, 4> kBassRoots{48, 45, 41, 43};
// Eighth notes, eight per bar.
constexpr std::array<int, 32> kMelody{76, 79, 84, 79, 76, 74, 76, kRest,  //
                                      81, 84, 81, 76, 72, 76, 81, kRest,  //
                                      77, 81, 84, 81, 77, 76, 77, 81,     //
                                      79, 83, 86, 83, 79, 81, 83, kRest};

void LoopLowPass(SampleBuffer& sound, float hz) {
    OnePoleFilter filter(OnePoleFilter::Kind::LowPass, hz, sound.SampleRate());
    // Two laps so the filter's state at the start matches the end of the loop.
    for (int lap = 0; lap < 2; ++lap)
        for (size_t i = 0; i < sound.Size(); ++i) {
            // The first lap only warms the filter up. Writing its output back would make the
            // second lap filter the sound twice.
            float y = filter.Process(sound[i]);
            if (lap == 1) sound[i] = y;
        }
}

// Feedback echo around the loop: the repeats of the last notes land at the start.
void LoopEcho(SampleBuffer& sound, float delaySeconds, float feedback) {
    // The buffer must not be empty, as n is the divisor in the modulo below.
    const size_t n = sound.Size();
    const size_t d = sound.FrameAt(delaySeconds) % n;
    std::vector<float> dry(sound.Samples());
    std::vector<float> wet(n, 0.0f);
    // Each lap adds one more round of repeats; after a few the rest is inaudible.
    for (int lap = 0; lap < 6; ++lap)
        for (size_t i = 0; i < n; ++i) wet[i] = dry[i] + feedback * wet[(i + n - d) % n];
    for (size_t i = 0; i < n; ++i) sound[i] = wet[i];
}

// The pitch drops within 0.12 s and then rests at 45 Hz for the remaining 0.06 s of the hold.
SampleBuffer Kick() {
    Voice v;
    v.startHz = 130;
    v.endHz = 45;
    v.glideSeconds = 0.12f;
    v.holdSeconds = 0.18f;
    v.envelope = Envelope::Percussive(0.002f, 0.18f);
    return v.Render();
}

// The noise outlasts the tonal body, 0.14 s against 0.08, so the body is felt only in the attack.
SampleBuffer Snare(uint32_t seed) {
    SampleBuffer s = NoiseBurst{.seed = seed, .seconds = 0.14f, .envelope = Envelope::Percussive(0.001f, 0.14f),
                                .startHz = 1900, .endHz = 1500, .q = 0.8f, .gain = 1.0f}.Render();
    Voice body;
    body.startHz = 240;
    body.endHz = 180;
    body.holdSeconds = 0.08f;
    body.envelope = Envelope::Percussive(0.001f, 0.08f);
    body.gain = 0.5f;
    s.Mix(body.Render(), 0.0f);
    return s;
}

SampleBuffer HiHat(uint32_t seed) {
    return NoiseBurst{.seed = seed, .seconds = 0.035f, .envelope = Envelope::Percussive(0.0005f, 0.035f),
                      .startHz = 8500, .endHz = 8500, .q = 0.9f, .gain = 1.0f}.Render();
}

}  // namespace

SampleBuffer Music::Loop() {
    SampleBuffer loop = SampleBuffer::OfSeconds(kBar * kBars);

    // Drums.
    SampleBuffer drums = SampleBuffer::OfSeconds(loop.Seconds());
    // Rendered once and reused, since it has no noise in it. Snares and hats get a new seed per
    // hit so that repeated strokes don't sound like copies.
    SampleBuffer kick = Kick();
    for (int beat = 0; beat < 4 * kBars; ++beat) {
        float at = static_cast<float>(beat) * kBeat;
        // Counting from zero, even beats take the kick and odd ones the snare, which puts the
        // snare on two and four.
        if (beat % 2 == 0) drums.MixWrapped(kick, at, 0.9f);
        else drums.MixWrapped(Snare(700 + static_cast<uint32_t>(beat)), at, 0.35f);
    }
    for (int eighth = 0; eighth < 8 * kBars; ++eighth)
        drums.MixWrapped(HiHat(800 + static_cast<uint32_t>(eighth)), static_cast<float>(eighth) * kEighth,
                         eighth % 2 == 0 ? 0.22f : 0.13f);

    // Bass: root, root, fifth, octave, bouncing on eighths.
    SampleBuffer bass = SampleBuffer::OfSeconds(loop.Seconds());
    // The bar number indexes the bass and chord tables, so kBars must not exceed their four
    // entries.
    for (int bar = 0; bar < kBars; ++bar) {
        int root = kBassRoots[static_cast<size_t>(bar)];
        const std::array<int, 4> pattern{root, root, root + 7, root + 12};
        const std::array<float, 4> times{0.0f, 1.5f * kBeat, 2.0f * kBeat, 3.0f * kBeat};
        for (size_t i = 0; i < pattern.size(); ++i) {
            Voice v;
            v.waveform = Waveform::Triangle;
            v.startHz = v.endHz = Voice::MidiToHz(static_cast<float>(pattern[i]));
            // A hold of 0.8 beat lets the second note, at beat 1.5, reach 2.3 and overlap the
            // third one at beat 2.
            v.holdSeconds = kEighth * 1.6f;
            v.envelope = Envelope(0.005f, 0.15f, 0.6f, 0.06f);
            bass.MixWrapped(v.Render(), static_cast<float>(bar) * kBar + times[i], 0.55f);
        }
    }

    // Pad: the chord held through each bar, soft and slightly detuned for warmth.
    SampleBuffer pad = SampleBuffer::OfSeconds(loop.Seconds());
    for (int bar = 0; bar < kBars; ++bar) {
        for (int note : kChords[static_cast<size_t>(bar)]) {
            // Two saws per note, 6 cents below and above the pitch, beat slowly against each
            // other. Three notes make six voices at once, hence the low mix gain.
            for (float detune : {-0.06f, 0.06f}) {
                Voice v;
                v.waveform = Waveform::Saw;
                v.startHz = v.endHz = Voice::MidiToHz(static_cast<float>(note) + detune);
                v.holdSeconds = kBar - 0.15f;
                v.envelope = Envelope(0.25f, 0.6f, 0.7f, 0.35f);
                pad.MixWrapped(v.Render(), static_cast<float>(bar) * kBar, 0.06f);
            }
        }
    }
    LoopLowPass(pad, 1200);

    // Melody: a plucky lead with a dotted-eighth echo.
    SampleBuffer melody = SampleBuffer::OfSeconds(loop.Seconds());
    for (size_t i = 0; i < kMelody.size(); ++i) {
        // A rest leaves its slot silent; later notes keep their time because it comes from the
        // index.
        if (kMelody[i] == kRest) continue;
        Voice v;
        v.waveform = Waveform::Square;
        v.startHz = v.endHz = Voice::MidiToHz(static_cast<float>(kMelody[i]));
        v.holdSeconds = kEighth * 0.7f;
        v.envelope = Envelope(0.004f, 0.12f, 0.35f, 0.08f);
        v.vibratoHz = 5.0f;
        v.vibratoCents = 6.0f;
        melody.MixWrapped(v.Render(), static_cast<float>(i) * kEighth, 0.16f);
        // A sine an octave down rounds off the square's edge.
        v.waveform = Waveform::Sine;
        // The right side is worked out first from the square's pitch, so both ends get half of it:
        // 440 Hz becomes 220.
        v.startHz = v.endHz = v.startHz * 0.5f;
        melody.MixWrapped(v.Render(), static_cast<float>(i) * kEighth, 0.18f);
    }
    LoopLowPass(melody, 3500);
    // Runs after the filter so the repeats are as soft as the notes. At feedback 0.28 they fall to
    // about 0.28, 0.08 and 0.02 of the note.
    LoopEcho(melody, kEighth * 1.5f, 0.28f);

    loop.MixWrapped(drums, 0.0f);
    loop.MixWrapped(bass, 0.0f);
    loop.MixWrapped(pad, 0.0f);
    loop.MixWrapped(melody, 0.0f);
    // Only the level is set. Finish would also fade the end, and that would be heard as a dip on
    // every lap.
    loop.Normalize(0.7f);
    return loop;
}

// Three track names share this one clip, registered with the flag set to true and the common music
// volume.
void Music::Generate(SoundOutput& out) { out.Add({"music_loop", true, {"BG_Music", "BG_Home", "BG_SelectLevel"}, kMusicVolume}, Loop()); }

}  // namespace soundgen
