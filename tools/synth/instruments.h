// Instruments shared by the recipes and the music: struck bells and bars, soft clicks, swept
// noise, a pad, a bass and light percussion. Each adds one note or hit into a signal.
#pragma once

#include <cstdint>

#include "tools/synth/dsp.h"

namespace synth {

/// Glassy bell: frequency-modulated sine whose brightness fades faster than its ring.
void Bell(Signal& s, double start, double hz, double seconds, double gain, double brightness = 1.0);
/// Wooden bar struck by a soft mallet.
void Marimba(Signal& s, double start, double hz, double seconds, double gain);
/// A tiny tick: a short sine blip and a breath of noise.
void Click(Signal& s, double start, double hz, double gain, uint32_t seed);
/// Noise through a band-pass whose centre glides from `fromHz` to `toHz`.
void Whoosh(Signal& s, double start, double seconds, double fromHz, double toHz, double gain,
            double q, uint32_t seed);
/// A round square-wave voice, filtered soft (chip tunes without the bite).
void SoftLead(Signal& s, double start, double hz, double seconds, double gain,
              double cutoffHz = 2500.0);
/// Warm chord pad: two detuned saws and a triangle, slow in, slow out, filtered low.
void Pad(Signal& s, double start, double hz, double seconds, double gain);
void Bass(Signal& s, double start, double hz, double seconds, double gain);
void Kick(Signal& s, double start, double gain);
void Shaker(Signal& s, double start, double gain, uint32_t seed);
void Snare(Signal& s, double start, double gain, uint32_t seed);
/// A water bubble: a sine that rises quickly as it closes.
void Bubble(Signal& s, double start, double hz, double gain);

}  // namespace synth
