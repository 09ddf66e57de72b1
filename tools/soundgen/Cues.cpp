/*
 * Builds the game's short effects by layering tones, noise bursts and bells. Each recipe creates
 * its clip, mixes further layers in at second offsets and closes with Finish, so layer gains only
 * set the balance inside a clip and the last number sets its level. Noise seeds are fixed in the
 * code, which keeps a clip the same from run to run. Generate renders every recipe once and
 * registers it under the events that play it.
 */
#include "tools/soundgen/Cues.h"

#include "tools/soundgen/Layers.h"

namespace soundgen {

namespace {

// Peak of the loudest effects here, shoot, burst and win. The other recipes pass their own lower
// peaks, from 0.55 to 0.7.
constexpr float kEffectPeak = 0.8f;

}  // namespace

// Tone and swish start together and both rise; the noise lasts 0.16 s against 0.14 s for the tone,
// so the clip ends on breath.
SampleBuffer Cues::Shoot() {
    // A quick upward "fwip": rising tone plus a breathy swish.
    SampleBuffer s = Blip(Waveform::Triangle, 320, 980, 0.14f, 1.0f).Render();
    s.Mix(NoiseBurst{.seed = 101, .seconds = 0.16f, .envelope = Envelope(0.02f, 0.14f, 0.0f, 0.0f),
                     .startHz = 900, .endHz = 3800, .q = 1.2f, .gain = 0.7f}.Render(), 0.0f);
    Finish(s, kEffectPeak);
    return s;
}

// Blip and click share the attack. The sparkle waits 15 ms so it doesn't blur that attack, and at
// 0.135 s it is the last layer to end. Its high q of 6 keeps the noise in a narrow band, which
// makes it ring.
SampleBuffer Cues::Burst() {
    // Bubble pop: a wet downward blip, a tiny click and a short bright sparkle.
    SampleBuffer s = Blip(Waveform::Sine, 1500, 260, 0.07f, 1.0f).Render();
    s.Mix(NoiseBurst{.seed = 202, .seconds = 0.03f, .envelope = Envelope::Percussive(0.0005f, 0.03f),
                     .startHz = 3000, .endHz = 1500, .q = 0.8f, .gain = 1.2f}.Render(), 0.0f);
    s.Mix(NoiseBurst{.seed = 203, .seconds = 0.12f, .envelope = Envelope::Percussive(0.002f, 0.12f),
                     .startHz = 5200, .endHz = 6500, .q = 6.0f, .gain = 1.4f}.Render(), 0.015f);
    Finish(s, kEffectPeak);
    return s;
}

// The second tone starts at 1240 Hz, an octave above the first, and lasts 0.04 s, so it colours
// only the attack. The noise adds a 20 ms contact.
SampleBuffer Cues::Bounce() {
    // Off the wall: a soft rubbery "tok".
    SampleBuffer s = Blip(Waveform::Triangle, 620, 380, 0.10f, 0.9f).Render();
    s.Mix(Blip(Waveform::Sine, 1240, 900, 0.04f, 0.3f).Render(), 0.0f);
    s.Mix(NoiseBurst{.seed = 303, .seconds = 0.02f, .envelope = Envelope::Percussive(0.0005f, 0.02f),
                     .startHz = 2500, .endHz = 2500, .q = 1.0f, .gain = 0.8f}.Render(), 0.0f);
    Finish(s, 0.7f);
    return s;
}

// The 8 ms noise gives the edge and the 35 ms tone the pitch. It is kept this short because it can
// be heard many times in a row.
SampleBuffer Cues::Click() {
    // Interface tick: short, bright, never tiring.
    SampleBuffer s = Blip(Waveform::Sine, 2000, 1700, 0.035f, 0.8f).Render();
    s.Mix(NoiseBurst{.seed = 404, .seconds = 0.008f, .envelope = Envelope::Percussive(0.0003f, 0.008f),
                     .startHz = 4000, .endHz = 4000, .q = 0.7f, .gain = 1.0f}.Render(), 0.0f);
    Finish(s, 0.6f);
    return s;
}

// The low-pass runs after all three layers are mixed, so it muffles the glassy contact together
// with the thump; filtering only the thud would leave the contact too sharp.
SampleBuffer Cues::Land() {
    // The shot sticks: a muffled thump with a little glassy contact.
    SampleBuffer s = Blip(Waveform::Sine, 240, 130, 0.12f, 1.0f).Render();
    s.Mix(Blip(Waveform::Sine, 1800, 1600, 0.03f, 0.25f).Render(), 0.0f);
    SampleBuffer thud = NoiseBurst{.seed = 505, .seconds = 0.06f, .envelope = Envelope::Percussive(0.001f, 0.06f),
                                   .startHz = 500, .endHz = 300, .q = 0.7f, .gain = 1.0f}.Render();
    s.Mix(thud, 0.0f);
    LowPass(s, 3000);
    Finish(s, 0.7f);
    return s;
}

// The quiet second layer runs from 550 to 120 Hz, exactly half of the main glide, so it follows an
// octave below. Only the main voice wobbles.
SampleBuffer Cues::Fall() {
    // Bubbles dropping away: a falling whistle with a wobble.
    Voice v = Blip(Waveform::Sine, 1100, 240, 0.55f, 0.8f);
    v.envelope = Envelope(0.02f, 0.5f, 0.3f, 0.08f);
    v.vibratoHz = 9;
    v.vibratoCents = 40;
    SampleBuffer s = v.Render();
    s.Mix(Blip(Waveform::Triangle, 550, 120, 0.55f, 0.25f).Render(), 0.0f);
    Finish(s, 0.6f);
    return s;
}

SampleBuffer Cues::Win() {
    // Up the major chord, then the chord rings together.
    Voice lead;
    lead.waveform = Waveform::Square;
    lead.holdSeconds = 0.1f;
    lead.envelope = Envelope(0.005f, 0.12f, 0.5f, 0.12f);
    lead.gain = 0.35f;
    SampleBuffer s = Arpeggio({72, 76, 79, 84}, 0.11f, lead);
    // Four voices at gain 0.45 can add up to 1.8 where their waves line up; Finish sets the final
    // peak.
    for (float note : {72.0f, 76.0f, 79.0f, 84.0f}) {
        Voice chord;
        chord.waveform = Waveform::Triangle;
        chord.startHz = chord.endHz = Voice::MidiToHz(note);
        chord.holdSeconds = 0.7f;
        chord.envelope = Envelope(0.01f, 0.4f, 0.5f, 0.5f);
        chord.vibratoHz = 5.5f;
        chord.vibratoCents = 8;
        chord.gain = 0.45f;
        s.Mix(chord.Render(), 0.46f);
    }
    // Three strikes of one bell, 0.16 s apart, the first together with the chord.
    for (float at : {0.46f, 0.62f, 0.78f}) s.Mix(Bell(Voice::MidiToHz(96), 0.5f, 0.25f), at);
    LowPass(s, 6000);
    Finish(s, kEffectPeak);
    return s;
}

// The last note starts at 0.84 s, which is three steps of 0.28, so it keeps the rhythm of the
// arpeggio. A new step needs a new offset.
SampleBuffer Cues::Lose() {
    // Down by semitones, the last note sagging: "aww".
    Voice v;
    v.waveform = Waveform::Triangle;
    v.holdSeconds = 0.22f;
    v.envelope = Envelope(0.01f, 0.1f, 0.7f, 0.1f);
    v.gain = 0.7f;
    SampleBuffer s = Arpeggio({67, 66, 65}, 0.28f, v);
    // Takes over waveform and gain. Arpeggio worked on its own copy, so v still has its original
    // settings.
    Voice last = v;
    last.startHz = Voice::MidiToHz(64);
    last.endHz = Voice::MidiToHz(61);
    last.holdSeconds = 0.65f;
    // The glide is as long as the hold, so the pitch sags through the whole note, from 64 down
    // three semitones to 61.
    last.glideSeconds = 0.65f;
    last.vibratoHz = 6;
    last.vibratoCents = 25;
    last.envelope = Envelope(0.01f, 0.3f, 0.6f, 0.3f);
    s.Mix(last.Render(), 0.84f);
    LowPass(s, 2500);
    Finish(s, 0.7f);
    return s;
}

// The second bell follows after 0.07 s, long before the first has faded, so the fifth from 88 to
// 95 is heard both as a step and as a chord.
SampleBuffer Cues::Star() {
    // A sparkling chime: two bell notes a fifth apart and a shimmer.
    SampleBuffer s = Bell(Voice::MidiToHz(88), 0.6f, 0.6f);
    s.Mix(Bell(Voice::MidiToHz(95), 0.55f, 0.5f), 0.07f);
    s.Mix(NoiseBurst{.seed = 909, .seconds = 0.35f, .envelope = Envelope(0.05f, 0.3f, 0.0f, 0.0f),
                     .startHz = 7000, .endHz = 9000, .q = 4.0f, .gain = 0.5f}.Render(), 0.02f);
    Finish(s, 0.7f);
    return s;
}

// The second note and the bell enter at 0.07 s, exactly where the first note's hold ends. The step
// from 83 to 88 is five semitones, a fourth, and the bell sounds an octave above the second note.
SampleBuffer Cues::Coin() {
    // Two quick bright notes, the second held: the sound of getting paid.
    Voice first = Blip(Waveform::Square, Voice::MidiToHz(83), Voice::MidiToHz(83), 0.07f, 0.35f);
    first.envelope = Envelope(0.002f, 0.05f, 0.7f, 0.01f);
    Voice second = Blip(Waveform::Square, Voice::MidiToHz(88), Voice::MidiToHz(88), 0.3f, 0.35f);
    second.envelope = Envelope(0.002f, 0.3f, 0.0f, 0.0f);
    SampleBuffer s = first.Render();
    s.Mix(second.Render(), 0.07f);
    s.Mix(Bell(Voice::MidiToHz(100), 0.3f, 0.15f), 0.07f);
    LowPass(s, 7000);
    Finish(s, 0.6f);
    return s;
}

// The second whoop starts at 900 Hz, where the first one ends, and 10 ms before it ends, so no gap
// splits the gesture.
SampleBuffer Cues::Swap() {
    // The two queued bubbles trade places: a quick two-way whoop.
    SampleBuffer s = Blip(Waveform::Sine, 500, 900, 0.07f, 0.7f).Render();
    s.Mix(Blip(Waveform::Sine, 900, 600, 0.08f, 0.6f).Render(), 0.06f);
    Finish(s, 0.6f);
    return s;
}

// The chime enters at 0.18 s while the 0.25 s swoosh is still running, which ties the two
// together. By then the noise centre has climbed from 600 to about 1900 Hz.
SampleBuffer Cues::PopupOpen() {
    // A soft rising swoosh that ends on a small chime.
    SampleBuffer s = NoiseBurst{.seed = 1201, .seconds = 0.25f, .envelope = Envelope(0.15f, 0.1f, 0.0f, 0.0f),
                                .startHz = 600, .endHz = 3000, .q = 2.0f, .gain = 0.9f}.Render();
    s.Mix(Bell(Voice::MidiToHz(84), 0.35f, 0.35f, 0.6f), 0.18f);
    Finish(s, 0.55f);
    return s;
}

// Reverses the direction of PopupOpen, with the noise falling from 3000 to 500 Hz, and puts a
// falling tone in place of the chime.
SampleBuffer Cues::PopupClose() {
    // The same swoosh falling away.
    SampleBuffer s = NoiseBurst{.seed = 1301, .seconds = 0.22f, .envelope = Envelope(0.02f, 0.2f, 0.0f, 0.0f),
                                .startHz = 3000, .endHz = 500, .q = 2.0f, .gain = 0.9f}.Render();
    s.Mix(Blip(Waveform::Sine, 700, 400, 0.12f, 0.25f).Render(), 0.0f);
    Finish(s, 0.55f);
    return s;
}

SampleBuffer Cues::IceBreak() {
    // Crackle of breaking ice: bright noise grains and a glassy ring.
    SampleBuffer s;
    float at = 0;
    for (uint32_t i = 0; i < 6; ++i) {
        float hz = 3500.0f + 900.0f * static_cast<float>(i % 3);
        s.Mix(NoiseBurst{.seed = 1401 + i, .seconds = 0.05f, .envelope = Envelope::Percussive(0.0005f, 0.05f),
                         .startHz = hz, .endHz = hz * 0.8f, .q = 3.0f, .gain = 1.0f - 0.1f * static_cast<float>(i)}.Render(),
              at);
        at += 0.022f + 0.006f * static_cast<float>(i % 2);
    }
    s.Mix(Bell(Voice::MidiToHz(100), 0.3f, 0.3f), 0.0f);
    Finish(s, 0.7f);
    return s;
}

// The second bell's pitch is fractional on purpose: 6.3 semitones is a frequency ratio of about
// 1.44, which fits no scale step and gives the clash of metal. Brightness above 1 strengthens the
// upper partials, here to 0.63 of the fundamental for the second one.
SampleBuffer Cues::IronBreak() {
    // A metal clank: inharmonic ringing over a dull hit.
    SampleBuffer s = Bell(Voice::MidiToHz(57), 0.45f, 0.8f, 1.4f);
    s.Mix(Bell(Voice::MidiToHz(63.3f), 0.35f, 0.5f, 1.2f), 0.0f);
    s.Mix(NoiseBurst{.seed = 1501, .seconds = 0.05f, .envelope = Envelope::Percussive(0.0005f, 0.05f),
                     .startHz = 1200, .endHz = 600, .q = 1.0f, .gain = 1.5f}.Render(), 0.0f);
    Finish(s, 0.7f);
    return s;
}

// Notes start at 0, 0.09 and 0.18 s, and the bell lands on the third. A changed step has to move
// the bell as well.
SampleBuffer Cues::Rescue() {
    // A freed buddy: a bouncy rising three-note call.
    Voice v;
    v.waveform = Waveform::Triangle;
    v.holdSeconds = 0.08f;
    v.envelope = Envelope(0.004f, 0.06f, 0.6f, 0.08f);
    v.vibratoHz = 12;
    v.vibratoCents = 20;
    v.gain = 0.7f;
    SampleBuffer s = Arpeggio({79, 84, 88}, 0.09f, v);
    s.Mix(Bell(Voice::MidiToHz(91), 0.4f, 0.3f), 0.18f);
    Finish(s, 0.7f);
    return s;
}

// The first name identifies the clip and the list holds the events that play it. The flag is false
// for all of these, and no volume is given. To add a sound, write a recipe and register it here;
// an event that can reuse a clip only needs its name in that clip's list.
void Cues::Generate(SoundOutput& out) {
    out.Add({"shoot", false, {"Eff_BubbleShoot", "Eff_BoosterShoot", "Eff_BubbleShootBonus"}}, Shoot());
    out.Add({"burst", false, {"Eff_NormalBubbleBreak"}}, Burst());
    out.Add({"bounce", false, {"Eff_BubbleBounce"}}, Bounce());
    out.Add({"click", false, {"Eff_ButtonClick"}}, Click());
    out.Add({"land", false, {"Eff_BubbleShootMiss"}}, Land());
    out.Add({"fall", false, {"Eff_ClearTop"}}, Fall());
    out.Add({"win", false, {"Eff_UIPopupWin", "Eff_EndGameWin"}}, Win());
    out.Add({"lose", false, {"Eff_UIPopupLose"}}, Lose());
    out.Add({"star", false, {"Eff_UIStar", "Eff_UIStarHit", "Eff_UIStar_1", "Eff_UIStar_2", "Eff_UIStar_3", "Eff_UIMapUnlockLevel"}}, Star());
    out.Add({"coin", false, {"Eff_OpenGift", "Eff_OpenChest"}}, Coin());
    out.Add({"swap", false, {"Eff_BubbleSwap"}}, Swap());
    out.Add({"popup_open", false, {"Eff_UIPopupOpen", "Eff_UIPopupOpen_2", "Eff_UIOpenClosePopup", "Eff_UIStartGame"}}, PopupOpen());
    out.Add({"popup_close", false, {"Eff_UIPopupClose", "Eff_UIPopupClose_2"}}, PopupClose());
    out.Add({"ice_break", false, {"Eff_IceBreak"}}, IceBreak());
    out.Add({"iron_break", false, {"Eff_IronBreak"}}, IronBreak());
    out.Add({"rescue", false, {"Eff_BuddyRescue"}}, Rescue());
}

}  // namespace soundgen
