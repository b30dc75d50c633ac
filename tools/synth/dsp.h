// The synthesiser's building blocks: mono signals, oscillators with pitch sweeps, ADSR
// envelopes, plucked strings, filters, echo and reverb, and 16-bit WAV encoding.
//
// Everything is deterministic: noise comes from a seeded generator of our own, never from the
// standard library's distributions, so one build writes the same bytes every time.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace synth {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Signal = std::vector<float>;

inline size_t FramesOf(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<size_t>(seconds * kRate + 0.5);
}
/// Equal temperament, A4 = 69 = 440 Hz.
double MidiToHz(double note);
/// "C4", "F#5", "Bb3" → Hz (C4 is middle C).
double NoteHz(std::string_view name);
/// The same name as a MIDI note number.
int NoteNumber(std::string_view name);

/// xorshift32: the one source of randomness of every recipe.
class Random {
  public:
    explicit Random(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    uint32_t NextBits();
    /// Uniform in [0, 1).
    double Next() { return (NextBits() >> 8) * (1.0 / 16777216.0); }
    double Range(double low, double high) { return low + (high - low) * Next(); }

  private:
    uint32_t state_;
};

/// Attack, decay to the sustain level, hold while the note is held, release.
struct Envelope {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.08;
    /// Level at `t` seconds after the start of a note held for `held` seconds.
    double At(double t, double held) const;
};

/// A curve through (seconds, value) points, straight between them and flat outside.
class Curve {
  public:
    /// A constant reads as a flat curve, so a fixed cutoff needs no braces.
    Curve(double constant) : points_{{0.0, constant}} {}
    Curve(std::initializer_list<std::pair<double, double>> points) : points_(points) {}
    double At(double t) const;

  private:
    std::vector<std::pair<double, double>> points_;
};

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Tone {
    Wave wave = Wave::Sine;
    double start = 0.0;         // seconds into the signal
    double length = 0.2;        // held seconds (the release follows)
    double frequency = 440.0;   // for noise: how often a new random value is drawn
    double endFrequency = 0.0;  // > 0: sweeps there over the held length
    double sweepShape = 1.0;    // < 1 fast at first, > 1 fast at the end
    double gain = 1.0;
    Envelope env{};
    double pulseWidth = 0.5;  // square
    double vibratoHz = 0.0;
    double vibratoSemitones = 0.0;
    double fmRatio = 0.0;  // > 0: a sine modulator at frequency × ratio (bells, metal)
    double fmIndex = 0.0;
    double fmDecay = 0.0;  // the modulation fades by exp(-t × decay): bright strike, mellow ring
    uint32_t seed = 1;
    const Curve* pitch = nullptr;  // set: the frequency follows it (a voice's melody), no sweep
};

/// Adds the tone into `out`, growing it as needed.
void AddTone(Signal& out, const Tone& tone);
/// A plucked string (Karplus-Strong): soft, warm, decays by itself.
void AddPluck(Signal& out, double start, double frequency, double seconds, double gain,
              double brightness, uint32_t seed);
/// Adds `from` into `out` at `start` seconds.
void Mix(Signal& out, const Signal& from, double start, double gain = 1.0);

enum class Filter { LowPass, HighPass, BandPass };
/// A resonant state-variable filter whose cutoff follows `cutoff` (seconds from `start`).
void ApplyFilter(Signal& s, Filter mode, const Curve& cutoff, double q = 0.707, double start = 0.0);
/// Multiplies by a curve over time (tremolo, swells, fades).
void ApplyGain(Signal& s, const Curve& gain);
void Echo(Signal& s, double delay, double feedback, double wet);
/// A small room: four damped combs and two all-passes; the tail lengthens the signal.
void Reverb(Signal& s, double room, double wet, double tailSeconds);

/// Scales so that the largest sample is `peakDb` below full scale.
void Normalize(Signal& s, double peakDb);
void FadeIn(Signal& s, double seconds);
void FadeOut(Signal& s, double seconds);
/// Cuts the near-silent end (below `thresholdDb`), keeping a few milliseconds.
void TrimTail(Signal& s, double thresholdDb);
/// For loops: adds everything past `loopSeconds` back onto the start, so the end flows
/// into the beginning as if the loop had already been playing.
void FoldLoop(Signal& s, double loopSeconds);
/// For loops of steady sound (water, wind): the `fadeSeconds` rendered past the end fade out
/// over the start while the start fades in, at equal power. Needs that much signal past the end.
void CrossfadeLoop(Signal& s, double loopSeconds, double fadeSeconds);

/// A mono 16-bit PCM WAV file at kRate.
std::vector<uint8_t> EncodeWav(const Signal& s);

}  // namespace synth
