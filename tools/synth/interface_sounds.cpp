// Recipes of the interface sounds: buttons, screens opening and closing, coins, wins,
// losses, right and wrong answers, timers and the little fanfares around them.
#include <cmath>

#include "tools/synth/instruments.h"
#include "tools/synth/recipes.h"

namespace synth {
namespace {

// Renders the interface sounds, one parameterless function per sound, and lists them by name in
// the table at the end. Each function starts from an empty signal, places notes and tones by their
// time in seconds, and returns the result by value. Where reverb is used it comes last, so that it
// covers every layer. Noise seeds are fixed numbers, so a recipe gives the same samples on each
// call, and no recipe depends on another having run. Peak levels are left as they fall: gains set
// the balance within a sound, and overlapping notes can add up to more than 1.
constexpr Envelope kBlip{.attack = 0.002, .decay = 0.1, .sustain = 0.0, .release = 0.03};

// ----- Buttons and screens ---------------------------------------------------------------

Signal ClickSfx() {
    Signal s;
    Click(s, 0.0, 1300.0, 1.0, 11);
    // A triangle at half the click's starting pitch gives the tick some body.
    AddTone(s, {.wave = Wave::Triangle,
                .length = 0.02,
                .frequency = 650.0,
                .gain = 0.3,
                .env = {.attack = 0.001, .decay = 0.02, .sustain = 0.0, .release = 0.01}});
    return s;
}

Signal HomeClick() {
    Signal s;
    AddTone(s, {.length = 0.09,
                .frequency = 520.0,
                .endFrequency = 800.0,
                .sweepShape = 0.6,
                .gain = 1.0,
                .env = kBlip});
    // The overtone starts and ends an octave above the main tone but sweeps in 70 ms instead of
    // 90, so it arrives first and is gone sooner.
    AddTone(s, {.length = 0.07,
                .frequency = 1040.0,
                .endFrequency = 1600.0,
                .sweepShape = 0.6,
                .gain = 0.2,
                .env = kBlip});
    Click(s, 0.0, 1800.0, 0.3, 12);
    return s;
}

Signal ClickAnswer() {
    Signal s;
    AddTone(s, {.wave = Wave::Triangle,
                .length = 0.045,
                .frequency = 980.0,
                .endFrequency = 1100.0,
                .gain = 0.9,
                .env = {.attack = 0.001, .decay = 0.05, .sustain = 0.0, .release = 0.015}});
    // Twice the main tone's starting pitch, but held still while the main tone glides up, and over
    // in less than half the time.
    AddTone(s, {.length = 0.02,
                .frequency = 1960.0,
                .gain = 0.25,
                .env = {.attack = 0.001, .decay = 0.02, .sustain = 0.0, .release = 0.01}});
    return s;
}

Signal PopUpOpen() {
    Signal s;
    // The pitch triples, an octave and a fifth up. The decay is longer than the held time, so the
    // release cuts in while the tone is still sounding.
    AddTone(s, {.length = 0.12,
                .frequency = 330.0,
                .endFrequency = 990.0,
                .sweepShape = 0.7,
                .gain = 1.0,
                .env = {.attack = 0.004, .decay = 0.15, .sustain = 0.0, .release = 0.04}});
    AddTone(s, {.length = 0.1,
                .frequency = 660.0,
                .endFrequency = 1980.0,
                .sweepShape = 0.7,
                .gain = 0.18,
                .env = {.attack = 0.004, .decay = 0.12, .sustain = 0.0, .release = 0.03}});
    // The bubble starts before the 120 ms sweep has finished, so the two join into one gesture.
    Bubble(s, 0.08, 1100.0, 0.3);
    return s;
}

Signal PopUpClose() {
    Signal s;
    // The counterpart of PopUpOpen: the same two layers an octave apart, but falling, and without
    // the bubble.
    AddTone(s, {.length = 0.11,
                .frequency = 900.0,
                .endFrequency = 320.0,
                .sweepShape = 0.8,
                .gain = 1.0,
                .env = {.attack = 0.003, .decay = 0.13, .sustain = 0.0, .release = 0.04}});
    AddTone(s, {.length = 0.09,
                .frequency = 1800.0,
                .endFrequency = 640.0,
                .sweepShape = 0.8,
                .gain = 0.15,
                .env = {.attack = 0.003, .decay = 0.1, .sustain = 0.0, .release = 0.03}});
    return s;
}

Signal Popup2() {
    Signal s;
    // Shape 2 keeps the pitch low for most of the 60 ms and then lets it leap, which makes the
    // pop.
    AddTone(s, {.length = 0.06,
                .frequency = 300.0,
                .endFrequency = 1400.0,
                .sweepShape = 2.0,
                .gain = 1.0,
                .env = {.attack = 0.002, .decay = 0.07, .sustain = 0.0, .release = 0.02}});
    // The second, softer pop enters at 70 ms, during the 20 ms release of the first, so there is
    // no gap between them.
    AddTone(s, {.start = 0.07,
                .length = 0.06,
                .frequency = 420.0,
                .endFrequency = 1800.0,
                .sweepShape = 2.0,
                .gain = 0.6,
                .env = {.attack = 0.002, .decay = 0.07, .sustain = 0.0, .release = 0.02}});
    return s;
}

Signal BackHome() {
    Signal s;
    Marimba(s, 0.0, NoteHz("G5"), 0.35, 0.8);
    Marimba(s, 0.12, NoteHz("C5"), 0.5, 1.0);
    // Reverb processes the whole signal as it stands; a note added after this line would stay dry.
    Reverb(s, 0.3, 0.2, 0.3);
    return s;
}

Signal NextLevel() {
    Signal s;
    const char* notes[] = {"C5", "E5", "G5"};
    for (int i = 0; i < 3; ++i) Marimba(s, 0.08 * i, NoteHz(notes[i]), 0.35, 0.8);
    // The bell falls on the next step of the run, 3 × 0.08 = 0.24, and completes the chord with
    // the upper C.
    Bell(s, 0.24, NoteHz("C6"), 0.7, 0.6);
    Reverb(s, 0.4, 0.25, 0.4);
    return s;
}

Signal OpenGame() {
    Signal s;
    Whoosh(s, 0.0, 0.35, 400.0, 3000.0, 0.6, 1.5, 21);
    const char* chord[] = {"C5", "E5", "G5", "C6"};
    // The chord is strummed from 0.22 to 0.295 seconds, so every bell is struck before the 0.35
    // second whoosh has died away.
    for (int i = 0; i < 4; ++i) Bell(s, 0.22 + 0.025 * i, NoteHz(chord[i]), 0.9, 0.45);
    Reverb(s, 0.5, 0.3, 0.5);
    return s;
}

Signal Restart() {
    Signal s;
    // Down and then up again. This tone's release ends at 0.08 + 0.02 = 0.1 seconds, exactly where
    // the rising one begins at the same 420 Hz.
    AddTone(s, {.wave = Wave::Triangle,
                .length = 0.08,
                .frequency = 900.0,
                .endFrequency = 420.0,
                .gain = 0.8,
                .env = {.attack = 0.002, .decay = 0.09, .sustain = 0.3, .release = 0.02}});
    AddTone(s, {.wave = Wave::Triangle,
                .start = 0.1,
                .length = 0.1,
                .frequency = 420.0,
                .endFrequency = 1000.0,
                .gain = 0.8,
                .env = {.attack = 0.002, .decay = 0.1, .sustain = 0.3, .release = 0.03}});
    // Length and sweep shape match the rising triangle, so this layer stays an octave above it all
    // the way.
    AddTone(s, {.start = 0.1,
                .length = 0.1,
                .frequency = 840.0,
                .endFrequency = 2000.0,
                .gain = 0.15,
                .env = kBlip});
    return s;
}

// ----- Ends of levels ------------------------------------------------------------------------

Signal EndGame() {
    Signal s;
    const char* run[] = {"C5", "E5", "G5"};
    for (int i = 0; i < 3; ++i) SoftLead(s, 0.11 * i, NoteHz(run[i]), 0.09, 0.7);
    // The full chord lands on the beat after the run, 3 × 0.11 = 0.33. The bells and the kick
    // share that time and must move with it if the run changes.
    for (const char* n : {"C5", "E5", "G5", "C6"}) SoftLead(s, 0.33, NoteHz(n), 0.9, 0.35, 2200.0);
    Bell(s, 0.33, NoteHz("C7"), 1.0, 0.25);
    Bell(s, 0.33, NoteHz("G6"), 1.0, 0.2);
    Kick(s, 0.33, 0.35);
    Reverb(s, 0.6, 0.3, 0.8);
    return s;
}

Signal EndGameFail() {
    Signal s;
    const char* notes[] = {"G4", "F#4", "F4", "E4"};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        Signal note;
        // A short note lasts 0.26 + 0.12 = 0.38 seconds but the next comes after 0.32, so the
        // slide down in semitones is unbroken. The last note is held longer and is the one with
        // vibrato.
        AddTone(note, {.wave = Wave::Saw,
                       .length = last ? 0.8 : 0.26,
                       .frequency = NoteHz(notes[i]),
                       .gain = 0.6,
                       .env = {.attack = 0.02, .decay = 0.1, .sustain = 0.8, .release = 0.12},
                       .vibratoHz = last ? 5.0 : 0.0,
                       .vibratoSemitones = last ? 0.35 : 0.0});
        // The "wah" of a muted trombone: the filter opens and closes on every note.
        const double len = last ? 0.9 : 0.3;
        // Each note has its own signal so that the filter movement starts afresh with it. On a
        // short note the cutoff peaks at 0.105 seconds and is closed at 0.3; past its last point
        // the curve is flat, so the release stays dark.
        ApplyFilter(note, Filter::LowPass, Curve{{0.0, 500.0}, {len * 0.35, 1600.0}, {len, 450.0}},
                    1.8);
        Mix(s, note, 0.32 * i);
    }
    Reverb(s, 0.4, 0.2, 0.6);
    return s;
}

Signal Firework() {
    Signal s;
    Random random(31);
    // The whistle, with a fast flutter. Held time and release end at 0.5 + 0.05 = 0.55 seconds,
    // the moment of the bang.
    AddTone(s, {.length = 0.5,
                .frequency = 700.0,
                .endFrequency = 1900.0,
                .sweepShape = 0.8,
                .gain = 0.18,
                .env = {.attack = 0.05, .decay = 0.3, .sustain = 0.8, .release = 0.05},
                .vibratoHz = 14.0,
                .vibratoSemitones = 0.3});
    Signal bang;
    // Held for just 50 ms, the noise is released near its full level, and the 0.6 second release
    // makes the long tail. The low-pass below closes over the same time, so the bang grows duller
    // as it fades.
    AddTone(bang, {.wave = Wave::Noise,
                   .length = 0.05,
                   .frequency = kRate,
                   .gain = 1.0,
                   .env = {.attack = 0.002, .decay = 0.6, .sustain = 0.0, .release = 0.6},
                   .seed = 32});
    ApplyFilter(bang, Filter::LowPass, Curve{{0.0, 4000.0}, {0.6, 300.0}}, 0.7);
    Mix(s, bang, 0.55, 0.8);
    AddTone(s, {.start = 0.55,
                .length = 0.3,
                .frequency = 90.0,
                .endFrequency = 40.0,
                .gain = 0.6,
                .env = {.attack = 0.002, .decay = 0.3, .sustain = 0.0, .release = 0.05}});
    Signal crackle;
    // One generator supplies both the time and the loudness of each grain, in that order. An extra
    // draw anywhere in the loop would change every grain after it.
    for (int i = 0; i < 34; ++i) {
        const double at = random.Range(0.7, 1.7);
        // This relies on the time range being one second wide: a grain at 1.2 gets 0.5, and one
        // near 1.7 almost nothing. A longer range would make the factor negative.
        const double fade = 1.0 - (at - 0.7);
        AddTone(crackle,
                {.wave = Wave::Noise,
                 .start = at,
                 .length = 0.004,
                 .frequency = kRate,
                 .gain = 0.5 * fade * random.Range(0.4, 1.0),
                 .env = {.attack = 0.0005, .decay = 0.004, .sustain = 0.0, .release = 0.003},
                 .seed = 100u + static_cast<uint32_t>(i)});
    }
    ApplyFilter(crackle, Filter::HighPass, 2000.0, 0.7);
    // The grains already sit at their final times, so they are mixed in at zero. They had a
    // separate signal so that the high-pass would not thin out the bang.
    Mix(s, crackle, 0.0);
    Reverb(s, 0.7, 0.3, 0.7);
    return s;
}

Signal Clap() {
    Signal s;
    Random random(41);
    // About 65 claps a second. Each takes three draws in a fixed order: time, loudness and filter
    // centre.
    for (int i = 0; i < 130; ++i) {
        const double at = random.Range(0.0, 2.0);
        // The crowd swells in, then thins out.
        const double crowd =
            at < 0.25 ? at / 0.25 : (at > 1.4 ? std::max(0.0, 1.0 - (at - 1.4) / 0.6) : 1.0);
        Signal hand;
        AddTone(hand, {.wave = Wave::Noise,
                       .length = 0.012,
                       .frequency = kRate,
                       .gain = random.Range(0.5, 1.0) * crowd,
                       .env = {.attack = 0.001, .decay = 0.012, .sustain = 0.0, .release = 0.02},
                       .seed = 200u + static_cast<uint32_t>(i)});
        // Each clap gets its own centre, so the hands sound different. The filter runs over a few
        // hundredths of a second per clap and leaves the earlier ones alone.
        ApplyFilter(hand, Filter::BandPass, random.Range(1100.0, 2400.0), 1.2);
        Mix(s, hand, at);
    }
    Reverb(s, 0.5, 0.35, 0.5);
    return s;
}

Signal Purchase() {
    Signal s;
    Signal ka;
    AddTone(ka, {.wave = Wave::Noise,
                 .length = 0.03,
                 .frequency = kRate,
                 .gain = 0.5,
                 .env = {.attack = 0.001, .decay = 0.04, .sustain = 0.0, .release = 0.01},
                 .seed = 51});
    ApplyFilter(ka, Filter::BandPass, 3000.0, 1.5);
    Mix(s, ka, 0.0);
    Bell(s, 0.05, NoteHz("E6"), 0.5, 0.6);
    Bell(s, 0.13, NoteHz("B6"), 0.9, 0.7);
    // Falling coins: each bell is 2 % sharper than the first by one more step, up to 8 %. These
    // pitches lie between the notes of a scale, so they jingle instead of forming a tune.
    for (int i = 0; i < 5; ++i) Bell(s, 0.2 + 0.04 * i, NoteHz("E7") * (1.0 + 0.02 * i), 0.2, 0.08);
    Reverb(s, 0.4, 0.25, 0.5);
    return s;
}

// ----- Win and lose jingles ------------------------------------------------------------------

Signal Win1() {
    Signal s;
    const char* run[] = {"G5", "C6", "E6", "G6"};
    for (int i = 0; i < 4; ++i) Marimba(s, 0.09 * i, NoteHz(run[i]), 0.3, 0.7);
    // Struck at 4 × 0.09 = 0.36, the step after the run's last note.
    for (const char* n : {"C6", "E6", "G6"}) Bell(s, 0.36, NoteHz(n), 1.0, 0.35);
    Reverb(s, 0.5, 0.3, 0.6);
    return s;
}

Signal Win2() {
    Signal s;
    // A short G major chord leads into the long C major one, the usual closing cadence. Its
    // release runs to 0.21 seconds and so just covers the change at 0.2.
    for (const char* n : {"G4", "B4", "D5"}) SoftLead(s, 0.0, NoteHz(n), 0.13, 0.35);
    for (const char* n : {"C5", "E5", "G5", "C6"}) SoftLead(s, 0.2, NoteHz(n), 0.9, 0.3, 2600.0);
    Bell(s, 0.2, NoteHz("E6"), 1.0, 0.3);
    Snare(s, 0.2, 0.25, 61);
    Reverb(s, 0.5, 0.3, 0.7);
    return s;
}

Signal Win3() {
    Signal s;
    const char* scale[] = {"C5", "D5", "E5", "F5", "G5", "A5", "B5", "C6"};
    // The scale gets louder as it climbs, from 0.55 to 0.83, and the bell takes the next step at
    // 0.4.
    for (int i = 0; i < 8; ++i) Marimba(s, 0.05 * i, NoteHz(scale[i]), 0.25, 0.55 + 0.04 * i);
    Bell(s, 0.4, NoteHz("C7"), 0.8, 0.3);
    Bell(s, 0.44, NoteHz("G6"), 0.8, 0.25);
    Reverb(s, 0.5, 0.3, 0.6);
    return s;
}

Signal Lose1() {
    Signal s;
    const char* notes[] = {"E5", "C5", "A4"};
    // The first two notes are released after 0.16 seconds, while still decaying, and ring into the
    // next one; the last is held long enough to settle at its sustain level.
    for (int i = 0; i < 3; ++i)
        AddTone(s, {.wave = Wave::Triangle,
                    .start = 0.2 * i,
                    .length = i == 2 ? 0.5 : 0.16,
                    .frequency = NoteHz(notes[i]),
                    .gain = 0.8,
                    .env = {.attack = 0.01, .decay = 0.2, .sustain = 0.5, .release = 0.15}});
    // All notes share one fixed cutoff, so a single pass over the finished signal is enough. It
    // comes before the reverb, which then gets the softened sound.
    ApplyFilter(s, Filter::LowPass, 2500.0, 0.6);
    Reverb(s, 0.4, 0.2, 0.5);
    return s;
}

Signal Lose2() {
    Signal s;
    AddTone(s, {.length = 0.65,
                .frequency = 620.0,
                .endFrequency = 150.0,
                .sweepShape = 1.3,
                .gain = 0.9,
                .env = {.attack = 0.01, .decay = 0.3, .sustain = 0.7, .release = 0.1},
                .vibratoHz = 7.0,
                .vibratoSemitones = 0.8});
    // Exactly half the frequencies of the sine above, with the same length, shape and vibrato, so
    // the two wail in step an octave apart. Change both together.
    AddTone(s, {.wave = Wave::Triangle,
                .length = 0.65,
                .frequency = 310.0,
                .endFrequency = 75.0,
                .sweepShape = 1.3,
                .gain = 0.3,
                .env = {.attack = 0.01, .decay = 0.3, .sustain = 0.7, .release = 0.1},
                .vibratoHz = 7.0,
                .vibratoSemitones = 0.8});
    return s;
}

Signal Lose3() {
    Signal s;
    SoftLead(s, 0.0, NoteHz("A4"), 0.2, 0.8, 1400.0);
    // The second note is lower and also more muffled, 1200 Hz against 1400, so the sound seems to
    // sink.
    SoftLead(s, 0.26, NoteHz("F4"), 0.38, 0.8, 1200.0);
    Reverb(s, 0.3, 0.15, 0.4);
    return s;
}

// ----- Answers and timers --------------------------------------------------------------------

Signal TrueAnswer() {
    Signal s;
    Bell(s, 0.0, NoteHz("C6"), 0.35, 0.7);
    Bell(s, 0.09, NoteHz("G6"), 0.6, 0.8);
    // A quiet marimba an octave below the first bell gives the rising fifth a firm start.
    Marimba(s, 0.0, NoteHz("C5"), 0.2, 0.3);
    Reverb(s, 0.3, 0.2, 0.4);
    return s;
}

Signal FalseAnswer() {
    Signal s;
    // Low notes with cutoffs below 1000 Hz and no reverb: dull, falling and over in 0.45 seconds,
    // the opposite of TrueAnswer.
    SoftLead(s, 0.0, NoteHz("A3"), 0.11, 0.9, 900.0);
    SoftLead(s, 0.15, NoteHz("F3"), 0.22, 0.9, 800.0);
    return s;
}

Signal Timer() {
    Signal s;
    AddTone(s, {.length = 0.02,
                .frequency = 1800.0,
                .endFrequency = 1500.0,
                .gain = 0.8,
                .env = {.attack = 0.0008, .decay = 0.025, .sustain = 0.0, .release = 0.01}});
    // An octave below the start of the sine. It holds its pitch and lasts a little longer, so the
    // tick ends on a woody note.
    AddTone(s, {.wave = Wave::Triangle,
                .length = 0.03,
                .frequency = 900.0,
                .gain = 0.4,
                .env = {.attack = 0.0008, .decay = 0.035, .sustain = 0.0, .release = 0.01}});
    return s;
}

Signal TimerContinue() {
    Signal s;
    // Two ticks half a second apart, a high tick and a lower tock. Every pitch derives from hz, so
    // both have the same timbre.
    for (int i = 0; i < 2; ++i) {
        const double hz = i == 0 ? 1700.0 : 1150.0;
        AddTone(s, {.start = 0.5 * i,
                    .length = 0.02,
                    .frequency = hz,
                    .endFrequency = hz * 0.85,
                    .gain = 0.8,
                    .env = {.attack = 0.0008, .decay = 0.03, .sustain = 0.0, .release = 0.01}});
        AddTone(s, {.wave = Wave::Triangle,
                    .start = 0.5 * i,
                    .length = 0.035,
                    .frequency = hz * 0.5,
                    .gain = 0.4,
                    .env = {.attack = 0.0008, .decay = 0.04, .sustain = 0.0, .release = 0.01}});
    }
    return s;
}

Signal Rewind() {
    Signal s;
    double at = 0.0;
    for (int i = 0; i < 12; ++i) {
        AddTone(s, {.wave = Wave::Triangle,
                    .start = at,
                    .length = 0.045,
                    .frequency = 1500.0,
                    .endFrequency = 700.0,
                    .gain = 0.6,
                    .env = {.attack = 0.002, .decay = 0.05, .sustain = 0.2, .release = 0.01}});
        // The gap shrinks from 0.075 to 0.042 seconds, so the later blips overlap. With more than
        // 25 passes it would reach zero and then run backwards.
        at += 0.075 - 0.003 * i;  // speeding up as the tape runs back
    }
    // By now the variable holds the sum of the gaps, 0.702 seconds, so the whoosh lasts about 0.75
    // and covers the last blip. It has to come after the loop.
    Whoosh(s, 0.0, at + 0.05, 800.0, 2500.0, 0.25, 1.0, 71);
    return s;
}

// ----- Rewards --------------------------------------------------------------------------------

Signal Coin(const char* first, const char* second, double gain) {
    Signal s;
    SoftLead(s, 0.0, NoteHz(first), 0.06, gain, 4000.0);
    SoftLead(s, 0.07, NoteHz(second), 0.25, gain, 4000.0);
    Bell(s, 0.07, NoteHz(second) * 2.0, 0.3, 0.15);
    return s;
}
Signal Coin1() {
    return Coin("B5", "E6", 0.8);
}
Signal Coin2() {
    Signal s;
    Bell(s, 0.0, NoteHz("E6"), 0.25, 0.7);
    Bell(s, 0.06, NoteHz("B6"), 0.5, 0.8);
    // Stepping by 3 % keeps these small bells out of tune with each other, like loose change.
    for (int i = 0; i < 4; ++i) Bell(s, 0.1 + 0.03 * i, NoteHz("E7") * (1.0 + 0.03 * i), 0.15, 0.1);
    Reverb(s, 0.3, 0.2, 0.3);
    return s;
}
Signal Coin3() {
    Signal s;
    const char* run[] = {"C6", "E6", "G6"};
    for (int i = 0; i < 3; ++i)
        AddTone(s, {.wave = Wave::Triangle,
                    .start = 0.045 * i,
                    .length = i == 2 ? 0.2 : 0.04,
                    .frequency = NoteHz(run[i]),
                    .gain = 0.8,
                    .env = {.attack = 0.002, .decay = 0.1, .sustain = 0.4, .release = 0.1}});
    // An octave above the last note and struck with it. At this height Bell leaves almost no
    // modulation, so it is close to a pure sine.
    Bell(s, 0.09, NoteHz("G7"), 0.3, 0.12);
    return s;
}

Signal WinVoice() {
    // A child's cheer, "yaaay!": a buzzing voice shaped by three moving formants (i → a → i).
    const double length = 0.62;
    const Curve melody{{0.0, 330.0}, {0.12, 430.0}, {0.4, 450.0}, {length, 370.0}};
    Signal source;
    // With a pitch curve set, the tone follows it and the frequency field plays no part, so none
    // is given. The tone keeps a pointer, so the melody must live until AddTone returns.
    AddTone(source, {.wave = Wave::Saw,
                     .length = length,
                     .gain = 0.8,
                     .env = {.attack = 0.04, .decay = 0.1, .sustain = 0.9, .release = 0.14},
                     .vibratoHz = 6.0,
                     .vibratoSemitones = 0.25,
                     .pitch = &melody});
    // A little noise under the buzz serves as breath; it goes through the same formants as the
    // voice.
    AddTone(source, {.wave = Wave::Noise,
                     .length = length,
                     .frequency = kRate,
                     .gain = 0.05,
                     .env = {.attack = 0.02, .decay = 0.1, .sustain = 0.8, .release = 0.14},
                     .seed = 81});
    struct Formant {
        Curve centre;
        double q;
        double gain;
    };
    // The first formant rises as the mouth opens while the second falls, and both return at the
    // end. The curves stay flat after 0.62 seconds, so the release keeps the closing vowel.
    const Formant formants[] = {
        {Curve{{0.0, 380.0}, {0.12, 900.0}, {0.45, 950.0}, {length, 420.0}}, 5.0, 1.0},
        {Curve{{0.0, 2700.0}, {0.12, 1550.0}, {0.45, 1500.0}, {length, 2650.0}}, 7.0, 0.55},
        {Curve{{0.0, 3500.0}, {length, 3400.0}}, 9.0, 0.25},
    };
    Signal s;
    for (const auto& f : formants) {
        // The filter works in place, so each formant needs a fresh copy of the source. The bands
        // are added side by side; filtering one after the other would leave hardly anything.
        Signal band = source;
        ApplyFilter(band, Filter::BandPass, f.centre, f.q);
        Mix(s, band, 0.0, f.gain);
    }
    Reverb(s, 0.3, 0.15, 0.3);
    return s;
}

Signal Hint() {
    Signal s;
    const char* sparkle[] = {"C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7"};
    // The notes are C, D, E, G and A, with no semitones among them. The last bell starts at 0.315
    // seconds, while the first still rings, and the blend stays pleasant.
    for (int i = 0; i < 8; ++i) Bell(s, 0.045 * i, NoteHz(sparkle[i]), 0.5, 0.35, 0.6);
    Reverb(s, 0.7, 0.35, 0.7);
    return s;
}

Signal Unlock() {
    Signal s;
    Click(s, 0.0, 2200.0, 0.6, 91);
    // The second click is lower and softer, like a bolt dropping home, and has another seed so
    // that its noise is not a copy of the first.
    Click(s, 0.06, 1600.0, 0.5, 92);
    Bell(s, 0.12, NoteHz("C6"), 0.4, 0.6);
    Bell(s, 0.2, NoteHz("G6"), 0.7, 0.7);
    Reverb(s, 0.4, 0.2, 0.4);
    return s;
}

Signal Heart() {
    Signal s;
    AddTone(s, {.length = 0.09,
                .frequency = 440.0,
                .endFrequency = 660.0,
                .sweepShape = 0.6,
                .gain = 0.9,
                .env = kBlip});
    // Two heartbeats, each rising by a fifth; this one starts at the 660 Hz where the first ended.
    // The first is over at 0.12 seconds, which leaves a gap of 20 ms.
    AddTone(s, {.start = 0.14,
                .length = 0.14,
                .frequency = 660.0,
                .endFrequency = 990.0,
                .sweepShape = 0.6,
                .gain = 0.9,
                .env = {.attack = 0.002, .decay = 0.2, .sustain = 0.0, .release = 0.05}});
    // E6 is about 1319 Hz, nearly twice this beat's starting pitch, so the bell blends with it.
    Bell(s, 0.14, NoteHz("E6"), 0.4, 0.2);
    Reverb(s, 0.3, 0.2, 0.3);
    return s;
}

Signal NewChallenge() {
    Signal s;
    for (const char* n : {"D5", "F#5", "A5"}) SoftLead(s, 0.0, NoteHz(n), 0.12, 0.3, 3000.0);
    for (const char* n : {"D5", "F#5", "A5"}) SoftLead(s, 0.16, NoteHz(n), 0.12, 0.3, 3000.0);
    // The repeated D major chord resolves to G major. There are four voices now instead of three,
    // so each is a little quieter and the total stays close: 1.0 against 0.9.
    for (const char* n : {"G5", "B5", "D6", "G6"}) SoftLead(s, 0.34, NoteHz(n), 0.8, 0.25, 3000.0);
    Bell(s, 0.34, NoteHz("D7"), 1.0, 0.2);
    Snare(s, 0.34, 0.2, 95);
    Reverb(s, 0.6, 0.3, 0.8);
    return s;
}

Signal Found() {
    Signal s;
    const char* run[] = {"E6", "G#6", "B6", "E7"};
    // An E major chord spread over 0.12 seconds. Each bell rings for 0.45, so it is heard as one
    // shimmer.
    for (int i = 0; i < 4; ++i) Bell(s, 0.04 * i, NoteHz(run[i]), 0.45, 0.5, 0.7);
    Reverb(s, 0.5, 0.3, 0.5);
    return s;
}

Signal ClockAlarm() {
    Signal s;
    Bell(s, 0.0, 1760.0, 0.9, 0.7, 0.5);
    Bell(s, 0.0, 2217.0, 0.9, 0.4, 0.5);
    // The hammer between two bells, twenty times a second.
    ApplyGain(
        s, Curve{{0.0, 1.0},  {0.025, 0.35}, {0.05, 1.0}, {0.075, 0.35}, {0.1, 1.0},  {0.125, 0.35},
                 {0.15, 1.0}, {0.175, 0.35}, {0.2, 1.0},  {0.225, 0.35}, {0.25, 1.0}, {0.275, 0.35},
                 {0.3, 1.0},  {0.325, 0.35}, {0.35, 1.0}, {0.375, 0.35}, {0.4, 1.0},  {0.425, 0.35},
                 {0.45, 1.0}, {0.475, 0.35}, {0.5, 1.0}});
    return s;
}

}  // namespace

