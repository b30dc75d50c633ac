// The two music loops and the tiny sequencer that writes them: a melody line in note names,
// a chord chart, and parts (arpeggio, pad, bass, percussion) drawn from the chords.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/synth/instruments.h"
#include "tools/synth/recipes.h"

namespace synth {
namespace {

struct Note {
    double beat = 0.0;
    double beats = 1.0;
    double hz = 0.0;  // 0: a rest
};

/// "e5:0.5 g5 c6:1 r:2 | ..." — a note name (or r for a rest) and its length in beats, which
/// carries over to the following notes until it changes. Bars may be marked with |.
std::vector<Note> Melody(std::string_view text, double expectedBeats) {
    std::vector<Note> notes;
    double beat = 0.0, length = 1.0;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '|' || text[i] == '\n')) ++i;
        if (i >= text.size()) break;
        size_t end = text.find_first_of(" |\n", i);
        if (end == std::string_view::npos) end = text.size();
        std::string_view token = text.substr(i, end - i);
        i = end;
        if (const size_t colon = token.find(':'); colon != std::string_view::npos) {
            length = std::strtod(std::string(token.substr(colon + 1)).c_str(), nullptr);
            token = token.substr(0, colon);
        }
        if (token != "r") notes.push_back({beat, length, NoteHz(token)});
        beat += length;
    }
    if (std::fabs(beat - expectedBeats) > 1e-9) {
        // A melody that does not fill its bars would drift against the chords on every lap.
        std::fprintf(stderr, "melody lasts %.2f beats, the song %.2f\n", beat, expectedBeats);
        std::abort();
    }
    return notes;
}

struct Chord {
    double beats = 4.0;
    const char* notes = "";  // three note names, lowest first
};

std::vector<double> ChordTones(const Chord& chord) {
    std::vector<double> tones;
    std::string_view text = chord.notes;
    size_t i = 0;
    while (i < text.size()) {
        size_t end = text.find(' ', i);
        if (end == std::string_view::npos) end = text.size();
        if (end > i) tones.push_back(NoteHz(text.substr(i, end - i)));
        i = end + 1;
    }
    return tones;
}

struct Song {
    double bpm = 100.0;
    std::vector<Chord> chords;
    double Seconds(double beat) const { return beat * 60.0 / bpm; }
    double Beats() const {
        double total = 0.0;
        for (const auto& c : chords) total += c.beats;
        return total;
    }
};

/// Each chord as eighth notes walking `pattern` over its tones (index 3 is the root an octave up).
void Arpeggio(Signal& s, const Song& song, const std::vector<int>& pattern, double octave,
              double gain, double brightness, uint32_t seed) {
    double beat = 0.0;
    uint32_t n = 0;
    for (const auto& chord : song.chords) {
        const auto tones = ChordTones(chord);
        for (int step = 0; step < static_cast<int>(chord.beats * 2); ++step) {
            const int index = pattern[static_cast<size_t>(step) % pattern.size()];
            const double hz =
                (index == 3 ? tones[0] * 2.0 : tones[static_cast<size_t>(index)]) * octave;
            const double accent = step % 2 == 0 ? 1.0 : 0.75;
            AddPluck(s, song.Seconds(beat + 0.5 * step), hz, 0.9, gain * accent, brightness,
                     seed + n++);
        }
        beat += chord.beats;
    }
}

void Pads(Signal& s, const Song& song, double gain) {
    double beat = 0.0;
    for (const auto& chord : song.chords) {
        for (double hz : ChordTones(chord))
            Pad(s, song.Seconds(beat), hz, song.Seconds(chord.beats) - 0.1, gain);
        beat += chord.beats;
    }
}

/// The chord's root, an octave down, on the first beat and (for long chords) the third.
void BassLine(Signal& s, const Song& song, double gain) {
    double beat = 0.0;
    for (const auto& chord : song.chords) {
        const double root = ChordTones(chord)[0] * 0.5;
        for (double at = 0.0; at < chord.beats; at += 2.0)
            Bass(s, song.Seconds(beat + at), root,
                 song.Seconds(std::min(2.0, chord.beats - at)) * 0.9, gain);
        beat += chord.beats;
    }
}

/// Finishes a loop: reverb on the tuned parts, dry bass and drums, tails folded onto the start.
Signal MixLoop(const Song& song, Signal tuned, const Signal& dry, double room, double wet) {
    Reverb(tuned, room, wet, 2.5);
    Mix(tuned, dry, 0.0);
    ApplyFilter(tuned, Filter::LowPass, 9000.0, 0.707);  // before the fold, so the seam stays clean
    FoldLoop(tuned, song.Seconds(song.Beats()));
    return tuned;
}

