// Voices: resampled length and pitch, freezing at pitch 0, loops and click-free stops.
#include <gtest/gtest.h>

#include "audio_test_support.h"
#include "engine/audio/voice.h"

namespace {

using audio_test::Tone;
// Output frames per second. Together with kBlock it sets how coarse the timing is: a block of 512
// frames lasts about 11.6 ms, and the tolerances below allow for that.
constexpr int kOut = 44100;
constexpr int kBlock = 512;

std::shared_ptr<eng::Voice> MakeVoice(std::shared_ptr<const eng::AudioClip> clip,
                                      float pitch = 1.0f, bool loop = false) {
    eng::VoiceSettings s;
    s.pitch = pitch;
    s.loop = loop;
    return std::make_shared<eng::Voice>(std::move(clip), std::make_shared<eng::AudioBus>(),
                                        eng::AudioChannel::Effects, s);
}

/// Renders `seconds` of output (left channel) from the voice.
std::vector<float> Render(eng::Voice& voice, double seconds) {
    std::vector<float> left;
    std::vector<float> block(2 * kBlock);
    const auto total = static_cast<int>(seconds * kOut);
    // Works in whole blocks, so the time is rounded up: 0.1 seconds is 4410 frames, which takes 9
    // blocks or 4608 frames, about 0.104 seconds.
    for (int done = 0; done < total; done += kBlock) {
        // Clearing the block keeps the previous block's sound out of the result wherever the voice
        // adds to the buffer or leaves it untouched.
        std::fill(block.begin(), block.end(), 0.0f);
        voice.Render(block.data(), kBlock, kOut);
        for (int i = 0; i < kBlock; ++i) left.push_back(block[2 * static_cast<size_t>(i)]);
    }
    return left;
}

// Counts one crossing per cycle. A sample of exactly 0 counts as risen, so it is not counted again
// at the next step, and a stretch of zeros adds nothing.
int RisingZeroCrossings(const std::vector<float>& s) {
    int n = 0;
    for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0.0f && s[i] >= 0.0f) ? 1 : 0;
    return n;
}

