/*
 * Synthesises the board's sound cues from code, with no recorded samples. A recipe renders a first
 * layer, usually mixes others in at offsets given in seconds, and ends with Finish, which sets the
 * peak and fades the tail. Where LowPass is used it comes just before Finish, since filtering
 * afterwards would change the peak again. The recipes share no state, so they can run in any
 * order. Generate renders them one by one and hands each clip to the output with the event names
 * it serves.
 */
#include "tools/soundgen/BoardCues.h"

#include "tools/soundgen/Layers.h"
#include "tools/soundgen/Music.h"

namespace soundgen {

// One voice is rendered twice: the first note is already in the buffer when the pitch changes, so
// the edits touch only the second. The leap from 79 to 86 is seven semitones, a fifth.
SampleBuffer BoardCues::CheerSmall() {
    // "Nice!": a quick bright up-leap with a sparkle on top.
    Voice v = Blip(Waveform::Triangle, Voice::MidiToHz(79), Voice::MidiToHz(79), 0.1f, 0.7f);
    // Replaces the percussive envelope that Blip set.
    v.envelope = Envelope(0.004f, 0.08f, 0.6f, 0.1f);
    v.vibratoHz = 7;
    v.vibratoCents = 15;
    SampleBuffer s = v.Render();
    v.startHz = v.endHz = Voice::MidiToHz(86);
    v.holdSeconds = 0.3f;
    // The second note enters just as the first one's 0.1 s hold ends, and the bell strikes with
    // it.
    s.Mix(v.Render(), 0.1f);
    s.Mix(Bell(Voice::MidiToHz(98), 0.4f, 0.3f), 0.1f);
    Finish(s, 0.75f);
    return s;
}

SampleBuffer BoardCues::CheerBig() {
    // A firework: the rising whistle, the bang, and a fanfare over falling crackle.
    SampleBuffer s = Blip(Waveform::Sine, 600, 2400, 0.35f, 0.35f).Render();
    s.Mix(NoiseBurst{.seed = 2101, .seconds = 0.35f, .envelope = Envelope::Percussive(0.001f, 0.35f),
                     .startHz = 900, .endHz = 200, .q = 0.7f, .gain = 1.4f}.Render(), 0.35f);
    // Ten grains 0.07 s apart, the last at 1.08 s. Their centres cycle through 3000, 3400, 3800
    // and 4200 Hz, and each has its own seed so the grains don't repeat the same noise.
    for (uint32_t i = 0; i < 10; ++i) {
        const float hz = 3000.0f + 400.0f * static_cast<float>(i % 4);
        s.Mix(NoiseBurst{.seed = 2110 + i, .seconds = 0.03f, .envelope = Envelope::Percussive(0.0005f, 0.03f),
                         .startHz = hz, .endHz = hz, .q = 4.0f, .gain = 0.6f}.Render(),
              0.45f + 0.07f * static_cast<float>(i));
    }
    Voice lead;
    lead.waveform = Waveform::Square;
    lead.holdSeconds = 0.09f;
    lead.envelope = Envelope(0.004f, 0.08f, 0.6f, 0.08f);
    lead.gain = 0.3f;
    // The lead carries no pitch of its own because Arpeggio sets it for every note.
    s.Mix(Arpeggio({72, 76, 79, 84, 88}, 0.08f, lead), 0.42f);
    LowPass(s, 7000);
    Finish(s, 0.8f);
    return s;
}

// The beeps start at 0, 0.1, 0.24 and 0.34 s, so the gap between the pairs is longer than the gap
// inside one.
SampleBuffer BoardCues::MoveWarning() {
    // Few moves left: two short alarm beeps, high then low, twice.
    Voice beep = Blip(Waveform::Square, 988, 988, 0.08f, 0.4f);
    beep.envelope = Envelope(0.002f, 0.02f, 0.8f, 0.02f);
    // Starts empty and relies on Mix to lengthen the buffer as layers are added.
    SampleBuffer s;
    float at = 0;
    for (int i = 0; i < 2; ++i) {
        beep.startHz = beep.endHz = 988;
        s.Mix(beep.Render(), at);
        beep.startHz = beep.endHz = 740;
        s.Mix(beep.Render(), at + 0.1f);
        at += 0.24f;
    }
    LowPass(s, 5000);
    Finish(s, 0.6f);
    return s;
}

// The ding starts at 0.02 s, before the 0.03 s tick is over, so the two are heard as one event.
// Brightness 0.7 weakens the bell's upper partials and leaves its fundamental alone.
SampleBuffer BoardCues::CounterTick() {
    // A number arrives on its counter: a wooden tick and a small ding.
    SampleBuffer s = Blip(Waveform::Sine, 1300, 1100, 0.03f, 0.6f).Render();
    s.Mix(Bell(Voice::MidiToHz(91), 0.25f, 0.4f, 0.7f), 0.02f);
    Finish(s, 0.6f);
    return s;
}

// The noise centre climbs one octave, 2500 to 5000 Hz. Brightness 0.5 halves the bell's upper
// partials so the chime stays soft beside the rustle.
SampleBuffer BoardCues::Flower() {
    // Grass cut and petals: a leafy rustle with a soft chime.
    SampleBuffer s = NoiseBurst{.seed = 2201, .seconds = 0.25f, .envelope = Envelope(0.02f, 0.2f, 0.0f, 0.0f),
                                .startHz = 2500, .endHz = 5000, .q = 1.5f, .gain = 0.8f}.Render();
    s.Mix(Bell(Voice::MidiToHz(84), 0.3f, 0.35f, 0.5f), 0.05f);
    Finish(s, 0.55f);
    return s;
}

// Six notes 0.035 s apart, the last starting at 0.175 s. The notes follow faster than their 0.05 s
// hold, so they blur into a shimmer, and the 0.35 s noise lies under the whole run.
SampleBuffer BoardCues::Magic() {
    // Something appears or changes by magic: an upward shimmer of fast notes.
    Voice v;
    v.waveform = Waveform::Sine;
    v.holdSeconds = 0.05f;
    v.envelope = Envelope::Percussive(0.002f, 0.12f);
    v.gain = 0.5f;
    SampleBuffer s = Arpeggio({84, 88, 91, 96, 100, 103}, 0.035f, v);
    s.Mix(NoiseBurst{.seed = 2301, .seconds = 0.35f, .envelope = Envelope(0.05f, 0.3f, 0.0f, 0.0f),
                     .startHz = 6000, .endHz = 9000, .q = 5.0f, .gain = 0.5f}.Render(), 0.0f);
    Finish(s, 0.6f);
    return s;
}

// Hiss and tone both last 0.6 s and rise together. The hiss climbs by equal ratios, so halfway, at
// 0.3 s, its centre is near 1265 Hz and not at the midpoint of 2200.
SampleBuffer BoardCues::Rocket() {
    // A rocket takes off: ignition crackle and a rising hiss.
    SampleBuffer s = NoiseBurst{.seed = 2401, .seconds = 0.6f, .envelope = Envelope(0.05f, 0.5f, 0.3f, 0.1f),
                                .startHz = 400, .endHz = 4000, .q = 1.0f, .gain = 1.0f}.Render();
    s.Mix(Blip(Waveform::Triangle, 300, 1200, 0.6f, 0.3f).Render(), 0.0f);
    Finish(s, 0.65f);
    return s;
}

// Snaps start at 0, 0.045 and 0.09 s and last 0.04 s, which leaves 5 ms between them to keep them
// dry and separate. They start at 1800, 1500 and 1200 Hz and all fall to 900, so each sounds
// duller than the one before.
SampleBuffer BoardCues::Crack() {
    // Shell or wood cracking: a few dry snaps.
    SampleBuffer s;
    for (uint32_t i = 0; i < 3; ++i) {
        s.Mix(NoiseBurst{.seed = 2501 + i, .seconds = 0.04f, .envelope = Envelope::Percussive(0.0005f, 0.04f),
                         .startHz = 1800.0f - 300.0f * static_cast<float>(i), .endHz = 900, .q = 2.0f, .gain = 1.0f}
                  .Render(),
              0.045f * static_cast<float>(i));
    }
    s.Mix(Blip(Waveform::Triangle, 420, 300, 0.08f, 0.3f).Render(), 0.0f);
    Finish(s, 0.7f);
    return s;
}

// Both layers start together, but the noise lasts 0.1 s longer than the thump and forms the tail.
// The low-pass covers both and takes the hiss off the noise.
SampleBuffer BoardCues::Blast() {
    // An explosion: a deep thump under a wide rush of noise.
    SampleBuffer s = Blip(Waveform::Sine, 140, 45, 0.4f, 1.0f).Render();
    s.Mix(NoiseBurst{.seed = 2601, .seconds = 0.5f, .envelope = Envelope::Percussive(0.002f, 0.5f),
                     .startHz = 1500, .endHz = 250, .q = 0.6f, .gain = 1.2f}.Render(), 0.0f);
    LowPass(s, 3500);
    Finish(s, 0.8f);
    return s;
}

// Each click lasts 12 ms in a 50 ms step, so 38 ms of silence keeps them apart; longer clicks or a
// shorter step would merge them into a buzz.
SampleBuffer BoardCues::Ratchet() {
    // Something turns: a run of quick clicks.
    SampleBuffer s;
    for (uint32_t i = 0; i < 6; ++i) {
        s.Mix(NoiseBurst{.seed = 2701 + i, .seconds = 0.012f, .envelope = Envelope::Percussive(0.0003f, 0.012f),
                         .startHz = 3200, .endHz = 3200, .q = 3.0f, .gain = 1.0f}.Render(),
              0.05f * static_cast<float>(i));
    }
    Finish(s, 0.55f);
    return s;
}

// The wobble makes the squelch: 120 cents is a little over a semitone, 18 times a second, on top
// of the glide from 320 down to 110 Hz.
SampleBuffer BoardCues::Splat() {
    // Goo: a wobbling low squelch.
    Voice v = Blip(Waveform::Sine, 320, 110, 0.25f, 0.9f);
    v.vibratoHz = 18;
    v.vibratoCents = 120;
    SampleBuffer s = v.Render();
    s.Mix(NoiseBurst{.seed = 2801, .seconds = 0.15f, .envelope = Envelope::Percussive(0.003f, 0.15f),
                     .startHz = 700, .endHz = 300, .q = 1.2f, .gain = 0.7f}.Render(), 0.0f);
    LowPass(s, 2000);
    Finish(s, 0.7f);
    return s;
}

// A single noise layer; the envelope times add up to the 0.8 s length.
SampleBuffer BoardCues::Whoosh() {
    // A flyer passing by: a swell of airy noise.
    SampleBuffer s = NoiseBurst{.seed = 2901, .seconds = 0.8f, .envelope = Envelope(0.35f, 0.4f, 0.0f, 0.05f),
                                .startHz = 500, .endHz = 1500, .q = 0.8f, .gain = 1.0f}.Render();
    Finish(s, 0.5f);
    return s;
}

// Two glides from one voice: up an octave from 81 to 93, then at 0.2 s down to 86. The second
// starts on the pitch where the first ends, so the voice seems to turn and not to restart.
SampleBuffer BoardCues::Yippee() {
    // A freed buddy's happy voice: a fast-wobbling up-and-down squeak.
    Voice v;
    v.waveform = Waveform::Triangle;
    v.startHz = Voice::MidiToHz(81);
    v.endHz = Voice::MidiToHz(93);
    v.holdSeconds = 0.18f;
    v.envelope = Envelope(0.01f, 0.1f, 0.7f, 0.08f);
    v.vibratoHz = 14;
    v.vibratoCents = 60;
    v.gain = 0.7f;
    SampleBuffer s = v.Render();
    v.startHz = Voice::MidiToHz(93);
    v.endHz = Voice::MidiToHz(86);
    s.Mix(v.Render(), 0.2f);
    Finish(s, 0.65f);
    return s;
}

// Sixteen notes of 0.125 s make the two seconds; adding or dropping a note changes the lap. The
// bells fall at 0 and 1 s, on the first and ninth notes, and so mark the two halves.
SampleBuffer BoardCues::WinLoop() {
    // The victory music: a bright chord arpeggio that repeats, two seconds a lap.
    Voice v;
    v.waveform = Waveform::Triangle;
    v.holdSeconds = 0.1f;
    v.envelope = Envelope(0.005f, 0.1f, 0.5f, 0.1f);
    v.gain = 0.45f;
    SampleBuffer s = Arpeggio({72, 76, 79, 84, 79, 76, 72, 76, 77, 81, 84, 89, 84, 81, 79, 76}, 0.125f, v);
    for (float at : {0.0f, 1.0f}) s.Mix(Bell(Voice::MidiToHz(96), 0.5f, 0.2f), at);
    LowPass(s, 6000);
    Finish(s, 0.6f);
    return s;
}

// An entry gives a clip name, a flag that is true only for win_loop, the event names that share
// the clip, and for win_loop also a volume, the one the background music uses. A sound listed
// under several events is rendered once.
void BoardCues::Generate(SoundOutput& out) {
    out.Add({"cheer_small", false, {"Eff_CheerSound_1"}}, CheerSmall());
    out.Add({"cheer_big", false, {"Eff_CheerSound_2", "Eff_CheerFirework"}}, CheerBig());
    out.Add({"move_warning", false, {"Eff_UI5MoveLeft"}}, MoveWarning());
    out.Add({"counter_tick", false, {"Eff_UIUpdateMoveNumber", "Eff_UITargetCount"}}, CounterTick());
    out.Add({"flower", false, {"Eff_Flower"}}, Flower());
    out.Add({"magic", false,
             {"Eff_BoosterActive", "Eff_BoosterRainbow", "Eff_BoosterWaterBall", "Eff_BoosterLightning",
              "Eff_FlashActive", "Eff_BoosterAppear", "Eff_MagicHat", "Eff_StarBubble", "Eff_ArtistActive",
              "Eff_BubbleAddBubble", "Eff_SpitBubble", "Eff_ArrowBubbleActive"}},
            Magic());
    out.Add({"rocket", false, {"Eff_BirdRocketStart", "Eff_Rocket"}}, Rocket());
    out.Add({"crack", false, {"Eff_EggCrack", "Eff_WoodBreak"}}, Crack());
    out.Add({"blast", false, {"Eff_BombBreak", "Eff_FireBreak", "Eff_AirBreak"}}, Blast());
    out.Add({"ratchet", false, {"Eff_ArrowRotate", "Eff_RotMouseRotate"}}, Ratchet());
    out.Add({"splat", false,
             {"Eff_PlasterBubble", "Eff_Bog2BubbleBreak", "Eff_BogBubbleDie", "Eff_PolluteSpread"}},
            Splat());
    out.Add({"whoosh", false, {"Eff_TargetFly", "Eff_CatFly"}}, Whoosh());
    out.Add({"yippee", false,
             {"Eff_BuddyRescueVoice", "Eff_Start_Cat_1", "Eff_Start_Cat_2", "Eff_Start_Cat_3", "Eff_Start_Cat_4",
              "Eff_Start_Cat_5", "Eff_Start_Cat_6"}},
            Yippee());
    out.Add({"win_loop", true, {"BG_Win"}, Music::kMusicVolume}, WinLoop());
}

}  // namespace soundgen