Signal Theme() {
    Song song{.bpm = 112.0,
              .chords = {{4, "C4 E4 G4"},
                         {4, "A3 C4 E4"},
                         {4, "F3 A3 C4"},
                         {4, "G3 B3 D4"},
                         {4, "C4 E4 G4"},
                         {4, "A3 C4 E4"},
                         {2, "D4 F4 A4"},
                         {2, "G3 B3 D4"},
                         {4, "C4 E4 G4"},
                         {4, "F3 A3 C4"},
                         {4, "G3 B3 D4"},
                         {2, "E3 G3 B3"},
                         {2, "A3 C4 E4"},
                         {2, "D4 F4 A4"},
                         {2, "G3 B3 D4"}}};
    const auto melody = Melody(
        "e5:0.5 g5 c6:1 g5:0.5 e5 g5:1 | a5:0.5 g5 e5:1 c5 e5 | f5:0.5 a5 c6:1 a5:0.5 f5 a5:1 |"
        "g5:1.5 f5:0.5 e5 d5 b4:1 | e5:0.5 g5 c6:1 d6:0.5 c6 g5:1 | a5:0.5 c6 e6:1 d6:0.5 c6 a5:1 |"
        "f5:0.5 a5 d6:1 b5:0.5 g5 d5:1 | c5:0.5 e5 g5 c6 r:2 | a5:1 c6:0.5 a5 f5:1 a5 |"
        "b5:1 d6:0.5 b5 g5:1 b5 | g5:0.5 b5 e6:1 e6:0.5 c6 a5:1 | f5:1 e5:0.5 d5 b4:1 d5",
        song.Beats());

    Signal tuned;
    for (const auto& n : melody)
        Marimba(tuned, song.Seconds(n.beat), n.hz, std::min(1.0, song.Seconds(n.beats) * 1.8), 0.5);
    Arpeggio(tuned, song, {0, 2, 1, 2}, 1.0, 0.22, 0.45, 1000);
    Pads(tuned, song, 0.05);

    Signal dry;
    BassLine(dry, song, 0.45);
    for (int eighth = 0; eighth < static_cast<int>(song.Beats() * 2); ++eighth) {
        const double beat = 0.5 * eighth;
        Shaker(dry, song.Seconds(beat), eighth % 2 ? 0.16 : 0.08,
               2000u + static_cast<uint32_t>(eighth));
        if (eighth % 4 == 0) Kick(dry, song.Seconds(beat), 0.3);
        if (eighth % 16 == 12)
            Snare(dry, song.Seconds(beat), 0.12, 3000u + static_cast<uint32_t>(eighth));
    }
    return MixLoop(song, tuned, dry, 0.45, 0.22);
}

Signal MenuTheme() {
    Song song{.bpm = 90.0,
              .chords = {{4, "F3 A3 C4"},
                         {4, "D3 F3 A3"},
                         {4, "Bb2 D3 F3"},
                         {4, "C3 E3 G3"},
                         {4, "F3 A3 C4"},
                         {4, "A2 C3 E3"},
                         {4, "Bb2 D3 F3"},
                         {4, "C3 E3 G3"}}};
    const auto melody = Melody(
        "a5:1.5 c6:0.5 f6:2 | e6:1 d6:1 a5:2 | d6:1.5 c6:0.5 bb5:1 d6:1 | c6:3 r:1 |"
        "a5:1.5 c6:0.5 f6:1 g6:1 | e6:1.5 c6:0.5 a5:2 | bb5:1 d6:1 f6:1 e6:0.5 d6:0.5 | e6:1 g6:1 "
        "c6:2",
        song.Beats());

    Signal tuned;
    for (const auto& n : melody)
        Bell(tuned, song.Seconds(n.beat), n.hz, std::min(2.2, song.Seconds(n.beats) * 2.5), 0.32,
             0.6);
    Arpeggio(tuned, song, {0, 1, 2, 3, 2, 1, 2, 1}, 2.0, 0.16, 0.35, 4000);
    Pads(tuned, song, 0.07);

    Signal dry;
    BassLine(dry, song, 0.4);
    for (int eighth = 0; eighth < static_cast<int>(song.Beats() * 2); ++eighth)
        if (eighth % 2 == 1)
            Shaker(dry, song.Seconds(0.5 * eighth), 0.06, 5000u + static_cast<uint32_t>(eighth));
    return MixLoop(song, tuned, dry, 0.7, 0.3);
}

}  // namespace

std::vector<Recipe> MusicRecipes() {
    return {
        {"theme", SoundKind::Loop, Theme},
        {"menutheme", SoundKind::Loop, MenuTheme},
    };
}

}  // namespace synth