// Looks at the samples from `from` up to but not including `to`, with `to` cut to the size. An
// empty range gives 0.
float Peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    float p = 0.0f;
    for (size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

struct RateCase {
    int clipRate;
    float pitch;
    double expectedSeconds;  // of a one-second clip
    int expectedHz;          // of its 441 Hz tone
};

class VoiceRateTest : public ::testing::TestWithParam<RateCase> {};

TEST_P(VoiceRateTest, LengthAndToneFollowClipRateAndPitch) {
    const RateCase c = GetParam();
    auto voice = MakeVoice(Tone("t", 1.0, c.clipRate, 441.0), c.pitch);
    int frames = 0;
    std::vector<float> block(2 * kBlock);
    std::vector<float> first;  // the first half second, for the tone
    // The ten-second cap ends the loop for a voice that never finishes; the longest case expects 2
    // seconds.
    while (!voice->finished() && frames < 10 * kOut) {
        std::fill(block.begin(), block.end(), 0.0f);
        voice->Render(block.data(), kBlock, kOut);
        frames += kBlock;
        for (int i = 0; i < kBlock && first.size() < kOut / 2; ++i)
            first.push_back(block[2 * static_cast<size_t>(i)]);
    }
    // The end is noticed only after a whole block. One second is 44100 frames, which takes 87
    // blocks or 44544 frames, about 1.01 seconds.
    EXPECT_NEAR(static_cast<double>(frames) / kOut, c.expectedSeconds, 2.0 * kBlock / kOut);
    // Half a second of crossings is doubled to get Hz, so the result moves in steps of 2. The
    // shortest case lasts just that half second, so the tone fills the window there too.
    EXPECT_NEAR(RisingZeroCrossings(first) * 2, c.expectedHz, 4);
}

INSTANTIATE_TEST_SUITE_P(Rates, VoiceRateTest,
                         ::testing::Values(RateCase{22050, 1.0f, 1.0, 441},
                                           RateCase{44100, 1.0f, 1.0, 441},
                                           RateCase{22050, 2.0f, 0.5, 882},
                                           RateCase{11025, 0.5f, 2.0, 220}));

TEST(VoiceTest, PitchZeroFreezesInPlaceAndPitchOneGoesOn) {
    auto voice = MakeVoice(Tone("t", 1.0));
    // Rounded up to 18 blocks, this plays about 0.209 seconds, which leaves some 11 ms of the
    // tolerance below for the fade.
    Render(*voice, 0.2);
    voice->SetPitch(0.0f);
    const auto frozen = Render(*voice, 0.3);
    const double heldAt = voice->position();
    EXPECT_NEAR(heldAt, 0.2, 0.02);  // only the few milliseconds of the fade-out
    EXPECT_EQ(Peak(frozen, kOut / 20), 0.0f) << "silent once the fade is over";
    EXPECT_TRUE(voice->active());

    Render(*voice, 0.1);
    // Compared as exact values, since a frozen voice must not creep forward even slightly from
    // block to block.
    EXPECT_DOUBLE_EQ(voice->position(), heldAt);
    voice->SetPitch(1.0f);
    const auto resumed = Render(*voice, 0.1);
    EXPECT_NEAR(voice->position(), heldAt + 0.1, 0.015);
    EXPECT_GT(Peak(resumed), 0.4f);
}

TEST(VoiceTest, LoopingVoiceWrapsUntilTheLoopIsCleared) {
    auto voice = MakeVoice(Tone("t", 0.25), 1.0f, true);
    const auto out = Render(*voice, 1.0);
    EXPECT_FALSE(voice->finished());
    // The position is counted within the clip, not summed over the laps.
    EXPECT_LT(voice->position(), 0.25);
    EXPECT_GT(Peak(out, out.size() - kOut / 10), 0.4f) << "still sounding after four laps";

    voice->SetLoop(false);
    // Longer than the 0.25-second clip, so the end is reached wherever in the lap the cursor
    // stood.
    Render(*voice, 0.3);
    EXPECT_TRUE(voice->finished());
}

TEST(VoiceTest, StopFadesOutWithinMillisecondsWithoutAClick) {
    // At 220 Hz neighbouring samples lie close together, so an abrupt cut would stand out as a
    // much larger step.
    auto voice = MakeVoice(Tone("t", 1.0, 22050, 220.0));
    auto before = Render(*voice, 0.1);
    voice->Stop();
    // A stopped voice is inactive at once, but it must still be rendered to play its fade;
    // finished() is checked after that.
    EXPECT_FALSE(voice->active());
    auto after = Render(*voice, 0.05);
    EXPECT_TRUE(voice->finished());
    EXPECT_EQ(Peak(after, kOut / 50), 0.0f) << "silent 20 ms after the stop";

    float largestStepOfTone = 0.0f;
    for (size_t i = 1; i < before.size(); ++i)
        largestStepOfTone = std::max(largestStepOfTone, std::fabs(before[i] - before[i - 1]));
    // The two parts are joined so that the step across the moment of the stop is measured as well.
    before.insert(before.end(), after.begin(), after.end());
    float largestStep = 0.0f;
    for (size_t i = 1; i < before.size(); ++i)
        largestStep = std::max(largestStep, std::fabs(before[i] - before[i - 1]));
    EXPECT_LE(largestStep, largestStepOfTone * 1.05f);
}

TEST(VoiceTest, SeekMovesTheCursorAndStaysInsideTheClip) {
    auto voice = MakeVoice(Tone("t", 1.0));
    voice->Seek(0.6);
    EXPECT_DOUBLE_EQ(voice->position(), 0.6);
    Render(*voice, 0.1);
    EXPECT_NEAR(voice->position(), 0.7, 0.015);
    voice->Seek(5.0);
    // Five blocks are far too short to play from 0.7 to the end of the one-second clip, so
    // finishing here shows that the seek past the end took effect.
    Render(*voice, 0.05);
    EXPECT_TRUE(voice->finished());
}

}  // namespace
