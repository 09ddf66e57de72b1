#include "tools/soundgen/VictoryCues.h"

#include "tools/soundgen/Layers.h"

namespace soundgen {

SampleBuffer VictoryCues::PipeBubble() {
    // A bubble goes into the liquid: a glassy upward "bloop" and a few fizzing beads.
    SampleBuffer s = Blip(Waveform::Sine, 420, 1350, 0.11f, 1.0f).Render();
    s.Mix(Blip(Waveform::Sine, 1900, 2300, 0.05f, 0.25f).Render(), 0.02f);
    s.Mix(NoiseBurst{.seed = 1101, .seconds = 0.14f, .envelope = Envelope::Percussive(0.004f, 0.14f),
                     .startHz = 4500, .endHz = 6000, .q = 5.0f, .gain = 0.6f}.Render(), 0.04f);
    LowPass(s, 6500);
    Finish(s, 0.6f);
    return s;
}

SampleBuffer VictoryCues::Crown() {
    // The crown: a bright major arpeggio ringing out over a low bell.
    Voice v;
    v.waveform = Waveform::Triangle;
    v.holdSeconds = 0.1f;
    v.envelope = Envelope(0.003f, 0.12f, 0.5f, 0.25f);
    v.gain = 0.6f;
    SampleBuffer s = Arpeggio({84, 88, 91, 96}, 0.07f, v);
    s.Mix(Bell(Voice::MidiToHz(72), 0.9f, 0.45f, 0.7f), 0.0f);
    s.Mix(Bell(Voice::MidiToHz(100), 0.7f, 0.35f), 0.28f);
    s.Mix(NoiseBurst{.seed = 1102, .seconds = 0.5f, .envelope = Envelope(0.08f, 0.4f, 0.0f, 0.0f),
                     .startHz = 7000, .endHz = 9500, .q = 4.0f, .gain = 0.4f}.Render(), 0.2f);
    Finish(s, 0.75f);
    return s;
}

void VictoryCues::Generate(SoundOutput& out) {
    out.Add({"pipe_bubble", false, {"Eff_PipeBubble"}}, PipeBubble());
    out.Add({"crown", false, {"Eff_Crown"}}, Crown());
}

}  // namespace soundgen