// Rendering nothing itself, this pairs each name with its function. The functions are local to
// this file, so a new sound needs a row here to be reachable. Names are separate strings whose
// spelling can differ from the function's, as in backhome for BackHome, so renaming a function
// does not rename its sound. Coin has no row of its own because it takes arguments; Coin1 supplies
// them.
std::vector<Recipe> InterfaceRecipes() {
    return {
        {"clickSFX", SoundKind::Effect, ClickSfx},
        {"homeClick", SoundKind::Effect, HomeClick},
        {"clickAnswer", SoundKind::Effect, ClickAnswer},
        {"popUpOpen", SoundKind::Effect, PopUpOpen},
        {"popUpClose", SoundKind::Effect, PopUpClose},
        {"popup2", SoundKind::Effect, Popup2},
        {"backhome", SoundKind::Effect, BackHome},
        {"nextLevel", SoundKind::Effect, NextLevel},
        {"openGame", SoundKind::Effect, OpenGame},
        {"restart", SoundKind::Effect, Restart},
        {"endgame", SoundKind::Effect, EndGame},
        {"endgamefail", SoundKind::Effect, EndGameFail},
        {"firework", SoundKind::Effect, Firework},
        {"clap", SoundKind::Effect, Clap},
        {"purchase", SoundKind::Effect, Purchase},
        {"win1", SoundKind::Effect, Win1},
        {"win2", SoundKind::Effect, Win2},
        {"win3", SoundKind::Effect, Win3},
        {"lose1", SoundKind::Effect, Lose1},
        {"lose2", SoundKind::Effect, Lose2},
        {"lose3", SoundKind::Effect, Lose3},
        {"trueAnswer", SoundKind::Effect, TrueAnswer},
        {"falseAnswer", SoundKind::Effect, FalseAnswer},
        {"timer", SoundKind::Effect, Timer},
        {"timerContinue", SoundKind::Effect, TimerContinue},
        {"rewind", SoundKind::Effect, Rewind},
        {"coin1", SoundKind::Effect, Coin1},
        {"coin2", SoundKind::Effect, Coin2},
        {"coin3", SoundKind::Effect, Coin3},
        {"winVoice", SoundKind::Effect, WinVoice},
        {"hint", SoundKind::Effect, Hint},
        {"unlock", SoundKind::Effect, Unlock},
        {"heart", SoundKind::Effect, Heart},
        {"newChallenge", SoundKind::Effect, NewChallenge},
        {"found", SoundKind::Effect, Found},
        {"clockAlarm", SoundKind::Effect, ClockAlarm},
    };
}

}  // namespace synth
