// The generated sound set in content/sounds: every sound the game names is there, reads
// back, peaks just under full scale, starts and ends without a click, and the loops join.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/audio/audio_clip.h"

namespace {

const std::filesystem::path kSounds = std::filesystem::path(PONDRA_SOURCE_DIR) / "content/sounds";

// The sound ids of the game, then the clips of its random lists and named roles.
const char* const kRequired[] = {
    "clickSFX",   "theme",         "popUpOpen", "popUpClose",  "backhome",
    "nextLevel",  "openGame",      "restart",   "endgame",     "endgamefail",
    "firework",   "clap",          "purchase",  "win1",        "win2",
    "lose1",      "lose2",         "pinBlock",  "lavaAppear",  "dragpin",
    "menutheme",  "smoke",         "slice",     "drop",        "bodydropchest",
    "switchpad",  "ice",           "trap",      "waterStream", "clickAnswer",
    "trueAnswer", "falseAnswer",   "popup2",    "timer",       "homeClick",
    "rewind",     "timerContinue", "drawSfx",   "eat",         "win3",
    "lose3",      "coin1",         "coin2",     "coin3",       "water1",
    "water2",     "winVoice",      "appear",    "fly"};

// Length limits in seconds for one looping sound, found by file name without its extension.
struct LoopBounds {
    const char* name;
    double minSeconds;
    double maxSeconds;
};
// A name in this table selects the loop checks: length within these bounds and a smooth join. A
// sound that is not listed is held to the rules for effects, at most 3 seconds with near-silent
// ends.
const LoopBounds kLoops[] = {
    {"theme", 15, 30}, {"menutheme", 15, 30}, {"ambientWater", 4, 12}, {"ambientBirds", 4, 12}};

// Names the clip after the file's stem, so theme.wav becomes "theme", the form LoopOf looks up. A
// failure is recorded here but null is still returned, so the caller must check for it.
std::shared_ptr<const eng::AudioClip> Load(const std::filesystem::path& path) {
    std::string error;
    auto clip = eng::AudioClip::LoadWav(path.string(), path.stem().string(), error);
    EXPECT_NE(clip, nullptr) << path << ": " << error;
    return clip;
}

// Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
float Sample(const eng::AudioClip& clip, size_t i) {
    return clip.samples()[i] / 32768.0f;
}

const LoopBounds* LoopOf(const std::string& name) {
    for (const auto& loop : kLoops)
        if (name == loop.name) return &loop;
    return nullptr;
}

TEST(SoundSetTest, EverySoundTheGameNamesIsThere) {
    for (const char* name : kRequired)
        EXPECT_TRUE(std::filesystem::is_regular_file(kSounds / (std::string(name) + ".wav")))
            << name;
}

TEST(SoundSetTest, EverySoundIsSoftAtItsEdgesAndPeaksJustUnderFullScale) {
    size_t bytes = 0, count = 0;
    // Walks what is in the folder and not kRequired, so extra sounds must meet the same rules.
    for (const auto& entry : std::filesystem::directory_iterator(kSounds)) {
        if (entry.path().extension() != ".wav") continue;
        ++count;
        bytes += entry.file_size();
        auto clip = Load(entry.path());
        // The failure is already recorded in Load, so the loop goes on and the remaining files are
        // still checked.
        if (!clip) continue;
        const std::string name = clip->name();
        SCOPED_TRACE(name);
        // With one channel a frame index is also a sample index, which the calls to Sample below
        // rely on.
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->sampleRate(), 22050);
        ASSERT_GT(clip->frames(), 100u);

        float peak = 0.0f;
        for (size_t i = 0; i < clip->frames(); ++i)
            peak = std::max(peak, std::fabs(Sample(*clip, i)));
        // A peak of -1 dB is about 0.891 of full scale, and the tolerance allows about 0.871 to
        // 0.912. An all-zero clip gives minus infinity and fails.
        const double peakDb = 20.0 * std::log10(peak);
        EXPECT_NEAR(peakDb, -1.0, 0.2) << "normalised, never clipped";

        if (const LoopBounds* loop = LoopOf(name)) {
            EXPECT_GE(clip->length(), loop->minSeconds);
            EXPECT_LE(clip->length(), loop->maxSeconds);
            // The jump from the last sample to the first is no larger than the sound's own steps.
            std::vector<float> steps;
            for (size_t i = 1; i < clip->frames(); ++i)
                steps.push_back(std::fabs(Sample(*clip, i) - Sample(*clip, i - 1)));
            // Puts the 99th percentile step in its place without a full sort. Using it instead of
            // the largest step keeps a few sharp jumps inside the sound from excusing a bad join.
            std::nth_element(steps.begin(),
                             steps.begin() + static_cast<long>(steps.size() * 99 / 100),
                             steps.end());
            const float typicalLargeStep = steps[steps.size() * 99 / 100];
            EXPECT_LE(std::fabs(Sample(*clip, 0) - Sample(*clip, clip->frames() - 1)),
                      typicalLargeStep);
        } else {
            EXPECT_LE(clip->length(), 3.0) << "an effect stays short";
            EXPECT_LT(std::fabs(Sample(*clip, 0)), 0.01f) << "starts from silence";
            EXPECT_LT(std::fabs(Sample(*clip, clip->frames() - 1)), 0.01f) << "ends in silence";
        }
    }
    EXPECT_GE(count, std::size(kRequired));
    EXPECT_LT(bytes, 10u * 1000 * 1000) << "the folder stays small enough to commit";
}

}  // namespace
