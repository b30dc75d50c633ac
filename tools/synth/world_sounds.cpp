// Recipes of the sounds of things inside the levels: pins, drops, cuts, smoke, ice, traps,
// water and lava, drawing, eating, creatures, and two ambient loops.
#include <cmath>

#include "tools/synth/instruments.h"
#include "tools/synth/recipes.h"

namespace synth {
namespace {

// The envelope shapes the noise before the filter runs over the finished signal, so `cutoff` is
// timed from the start of the sound. A plain number may be passed in place of a curve. The seed is
// fixed by each caller, which keeps repeated renders identical, as the --check mode demands.
Signal FilteredNoise(double seconds, const Envelope& env, Filter mode, const Curve& cutoff,
                     double q, uint32_t seed, double gain = 1.0) {
    Signal s;
    // Designated initializers must follow the order in which the struct declares its fields, so a
    // new field can't simply be put at the end.
    AddTone(s, {.wave = Wave::Noise,
                .length = seconds,
                .frequency = kRate,
                .gain = gain,
                .env = env,
                .seed = seed});
    ApplyFilter(s, mode, cutoff, q);
    return s;
}

// The modulator runs at 1500 * 2.76 = 4140 Hz. As the ratio is no whole number, the partials fall
// outside a harmonic series and ring like struck metal; the short triangle gives the hit its body.
Signal PinBlock() {
    Signal s;
    AddTone(s, {.length = 0.3,
                .frequency = 1500.0,
                .gain = 0.6,
                .env = {.attack = 0.001, .decay = 0.3, .sustain = 0.0, .release = 0.02},
                .fmRatio = 2.76,
                .fmIndex = 1.5,
                .fmDecay = 14.0});
    AddTone(s, {.wave = Wave::Triangle,
                .length = 0.05,
                .frequency = 220.0,
                .endFrequency = 150.0,
                .gain = 0.5,
                .env = {.attack = 0.001, .decay = 0.05, .sustain = 0.0, .release = 0.01}});
    return s;
}

Signal LavaAppear() {
    Signal s;
    // One generator places the bubbles and another seed, 302, drives the rumble, so changing the
    // rumble does not move the bubbles.
    Random random(301);
    Signal rumble =
        FilteredNoise(1.1, {.attack = 0.25, .decay = 0.3, .sustain = 0.7, .release = 0.3},
                      Filter::LowPass, 380.0, 0.9, 302, 0.8);
    Mix(s, rumble, 0.0);
    for (int i = 0; i < 12; ++i) {
        // Start, pitch and gain are drawn in this order for each bubble. An added or moved draw
        // shifts every later one, which changes the sound and makes the stored file differ from
        // its recipe.
        const double at = random.Range(0.05, 1.1);
        const double hz = random.Range(110.0, 240.0);
        // Each bubble rises to 1.8 times its pitch, for example from 200 to 360 Hz. The latest
        // start, 1.1 s, is also the length given to the rumble.
        AddTone(s, {.start = at,
                    .length = 0.07,
                    .frequency = hz,
                    .endFrequency = hz * 1.8,
                    .sweepShape = 1.5,
                    .gain = random.Range(0.3, 0.6),
                    .env = {.attack = 0.004, .decay = 0.07, .sustain = 0.2, .release = 0.03}});
    }
    return s;
}

// Noise band and tone rise together. The band reaches 4000 Hz at 0.14 s and the click follows at
// 0.15 s, so a change of length has to move the curve's end and the click as well.
Signal DragPin() {
    Signal s = FilteredNoise(0.12, {.attack = 0.01, .decay = 0.1, .sustain = 0.3, .release = 0.04},
                             Filter::BandPass, Curve{{0.0, 800.0}, {0.14, 4000.0}}, 2.0, 311, 0.8);
    AddTone(s, {.length = 0.12,
                .frequency = 400.0,
                .endFrequency = 1200.0,
                .gain = 0.3,
                .env = {.attack = 0.005, .decay = 0.1, .sustain = 0.3, .release = 0.04}});
    Click(s, 0.15, 2000.0, 0.4, 312);
    return s;
}

// The length of 0.15 s ends well before the 0.4 s decay would, so the long release matters for the
// tail. The cutoff keeps falling until 0.5 s to darken that tail.
Signal Smoke() {
    return FilteredNoise(0.15, {.attack = 0.012, .decay = 0.4, .sustain = 0.0, .release = 0.4},
                         Filter::LowPass, Curve{{0.0, 3000.0}, {0.5, 300.0}}, 0.8, 321);
}

// The noise band sweeps down from 5000 to 1200 Hz for the stroke, and a quiet 3200 Hz ring enters
// 20 ms later, behind the noise's onset.
Signal Slice() {
    Signal s = FilteredNoise(0.16, {.attack = 0.015, .decay = 0.1, .sustain = 0.4, .release = 0.05},
                             Filter::BandPass, Curve{{0.0, 5000.0}, {0.2, 1200.0}}, 2.0, 331);
    AddTone(s, {.start = 0.02,
                .length = 0.15,
                .frequency = 3200.0,
                .gain = 0.12,
                .env = {.attack = 0.002, .decay = 0.15, .sustain = 0.0, .release = 0.02}});
    return s;
}

// The pitch falls from 600 to 140 Hz, a little over two octaves in 90 ms, while the click marks
// the moment of contact.
Signal Drop() {
    Signal s;
    AddTone(s, {.length = 0.09,
                .frequency = 600.0,
                .endFrequency = 140.0,
                .sweepShape = 0.5,
                .gain = 1.0,
                .env = {.attack = 0.002, .decay = 0.12, .sustain = 0.0, .release = 0.03}});
    Click(s, 0.0, 1500.0, 0.25, 341);
    return s;
}

// Three layers make the thud: a falling low tone, muffled noise for the impact and a short 240 Hz
// knock 10 ms later. Their gains set the balance between them; the final peak level comes from
// Normalize in Render.
Signal BodyDropChest() {
    Signal s;
    AddTone(s, {.length = 0.2,
                .frequency = 140.0,
                .endFrequency = 55.0,
                .sweepShape = 0.5,
                .gain = 1.0,
                .env = {.attack = 0.002, .decay = 0.3, .sustain = 0.0, .release = 0.05}});
    Mix(s,
        FilteredNoise(0.06, {.attack = 0.001, .decay = 0.08, .sustain = 0.0, .release = 0.02},
                      Filter::LowPass, 500.0, 0.7, 351),
        0.0, 0.7);
    AddTone(s, {.wave = Wave::Triangle,
                .start = 0.01,
                .length = 0.06,
                .frequency = 240.0,
                .gain = 0.35,
                .env = {.attack = 0.001, .decay = 0.06, .sustain = 0.0, .release = 0.01}});
    return s;
}

// Two clicks 50 ms apart come first, the second one lower, and the rising tone starts at 0.08 s,
// after both have begun.
Signal SwitchPad() {
    Signal s;
    Click(s, 0.0, 2000.0, 0.6, 361);
    Click(s, 0.05, 1500.0, 0.6, 362);
    AddTone(s, {.start = 0.08,
                .length = 0.1,
                .frequency = 500.0,
                .endFrequency = 800.0,
                .gain = 0.7,
                .env = {.attack = 0.003, .decay = 0.12, .sustain = 0.0, .release = 0.03}});
    return s;
}

Signal Ice() {
    Signal s;
    const char* notes[] = {"C6", "E6", "G6", "B6"};
    // The bells enter 30 ms apart, at 0, 0.03, 0.06 and 0.09 s, so the chord is heard as a quick
    // upward run.
    for (int i = 0; i < 4; ++i) Bell(s, 0.03 * i, NoteHz(notes[i]), 0.6, 0.4, 1.3);
    Mix(s,
        FilteredNoise(0.1, {.attack = 0.002, .decay = 0.2, .sustain = 0.0, .release = 0.1},
                      Filter::HighPass, 6000.0, 0.8, 371),
        0.0, 0.3);
    // Reverb comes last so that the bells and the noise share one room; anything mixed in after it
    // would stay dry.
    Reverb(s, 0.6, 0.35, 0.5);
    return s;
}

// A snap of noise above 1500 Hz, a metallic ring and a low thud all begin at zero. The ring's
// ratio of 1.41 puts its modulator at 1269 Hz, off the harmonics of 900.
Signal Trap() {
    Signal s =
        FilteredNoise(0.03, {.attack = 0.0005, .decay = 0.04, .sustain = 0.0, .release = 0.01},
                      Filter::HighPass, 1500.0, 0.7, 381);
    AddTone(s, {.length = 0.2,
                .frequency = 900.0,
                .gain = 0.4,
                .env = {.attack = 0.001, .decay = 0.2, .sustain = 0.0, .release = 0.02},
                .fmRatio = 1.41,
                .fmIndex = 2.5,
                .fmDecay = 20.0});
    AddTone(s, {.length = 0.12,
                .frequency = 110.0,
                .endFrequency = 60.0,
                .gain = 0.6,
                .env = {.attack = 0.001, .decay = 0.12, .sustain = 0.0, .release = 0.02}});
    return s;
}

/// Running water: noise through a few narrow bands that wander, plus the odd bubble.
Signal Water(double seconds, uint32_t seed, int bubbles) {
    Signal s;
    // This generator serves the bands first and the bubbles afterwards, so changing the number of
    // bubbles leaves the flow as it was.
    Random random(seed);
    for (int band = 0; band < 3; ++band) {
        Signal flow;
        // The level is held flat with no attack or release, so the ends are left to the caller's
        // crossfade or to the fades in Render. The bands take seeds seed + 1 to seed + 3, which
        // gives each its own noise; another call needs a seed at least 4 away to share none of
        // them.
        AddTone(flow, {.wave = Wave::Noise,
                       .length = seconds,
                       .frequency = kRate,
                       .gain = 0.6,
                       .env = {.attack = 0.0, .decay = 0.0, .sustain = 1.0, .release = 0.0},
                       .seed = seed + 1 + static_cast<uint32_t>(band)});
        // The bands centre on 700, 1300 and 1900 Hz.
        const double centre = 700.0 + 600.0 * band;
        // Each band wanders to between 0.8 and 1.3 times its centre, so the lowest one stays
        // within 560 to 910 Hz, and is back at its centre when the sound ends.
        ApplyFilter(flow, Filter::BandPass,
                    Curve{{0.0, centre},
                          {seconds * 0.3, centre * random.Range(0.8, 1.3)},
                          {seconds * 0.6, centre * random.Range(0.8, 1.3)},
                          {seconds, centre}},
                    3.0);
        Mix(s, flow, 0.0);
    }
    // Stopping the starts 0.06 s before the end leaves a late bubble some time to sound. `seconds`
    // must therefore be greater than 0.06.
    for (int i = 0; i < bubbles; ++i)
        Bubble(s, random.Range(0.0, seconds - 0.06), random.Range(500.0, 1300.0),
               random.Range(0.1, 0.25));
    return s;
}

// Although the water runs steadily, this is listed as an effect, so Render trims it and fades both
// ends.
Signal WaterStream() {
    return Water(1.6, 391, 10);
}

Signal Splash(double size, uint32_t seed) {
    Signal s = FilteredNoise(
        0.05 * size, {.attack = 0.003, .decay = 0.35 * size, .sustain = 0.0, .release = 0.3 * size},
        Filter::LowPass, Curve{{0.0, 2800.0}, {0.4 * size, 600.0}}, 0.8, seed);
    Random random(seed + 1);
    for (int i = 0; i < static_cast<int>(6 * size); ++i)
        Bubble(s, random.Range(0.05, 0.45 * size), random.Range(450.0, 1100.0),
               random.Range(0.15, 0.35));
    return s;
}
// Recipe::make is a plain function pointer without arguments, so each size and seed needs a
// function of its own.
Signal Water1() {
    return Splash(1.0, 401);
}
Signal Water2() {
    return Splash(1.6, 411);
}

Signal DrawSfx() {
    // The noise is held at a high sustain so that the gain curve below makes the strokes. The
    // curve ends at 0.35 s like the noise, and the two lengths must change together.
    Signal s = FilteredNoise(0.35, {.attack = 0.02, .decay = 0.1, .sustain = 0.8, .release = 0.05},
                             Filter::BandPass, 2600.0, 1.5, 421);
    // The pencil's strokes: loudness rising and falling a little under twenty times a second.
    ApplyGain(s, Curve{{0.0, 0.4},
                       {0.03, 1.0},
                       {0.06, 0.5},
                       {0.1, 1.0},
                       {0.13, 0.45},
                       {0.17, 0.95},
                       {0.2, 0.5},
                       {0.24, 1.0},
                       {0.28, 0.45},
                       {0.31, 0.9},
                       {0.35, 0.4}});
    return s;
}

Signal Eat() {
    Signal s;
    for (int i = 0; i < 2; ++i) {
        // Each bite is built in a signal of its own so that the filter's curve starts at zero for
        // both. Filtering the sum would sweep only once, and the second bite would get no closing
        // movement.
        Signal chomp;
        AddTone(chomp, {.wave = Wave::Saw,
                        .length = 0.08,
                        .frequency = 180.0 - 20.0 * i,
                        .gain = 0.8,
                        .env = {.attack = 0.004, .decay = 0.08, .sustain = 0.2, .release = 0.03}});
        ApplyFilter(chomp, Filter::LowPass, Curve{{0.0, 1400.0}, {0.1, 300.0}}, 1.5);
        // The bites start at 0 and 0.18 s, the second at 160 Hz instead of 180. Each click falls
        // 0.07 s into its bite, at 0.07 and 0.25 s.
        Mix(s, chomp, 0.18 * i);
        Click(s, 0.18 * i + 0.07, 900.0, 0.3, 431u + static_cast<uint32_t>(i));
    }
    return s;
}

// The chirp climbs an octave to 1600 Hz, the pitch of the first bell, which enters at 0.04 s just
// before the chirp's length is over. The second bell, at 2400 Hz, is a fifth higher and quieter.
// Reverb is added once all three are in.
Signal Appear() {
    Signal s;
    AddTone(s, {.length = 0.05,
                .frequency = 800.0,
                .endFrequency = 1600.0,
                .gain = 0.5,
                .env = {.attack = 0.003, .decay = 0.05, .sustain = 0.5, .release = 0.02}});
    Bell(s, 0.04, 1600.0, 0.4, 0.6, 0.6);
    Bell(s, 0.08, 2400.0, 0.3, 0.25, 0.5);
    Reverb(s, 0.4, 0.25, 0.3);
    return s;
}

Signal Fly() {
    Signal s;
    // The gain curve that follows dips every 40 ms, or 25 times a second, and the dips grow
    // shallower, from 0.55 to 0.7, so the flutter eases off.
    Whoosh(s, 0.0, 0.55, 300.0, 2000.0, 0.7, 1.2, 441);
    // Fluttering wings over the air.
    ApplyGain(s, Curve{{0.0, 1.0},
                       {0.02, 0.55},
                       {0.04, 1.0},
                       {0.06, 0.55},
                       {0.08, 1.0},
                       {0.1, 0.55},
                       {0.12, 1.0},
                       {0.14, 0.55},
                       {0.16, 1.0},
                       {0.18, 0.55},
                       {0.2, 1.0},
                       {0.22, 0.6},
                       {0.24, 1.0},
                       {0.26, 0.6},
                       {0.28, 1.0},
                       {0.3, 0.65},
                       {0.32, 1.0},
                       {0.34, 0.7},
                       {0.36, 1.0}});
    return s;
}

// A tap of noise starts the fall from 320 to 110 Hz. At 9 Hz the vibrato makes about three wobbles
// in 0.35 s, enough to be heard as a wail.
Signal Die() {
    Signal s;
    Mix(s,
        FilteredNoise(0.02, {.attack = 0.0005, .decay = 0.03, .sustain = 0.0, .release = 0.01},
                      Filter::BandPass, 900.0, 1.0, 451),
        0.0, 0.8);
    AddTone(s, {.wave = Wave::Triangle,
                .length = 0.35,
                .frequency = 320.0,
                .endFrequency = 110.0,
                .gain = 0.9,
                .env = {.attack = 0.003, .decay = 0.35, .sustain = 0.2, .release = 0.06},
                .vibratoHz = 9.0,
                .vibratoSemitones = 0.6});
    return s;
}

Signal Yummy() {
    Signal s;
    Signal hum;
    // A saw is used because it is rich in harmonics: the opening filter needs something above the
    // hum's 300 to 430 Hz to let through.
    AddTone(hum, {.wave = Wave::Saw,
                  .length = 0.4,
                  .frequency = 300.0,
                  .endFrequency = 430.0,
                  .sweepShape = 0.6,
                  .gain = 0.7,
                  .env = {.attack = 0.03, .decay = 0.1, .sustain = 0.8, .release = 0.1},
                  .vibratoHz = 6.0,
                  .vibratoSemitones = 0.3});
    // Closed lips open into a smile: the filter opens from "mm" to "ah".
    ApplyFilter(hum, Filter::LowPass, Curve{{0.0, 500.0}, {0.25, 600.0}, {0.4, 1800.0}}, 1.2);
    Mix(s, hum, 0.0);
    return s;
}

// The triangle runs exactly an octave above the main tone, 440 to 520 Hz over 220 to 260. Both
// carry the same vibrato of 13 Hz and 2.5 semitones; with different values they would drift apart
// and sound like two springs.
Signal Boing() {
    Signal s;
    AddTone(s, {.length = 0.55,
                .frequency = 220.0,
                .endFrequency = 260.0,
                .gain = 0.9,
                .env = {.attack = 0.002, .decay = 0.55, .sustain = 0.0, .release = 0.05},
                .vibratoHz = 13.0,
                .vibratoSemitones = 2.5});
    AddTone(s, {.wave = Wave::Triangle,
                .length = 0.3,
                .frequency = 440.0,
                .endFrequency = 520.0,
                .gain = 0.2,
                .env = {.attack = 0.002, .decay = 0.3, .sustain = 0.0, .release = 0.05},
                .vibratoHz = 13.0,
                .vibratoSemitones = 2.5});
    return s;
}

// The pitch drops from 900 to 220 Hz within 30 ms, too fast to be heard as a melody. Noise above
// 1200 Hz, mixed in at 0.4, sharpens the onset.
Signal Pop() {
    Signal s;
    AddTone(s, {.length = 0.03,
                .frequency = 900.0,
                .endFrequency = 220.0,
                .gain = 1.0,
                .env = {.attack = 0.0008, .decay = 0.04, .sustain = 0.0, .release = 0.01}});
    Mix(s,
        FilteredNoise(0.01, {.attack = 0.0005, .decay = 0.012, .sustain = 0.0, .release = 0.005},
                      Filter::HighPass, 1200.0, 0.7, 461),
        0.0, 0.4);
    return s;
}

Signal WhooshSound() {
    Signal s;
    Whoosh(s, 0.0, 0.32, 600.0, 2500.0, 0.9, 1.4, 471);
    return s;
}

// The click at 0.13 s falls near the end of the 0.15 s rush of air, as the card lands.
Signal CardSwipe() {
    Signal s;
    Whoosh(s, 0.0, 0.15, 2500.0, 5500.0, 0.9, 1.6, 481);
    Click(s, 0.13, 1200.0, 0.2, 482);
    return s;
}

Signal BubbleSound() {
    Signal s;
    Bubble(s, 0.0, 420.0, 1.0);
    return s;
}

Signal AmbientWater() {
    // Rendered past its end; the extra half second fades into the start.
    Signal s = Water(6.5, 501, 14);
    // The 6.5 s rendered above must stay the sum of the 6 s lap and the 0.5 s fade given here.
    CrossfadeLoop(s, 6.0, 0.5);
    return s;
}

Signal AmbientBirds() {
    const double loop = 8.0;
    // The wind's cutoff is back at 420 Hz when the lap ends, so the tone matches where the sound
    // starts over. The extra half second is what the crossfade uses up.
    Signal s = FilteredNoise(
        loop + 0.5, {.attack = 0.0, .decay = 0.0, .sustain = 1.0, .release = 0.0}, Filter::LowPass,
        Curve{{0.0, 420.0}, {3.0, 650.0}, {6.0, 380.0}, {loop, 420.0}}, 0.7, 511, 0.35);
    CrossfadeLoop(s, loop, 0.5);  // the wind
    Signal birds;
    Random random(512);
    for (int call = 0; call < 7; ++call) {
        // Calls start 1.1 s apart plus up to 0.4 s of chance, so two starts are never closer than
        // 0.7 s. Four chirps take 0.4 s, which keeps one call from running into the next.
        const double at = 0.4 + call * 1.1 + random.Range(0.0, 0.4);
        // The cast drops the fraction: a draw of 0.9 gives 2 chirps and one of 2.5 gives 4.
        const int chirps = 2 + static_cast<int>(random.Range(0.0, 3.0));
        // The starting pitch is drawn once per call, so its chirps sound like one bird; only the
        // height each rises to and its loudness vary.
        const double hz = random.Range(2400.0, 3600.0);
        for (int c = 0; c < chirps; ++c)
            AddTone(birds,
                    {.start = at + c * 0.11,
                     .length = 0.07,
                     .frequency = hz,
                     .endFrequency = hz * random.Range(1.2, 1.5),
                     .sweepShape = 0.7,
                     .gain = random.Range(0.08, 0.15),
                     .env = {.attack = 0.006, .decay = 0.06, .sustain = 0.3, .release = 0.02},
                     .fmRatio = 0.5,
                     .fmIndex = 0.6,
                     .fmDecay = 10.0});
    }
    FoldLoop(birds, loop);  // a call that runs past the end finishes at the start
    // The birds join after the wind has been crossfaded. Mixed in earlier, calls near the seam
    // would be faded along with it.
    Mix(s, birds, 0.0);
    return s;
}

}  // namespace

// The name becomes the file name and the word accepted on the command line, so it must be unique:
// two recipes with one name would write the same file. After a rename, --check reports the old
// .wav as made by no recipe. The two ambient entries are loops, which Render neither trims nor
// fades.
std::vector<Recipe> WorldRecipes() {
    return {
        {"pinBlock", SoundKind::Effect, PinBlock},
        {"lavaAppear", SoundKind::Effect, LavaAppear},
        {"dragpin", SoundKind::Effect, DragPin},
        {"smoke", SoundKind::Effect, Smoke},
        {"slice", SoundKind::Effect, Slice},
        {"drop", SoundKind::Effect, Drop},
        {"bodydropchest", SoundKind::Effect, BodyDropChest},
        {"switchpad", SoundKind::Effect, SwitchPad},
        {"ice", SoundKind::Effect, Ice},
        {"trap", SoundKind::Effect, Trap},
        {"waterStream", SoundKind::Effect, WaterStream},
        {"water1", SoundKind::Effect, Water1},
        {"water2", SoundKind::Effect, Water2},
        {"drawSfx", SoundKind::Effect, DrawSfx},
        {"eat", SoundKind::Effect, Eat},
        {"appear", SoundKind::Effect, Appear},
        {"fly", SoundKind::Effect, Fly},
        {"die", SoundKind::Effect, Die},
        {"yummy", SoundKind::Effect, Yummy},
        {"boing", SoundKind::Effect, Boing},
        {"pop", SoundKind::Effect, Pop},
        {"whoosh", SoundKind::Effect, WhooshSound},
        {"cardSwipe", SoundKind::Effect, CardSwipe},
        {"bubble", SoundKind::Effect, BubbleSound},
        {"ambientWater", SoundKind::Loop, AmbientWater},
        {"ambientBirds", SoundKind::Loop, AmbientBirds},
    };
}

}  // namespace synth
