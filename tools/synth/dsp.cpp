// The synthesiser's building blocks: oscillators, envelopes, filters, rooms and WAV output.
#include "tools/synth/dsp.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace synth {
namespace {

// Rounding down wraps negative values upwards, so -0.25 becomes 0.75. Frequency modulation can
// push a phase below zero, and the wave shapes need it within one cycle.
double Fraction(double x) {
    return x - std::floor(x);
}

// Removes the step of a naive saw or square at its jump (polynomial band-limited step), so
// high notes do not fold back into harsh tones at a 22 kHz rate.
double PolyBlep(double t, double dt) {
    // Without a positive step per sample there is no width to spread the jump over, and the
    // divisions below would fail.
    if (dt <= 0.0) return 0.0;
    // Just after the jump the correction climbs from -1 at t = 0 to 0 at t = dt.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    // Just before the wrap it climbs from 0 to +1, so the correction touches about one sample on
    // each side of the jump.
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Only ever lengthens, filling with silence, so sounds can be added in any order without cutting
// off earlier ones.
void Grow(Signal& s, size_t size) {
    if (s.size() < size) s.resize(size, 0.0f);
}

}  // namespace

// Note 69 is A at 440 Hz and 12 notes double the frequency, so 81 gives 880. Fractional notes fall
// between the keys.
double MidiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// Reads a letter, an optional # or b, then one octave digit. "a#3" gives 9 + 1 + 12 * 4 = 58 and
// "bb3" gives 11 - 1 + 48 = 58. An empty name yields 60, an unknown letter counts as c, a missing
// octave means 4, and further characters are ignored.
int NoteNumber(std::string_view name) {
    // Octaves start at c, so a and b carry the highest offsets although they come first in the
    // table.
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (name.empty()) return 60;
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    int note = (letter >= 'a' && letter <= 'g') ? kSemitone[letter - 'a'] : 0;
    size_t i = 1;
    if (i < name.size() && name[i] == '#')
        note += 1, ++i;
    else if (i < name.size() && name[i] == 'b')
        note -= 1, ++i;
    int octave = 4;
    if (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])))
        octave = name[i] - '0';
    return note + 12 * (octave + 1);
}

double NoteHz(std::string_view name) {
    return MidiToHz(NoteNumber(name));
}

// A xorshift generator: the same seed repeats the same sequence, which keeps rendered sounds
// reproducible. A state of zero would stay zero for ever.
uint32_t Random::NextBits() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

double Envelope::At(double t, double held) const {
    auto levelWhileHeld = [this](double u) {
        if (u < attack) return attack > 0.0 ? u / attack : 1.0;
        const double x = decay > 0.0 ? std::min(1.0, (u - attack) / decay) : 1.0;
        // Decay follows a square curve from 1 down to `sustain`. With sustain 0.4, halfway through
        // gives 0.4 + 0.6 * 0.25 = 0.55.
        return sustain + (1.0 - sustain) * (1.0 - x) * (1.0 - x);
    };
    if (t < 0.0) return 0.0;
    if (t <= held) return levelWhileHeld(t);
    if (release <= 0.0) return 0.0;
    const double y = (t - held) / release;
    if (y >= 1.0) return 0.0;
    // Release starts from the level reached when the note was let go, not from `sustain`, so a
    // note released during its attack does not jump.
    return levelWhileHeld(held) * (1.0 - y) * (1.0 - y);
}

// Needs at least one point, in ascending time. Values are held before the first and after the
// last, and two points at the same time make a step.
double Curve::At(double t) const {
    if (t <= points_.front().first) return points_.front().second;
    for (size_t i = 1; i < points_.size(); ++i) {
        const auto& [t1, v1] = points_[i];
        if (t <= t1) {
            const auto& [t0, v0] = points_[i - 1];
            return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
        }
    }
    return points_.back().second;
}

