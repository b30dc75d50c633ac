// Instruments shared by the recipes and the music.
#include "tools/synth/instruments.h"

#include <algorithm>
#include <cmath>

namespace synth {

// Builds each note or hit by stacking a few enveloped tones and adding the result to whatever the
// caller's signal already holds, so notes can overlap and chords are repeated calls. Unfiltered
// layers go straight into that signal at the start time. Layers that need a filter are first
// rendered at time zero in a local signal, filtered there and then mixed in at the start time,
// because a filter works in place on a whole signal and would otherwise colour earlier notes.
// Nothing is kept between calls; noise depends on the seed passed in, so equal arguments give
// equal hits.
void Bell(Signal& s, double start, double hz, double seconds, double gain, double brightness) {
    // High bells get less modulation: their sidebands would otherwise pass the top of the
    // band and fold back as a hiss.
    const double headroom = std::clamp(1.5 - 4.5 * hz / (0.45 * kRate), 0.0, 1.0);
    // Headroom is 1 up to about 1100 Hz and 0 from about 3300 Hz. At 2093 Hz it is 1.5 - 0.95 =
    // 0.55, so the index drops from 1.6 to about 0.88 at full brightness.
    AddTone(s, {.wave = Wave::Sine,
                .start = start,
                .length = seconds,
                .frequency = hz,
                .gain = gain,
                .env = {.attack = 0.002, .decay = seconds, .sustain = 0.0, .release = 0.02},
                .fmRatio = 3.5,
                .fmIndex = 1.6 * brightness * headroom,
                .fmDecay = 9.0});
    // The hum an octave below gives the bell a body, the partial above its sparkle.
    AddTone(s, {.wave = Wave::Sine,
                .start = start,
                .length = seconds * 0.7,
                .frequency = hz * 0.5,
                .gain = gain * 0.12,
                .env = {.attack = 0.004, .decay = seconds * 0.7, .sustain = 0.0, .release = 0.02}});
    // This partial is not scaled by headroom. At 2.76 times the note it stays below half of kRate
    // for notes up to about 3990 Hz.
    AddTone(s, {.wave = Wave::Sine,
                .start = start,
                .length = seconds * 0.2,
                .frequency = hz * 2.76,
                .gain = gain * 0.1 * brightness,
                .env = {.attack = 0.001, .decay = seconds * 0.2, .sustain = 0.0, .release = 0.01}});
}

// Three sines with ever shorter decays, so the tone starts bright and ends as a plain fundamental.
// For 440 Hz they lie at 440, 1760 and 4356 Hz.
void Marimba(Signal& s, double start, double hz, double seconds, double gain) {
    AddTone(s, {.wave = Wave::Sine,
                .start = start,
                .length = seconds,
                .frequency = hz,
                .gain = gain,
                .env = {.attack = 0.002, .decay = seconds, .sustain = 0.0, .release = 0.02}});
    AddTone(s, {.wave = Wave::Sine,
                .start = start,
                .length = seconds * 0.3,
                .frequency = hz * 4.0,
                .gain = gain * 0.22,
                .env = {.attack = 0.001, .decay = seconds * 0.3, .sustain = 0.0, .release = 0.01}});
    // The knock of the mallet lasts 25 ms whatever the note's length, while the two layers above
    // stretch with it.
    AddTone(s, {.wave = Wave::Sine,
                .start = start,
                .length = 0.025,
                .frequency = hz * 9.9,
                .gain = gain * 0.05,
                .env = {.attack = 0.0005, .decay = 0.025, .sustain = 0.0, .release = 0.005}});
}

void Click(Signal& s, double start, double hz, double gain, uint32_t seed) {
    AddTone(s, {.wave = Wave::Sine,
                .start = start,
                .length = 0.03,
                .frequency = hz,
                .endFrequency = hz * 0.7,
                .gain = gain,
                .env = {.attack = 0.0008, .decay = 0.03, .sustain = 0.0, .release = 0.006}});
    // The noise needs its own signal, since the band-pass must not touch the sine or anything
    // already in the target.
    Signal tick;
    AddTone(tick, {.wave = Wave::Noise,
                   .start = 0.0,
                   .length = 0.006,
                   .frequency = kRate,
                   .gain = gain * 0.25,
                   .env = {.attack = 0.0005, .decay = 0.006, .sustain = 0.0, .release = 0.002},
                   .seed = seed});
    // The centre follows the pitch, so a higher click also has a higher tick: 1300 Hz puts it at
    // 3250 Hz.
    ApplyFilter(tick, Filter::BandPass, hz * 2.5, 1.0);
    Mix(s, tick, start);
}

// The envelope is cut to fit: attack 0.4 and decay 0.2 fill the held 0.6 of the duration, and the
// release takes the last 0.4. With 0.35 seconds the noise peaks at 0.14, is released at 0.21 and
// ends at 0.35, just as the glide arrives.
void Whoosh(Signal& s, double start, double seconds, double fromHz, double toHz, double gain,
            double q, uint32_t seed) {
    Signal air;
    AddTone(air, {.wave = Wave::Noise,
                  .start = 0.0,
                  .length = seconds * 0.6,
                  .frequency = kRate,
                  .gain = gain,
                  .env = {.attack = seconds * 0.4,
                          .decay = seconds * 0.2,
                          .sustain = 0.6,
                          .release = seconds * 0.4},
                  .seed = seed});
    // The curve's times count from the start of the local signal, which is why the noise is placed
    // at zero and moved to its start afterwards.
    ApplyFilter(air, Filter::BandPass, Curve{{0.0, fromHz}, {seconds, toHz}}, q);
    Mix(s, air, start);
}

// The length is the held time; an 80 ms release follows, so notes set closer than that overlap a
// little.
void SoftLead(Signal& s, double start, double hz, double seconds, double gain, double cutoffHz) {
    Signal voice;
    AddTone(voice, {.wave = Wave::Square,
                    .start = 0.0,
                    .length = seconds,
                    .frequency = hz,
                    .gain = gain * 0.5,
                    .env = {.attack = 0.008, .decay = 0.12, .sustain = 0.6, .release = 0.08},
                    .pulseWidth = 0.35,
                    .vibratoHz = 5.5,
                    .vibratoSemitones = 0.08});
    // A steady sine on the same pitch fills in the fundamental. It has no vibrato, so the square
    // drifts slightly against it.
    AddTone(voice, {.wave = Wave::Sine,
                    .start = 0.0,
                    .length = seconds,
                    .frequency = hz,
                    .gain = gain * 0.6,
                    .env = {.attack = 0.008, .decay = 0.12, .sustain = 0.7, .release = 0.08}});
    ApplyFilter(voice, Filter::LowPass, cutoffHz, 0.6);
    Mix(s, voice, start);
}

// Attack and decay take 0.75 seconds together, so a shorter chord is released before it settles.
// The 0.6 second release then runs on past the given length, into the next chord if there is one.
void Pad(Signal& s, double start, double hz, double seconds, double gain) {
    Signal pad;
    const Envelope slow{.attack = 0.35, .decay = 0.4, .sustain = 0.8, .release = 0.6};
    // Six cents down and six up: at 440 Hz the saws differ by about 3 Hz, heard as a slow beating.
    for (double detune : {-0.06, 0.06})
        AddTone(pad, {.wave = Wave::Saw,
                      .length = seconds,
                      .frequency = hz * std::pow(2.0, detune / 12.0),
                      .gain = gain * 0.3,
                      .env = slow});
    AddTone(pad, {.wave = Wave::Triangle,
                  .length = seconds,
                  .frequency = hz,
                  .gain = gain * 0.5,
                  .env = slow});
    ApplyFilter(pad, Filter::LowPass, 1100.0, 0.5);
    Mix(s, pad, start);
}

// Both layers share pitch and envelope, so they act as one voice, the sine adding weight to the
// triangle's fundamental. Their gains add up to 1.2 times the given one.
void Bass(Signal& s, double start, double hz, double seconds, double gain) {
    const Envelope round{.attack = 0.006, .decay = 0.25, .sustain = 0.55, .release = 0.08};
    AddTone(s, {.wave = Wave::Triangle,
                .start = start,
                .length = seconds,
                .frequency = hz,
                .gain = gain * 0.7,
                .env = round});
    AddTone(s, {.wave = Wave::Sine,
                .start = start,
                .length = seconds,
                .frequency = hz,
                .gain = gain * 0.5,
                .env = round});
}

// The sweep shape below 1 makes most of the fall from 130 to 48 Hz happen early, which gives the
// thump its punch.
void Kick(Signal& s, double start, double gain) {
    AddTone(s, {.wave = Wave::Sine,
                .start = start,
                .length = 0.22,
                .frequency = 130.0,
                .endFrequency = 48.0,
                .sweepShape = 0.4,
                .gain = gain,
                .env = {.attack = 0.002, .decay = 0.22, .sustain = 0.0, .release = 0.03}});
}

void Shaker(Signal& s, double start, double gain, uint32_t seed) {
    Signal grains;
    AddTone(grains, {.wave = Wave::Noise,
                     .length = 0.045,
                     .frequency = kRate,
                     .gain = gain,
                     .env = {.attack = 0.008, .decay = 0.04, .sustain = 0.0, .release = 0.01},
                     .seed = seed});
    ApplyFilter(grains, Filter::HighPass, 5500.0, 0.7);
    Mix(s, grains, start);
}

void Snare(Signal& s, double start, double gain, uint32_t seed) {
    Signal hit;
    AddTone(hit, {.wave = Wave::Noise,
                  .length = 0.12,
                  .frequency = kRate,
                  .gain = gain * 0.7,
                  .env = {.attack = 0.001, .decay = 0.12, .sustain = 0.0, .release = 0.02},
                  .seed = seed});
    ApplyFilter(hit, Filter::BandPass, 2200.0, 0.6);
    // The drum's body is added after the filter on purpose: a band-pass around 2200 Hz would take
    // most of a 210 Hz tone away.
    AddTone(hit, {.wave = Wave::Triangle,
                  .length = 0.06,
                  .frequency = 210.0,
                  .endFrequency = 160.0,
                  .gain = gain * 0.5,
                  .env = {.attack = 0.001, .decay = 0.06, .sustain = 0.0, .release = 0.01}});
    Mix(s, hit, start);
}

// A shape above 1 holds the pitch back and lets it shoot up at the end: 1100 Hz ends at 2420 Hz.
void Bubble(Signal& s, double start, double hz, double gain) {
    AddTone(s, {.wave = Wave::Sine,
                .start = start,
                .length = 0.05,
                .frequency = hz,
                .endFrequency = hz * 2.2,
                .sweepShape = 1.6,
                .gain = gain,
                .env = {.attack = 0.002, .decay = 0.05, .sustain = 0.2, .release = 0.015}});
}

}  // namespace synth