void AddTone(Signal& out, const Tone& tone) {
    const size_t begin = FramesOf(tone.start);
    // The release rings on after `length`, so the buffer has to cover both.
    const size_t count = FramesOf(tone.length + tone.env.release);
    Grow(out, begin + count);
    Random random(tone.seed);
    double phase = 0.0;
    double modulatorPhase = 0.0;
    // Starting `sinceDraw` at 1 forces a draw on the first noise sample, so `held` and `next` both
    // contain random values from then on.
    double held = 0.0, next = random.Range(-1.0, 1.0), sinceDraw = 1.0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double level = tone.env.At(t, tone.length);
        double frequency = tone.frequency;
        // A pitch curve takes precedence over the start-to-end sweep.
        if (tone.pitch) {
            frequency = tone.pitch->At(t);
        } else if (tone.endFrequency > 0.0 && tone.length > 0.0) {
            const double x = std::pow(std::min(1.0, t / tone.length), tone.sweepShape);
            // The sweep is even in pitch rather than in hertz: from 200 to 800 with shape 1 it
            // passes 400 halfway. The min above holds the end frequency through the release.
            frequency = tone.frequency * std::pow(tone.endFrequency / tone.frequency, x);
        }
        if (tone.vibratoHz > 0.0)
            frequency *= std::pow(
                2.0, tone.vibratoSemitones / 12.0 * std::sin(2.0 * kPi * tone.vibratoHz * t));
        const double dt = frequency / kRate;

        // Modulation is applied to a copy, so it bends the wave without disturbing the running
        // phase.
        double p = phase;
        if (tone.fmRatio > 0.0) {
            const double index = tone.fmIndex * std::exp(-t * tone.fmDecay);
            // The index is in radians while phases count whole cycles, hence the division by 2 pi.
            p += index * std::sin(2.0 * kPi * modulatorPhase) / (2.0 * kPi);
            modulatorPhase = Fraction(modulatorPhase + frequency * tone.fmRatio / kRate);
        }
        p = Fraction(p);

        double sample = 0.0;
        switch (tone.wave) {
            case Wave::Sine:
                sample = std::sin(2.0 * kPi * p);
                break;
            case Wave::Triangle:
                // The quarter-cycle offset makes the wave start at zero: p = 0 gives 0, 0.25 gives
                // -1 and 0.75 gives 1.
                sample = 2.0 * std::fabs(2.0 * Fraction(p + 0.25) - 1.0) - 1.0;
                break;
            case Wave::Saw:
                // The saw drops at the wrap, so the correction is subtracted. At p = 0 this gives
                // -1 + 1 = 0, the middle of the jump.
                sample = 2.0 * p - 1.0 - PolyBlep(p, dt);
                break;
            case Wave::Square:
                // The rising edge at p = 0 adds its correction and the falling edge at
                // `pulseWidth` subtracts one. The shifted phase is zero exactly at that second
                // edge.
                sample = (p < tone.pulseWidth ? 1.0 : -1.0) + PolyBlep(p, dt) -
                         PolyBlep(Fraction(p + 1.0 - tone.pulseWidth), dt);
                break;
            case Wave::Noise:
                // Sample-and-hold noise, smoothed between draws: lower rates sound darker.
                sinceDraw += dt;
                if (sinceDraw >= 1.0) {
                    sinceDraw -= std::floor(sinceDraw);
                    held = next;
                    next = random.Range(-1.0, 1.0);
                }
                sample = held + (next - held) * sinceDraw;
                break;
        }
        out[begin + i] += static_cast<float>(tone.gain * level * sample);
        // Phase is accumulated instead of computed from t, so a changing frequency bends the tone
        // without clicks.
        phase = Fraction(phase + dt);
    }
}

void AddPluck(Signal& out, double start, double frequency, double seconds, double gain,
              double brightness, uint32_t seed) {
    const size_t begin = FramesOf(start);
    const size_t count = FramesOf(seconds);
    Grow(out, begin + count);
    // The delay line holds one cycle, so pitch is rounded to whole samples, more coarsely for high
    // notes. Averaging neighbours needs at least two slots.
    const auto period = std::max<size_t>(2, static_cast<size_t>(kRate / frequency + 0.5));
    std::vector<double> line(period);
    Random random(seed);
    // A soft pick: noise smoothed by `brightness` (0 dull ... 1 bright).
    double smooth = 0.0;
    for (auto& v : line) {
        // Brightness 0 moves 15% of the way to each new random value, while 1 takes the raw noise.
        smooth += (random.Range(-1.0, 1.0) - smooth) * (0.15 + 0.85 * brightness);
        v = smooth;
    }
    double mean = 0.0;
    for (double v : line) mean += v;
    mean /= static_cast<double>(period);
    // The averaging loop hardly damps a constant offset, so it is removed before the string starts
    // to sound.
    for (auto& v : line) v -= mean;
    const double fadeStart = seconds * 0.8;
    size_t index = 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const size_t nextIndex = (index + 1) % period;
        const double value = line[index];
        // Averaging neighbours wears down high partials faster than low ones, as on a plucked
        // string, and 0.996 adds a small overall loss on each pass.
        line[index] = 0.996 * 0.5 * (line[index] + line[nextIndex]);
        index = nextIndex;
        const double fade =
            t < fadeStart ? 1.0 : std::max(0.0, 1.0 - (t - fadeStart) / (seconds - fadeStart));
        out[begin + i] += static_cast<float>(gain * value * fade);
    }
}

// `from` must be a different signal from `out`, because growing `out` would also change the range
// being copied.
void Mix(Signal& out, const Signal& from, double start, double gain) {
    const size_t begin = FramesOf(start);
    Grow(out, begin + from.size());
    for (size_t i = 0; i < from.size(); ++i) out[begin + i] += static_cast<float>(from[i] * gain);
}

void ApplyFilter(Signal& s, Filter mode, const Curve& cutoff, double q, double start) {
    // Zero-delay-feedback state-variable filter: stable while its cutoff moves every sample.
    double ic1 = 0.0, ic2 = 0.0;
    // The floor on q keeps the damping finite, at 10 at most.
    const double k = 1.0 / std::max(0.1, q);
    for (size_t i = 0; i < s.size(); ++i) {
        // Curve time counts from `start`, so samples before it use the curve's first value.
        const double t = static_cast<double>(i) / kRate - start;
        // The tangent below runs towards infinity at half the sample rate, so the cutoff is kept
        // short of it.
        const double fc = std::clamp(cutoff.At(t), 10.0, 0.45 * kRate);
        const double g = std::tan(kPi * fc / kRate);
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v0 = s[i];
        const double v3 = v0 - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        double y = v2;
        // v2 is the low-pass output and v1 the band; the high-pass is what remains of the input
        // without them.
        if (mode == Filter::HighPass) y = v0 - k * v1 - v2;
        if (mode == Filter::BandPass) y = k * v1;  // unity gain at the centre
        s[i] = static_cast<float>(y);
    }
}

void ApplyGain(Signal& s, const Curve& gain) {
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(s[i] * gain.At(static_cast<double>(i) / kRate));
}

void Echo(Signal& s, double delay, double feedback, double wet) {
    // The length is used as a modulus, so it must not be zero.
    const size_t d = std::max<size_t>(1, FramesOf(delay));
    const size_t original = s.size();
    // Leaves room for four repeats after the last sample; feedback beyond that is cut off.
    Grow(s, original + d * 4);
    std::vector<float> line(d, 0.0f);
    for (size_t i = 0; i < s.size(); ++i) {
        const float delayed = line[i % d];
        // The old value is read before the slot is overwritten, which makes the delay exactly d
        // samples. With feedback 0.5 and wet 0.4, a click of 1 repeats at 0.4, 0.2, 0.1 and 0.05.
        line[i % d] = static_cast<float>(s[i] + delayed * feedback);
        s[i] = static_cast<float>(s[i] + delayed * wet);
    }
}

void Reverb(Signal& s, double room, double wet, double tailSeconds) {
    Grow(s, s.size() + FramesOf(tailSeconds));
    // Mutually prime delays (samples at 22 kHz) so the echoes do not line up into a buzz.
    constexpr std::array<size_t, 4> kCombs{557, 593, 641, 677};
    constexpr std::array<size_t, 2> kAllPasses{277, 211};
    // Room sizes 0 to 1 map to 0.7 to 0.95. Staying below 1 is what makes the tail die away.
    const double feedback = 0.7 + 0.25 * std::clamp(room, 0.0, 1.0);
    const double damping = 0.3;
    std::array<std::vector<double>, 4> combs;
    std::array<size_t, 4> combAt{};
    std::array<double, 4> combLow{};
    for (size_t c = 0; c < 4; ++c) combs[c].assign(kCombs[c], 0.0);
    std::array<std::vector<double>, 2> passes;
    std::array<size_t, 2> passAt{};
    for (size_t a = 0; a < 2; ++a) passes[a].assign(kAllPasses[a], 0.0);

    for (auto& sample : s) {
        const double input = sample * 0.25;
        double out = 0.0;
        for (size_t c = 0; c < 4; ++c) {
            double& slot = combs[c][combAt[c]];
            out += slot;
            // A low-pass inside the feedback path takes some treble from each pass, so the tail
            // grows duller as it fades.
            combLow[c] = slot * (1.0 - damping) + combLow[c] * damping;
            slot = input + combLow[c] * feedback;
            combAt[c] = (combAt[c] + 1) % kCombs[c];
        }
        for (size_t a = 0; a < 2; ++a) {
            // The all-pass stages smear the comb echoes into a denser tail. The slot is copied
            // first because it is overwritten before the output is formed.
            double& slot = passes[a][passAt[a]];
            const double buffered = slot;
            slot = out + buffered * 0.5;
            out = buffered - out;
            passAt[a] = (passAt[a] + 1) % kAllPasses[a];
        }
        // The dry part falls only half as fast as the wet part rises: wet 0.4 mixes 0.8 dry with
        // 0.4 reverb.
        sample = static_cast<float>(sample * (1.0 - wet * 0.5) + out * wet);
    }
}

void Normalize(Signal& s, double peakDb) {
    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    // Silence has no peak to scale by and is left as it is.
    if (peak <= 0.0f) return;
    // For example, -20 dB is 0.1 of full scale, so a peak of 0.5 is scaled by 0.2.
    const double scale = std::pow(10.0, peakDb / 20.0) / peak;
    for (auto& v : s) v = static_cast<float>(v * scale);
}

void FadeIn(Signal& s, double seconds) {
    const size_t n = std::min(s.size(), FramesOf(seconds));
    for (size_t i = 0; i < n; ++i)
        s[i] = static_cast<float>(s[i] * static_cast<double>(i) / static_cast<double>(n));
}

// Counts back from the end, so the last sample becomes exactly zero. An empty fade skips the loop
// and its division.
void FadeOut(Signal& s, double seconds) {
    const size_t n = std::min(s.size(), FramesOf(seconds));
    for (size_t i = 0; i < n; ++i)
        s[s.size() - 1 - i] = static_cast<float>(s[s.size() - 1 - i] * static_cast<double>(i) /
                                                 static_cast<double>(n));
}

void TrimTail(Signal& s, double thresholdDb) {
    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    // The threshold is relative to the signal's own peak: -40 dB means a hundredth of it. In a
    // silent signal it is zero and nothing is trimmed.
    const auto threshold = static_cast<float>(peak * std::pow(10.0, thresholdDb / 20.0));
    size_t last = s.size();
    while (last > 0 && std::fabs(s[last - 1]) < threshold) --last;
    // Keeps 10 ms after the last loud sample, but never lengthens the signal.
    s.resize(std::min(s.size(), last + FramesOf(0.01)));
}

void FoldLoop(Signal& s, double loopSeconds) {
    const size_t loop = FramesOf(loopSeconds);
    if (loop == 0 || s.size() <= loop) {
        Grow(s, loop);
        return;
    }
    // The tail is added onto the beginning, so notes ring across the seam. A tail longer than the
    // loop wraps round again.
    for (size_t i = loop; i < s.size(); ++i) s[i % loop] += s[i];
    s.resize(loop);
}

void CrossfadeLoop(Signal& s, double loopSeconds, double fadeSeconds) {
    const size_t loop = FramesOf(loopSeconds);
    // The fade can use only the material beyond the loop end, so it is measured before the signal
    // is padded.
    const size_t fade = std::min(FramesOf(fadeSeconds), s.size() > loop ? s.size() - loop : 0);
    Grow(s, loop);
    for (size_t i = 0; i < fade; ++i) {
        // The squares of sine and cosine add up to 1, which keeps the power steady. At i = 0 the
        // output is s[loop], the sample that follows the loop's last one, so the repeat joins
        // smoothly.
        const double angle = 0.5 * kPi * static_cast<double>(i) / static_cast<double>(fade);
        s[i] = static_cast<float>(s[i] * std::sin(angle) + s[loop + i] * std::cos(angle));
    }
    s.resize(loop);
}

std::vector<uint8_t> EncodeWav(const Signal& s) {
    std::vector<uint8_t> out;
    out.reserve(44 + s.size() * 2);
    auto put = [&out](uint32_t value, int bytes) {
        // WAV numbers are little-endian, so the lowest byte goes first whatever the machine's own
        // order.
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    auto tag = [&out](const char* text) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(text[i]));
    };
    const auto dataBytes = static_cast<uint32_t>(s.size() * 2);
    tag("RIFF");
    // The RIFF size leaves out its own 8-byte chunk header: 44 header bytes minus 8 is 36.
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(kRate, 4);
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    for (float v : s) {
        // Clamping comes before the conversion, as a louder sample would wrap round in 16 bits.
        // Full scale maps to 32767 and -32767.
        const long q = std::lround(std::clamp(static_cast<double>(v), -1.0, 1.0) * 32767.0);
        put(static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(q))), 2);
    }
    return out;
}

}  // namespace synth
