// The audio system over the null backend: one-shots, game-time delays, music, channel
// mute, pitch and pause, and clips loaded from files.
#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>

#include <filesystem>

#include "audio_test_support.h"

namespace {

using audio_test::AudioWorld;
using audio_test::LogCapture;
using eng::AudioChannel;

// Gives the suite its name; the world, the null backend and the two clips come from AudioWorld,
// new for each test.
class AudioSystemTest : public AudioWorld {};

TEST_F(AudioSystemTest, OneShotsOverlapAtTheirOwnVolumes) {
    audio->PlayOneShot("beep", 0.5f);
    audio->PlayOneShot("beep", 0.8f);
    // Plays are recorded at the call, before any frame has run.
    ASSERT_EQ(backend->plays().size(), 2u);
    EXPECT_FLOAT_EQ(backend->plays()[0].gain, 0.5f);
    EXPECT_FLOAT_EQ(backend->plays()[1].gain, 0.8f);
    Frames(2);
    EXPECT_EQ(backend->voiceCount(), 2u);
    // Both start together and so add up in phase: 0.25 and 0.4 make 0.65.
    EXPECT_NEAR(backend->lastPeak(AudioChannel::Effects), 0.5f * 0.5f + 0.5f * 0.8f, 0.05f)
        << "both are heard at once";
    Frames(40);  // past the half-second clip
    EXPECT_EQ(backend->voiceCount(), 0u);
}

TEST_F(AudioSystemTest, VolumeAboveOneIsCappedSoAFullScaleClipCannotClip) {
    audio->PlayOneShot("beep", 1.15f);
    // 1.15 is cut to 1, so the peak stays at the tone's own 0.5.
    EXPECT_FLOAT_EQ(backend->plays().back().gain, 1.0f);
    Frames(2);
    EXPECT_NEAR(backend->lastPeak(AudioChannel::Effects), 0.5f, 0.01f);
}

TEST_F(AudioSystemTest, DelayedOneShotWaitsForItsDelayInGameTime) {
    audio->PlayOneShot("beep", 1.0f, 0.2f);
    // Eleven frames fall just short of the 0.2 s delay, and the twelfth reaches it.
    Frames(11);  // 0.183 s
    EXPECT_EQ(PlaysOf("beep"), 0u);
    Frames(1);  // 0.2 s
    EXPECT_EQ(PlaysOf("beep"), 1u);
}

TEST_F(AudioSystemTest, DelayIsHeldWhileTheTimeScaleIsZeroAndWhilePaused) {
    audio->PlayOneShot("beep", 1.0f, 0.1f);
    // Uses up half of the 0.1 s delay, so that a held rest can be told from a delay that starts
    // over.
    Frames(3);
    world.SetTimeScale(0.0f);
    Frames(60);
    EXPECT_EQ(PlaysOf("beep"), 0u) << "a second of real time is no game time";
    world.SetTimeScale(1.0f);
    // The time scale is back at 1 here, so it is the pause alone that holds the delay.
    audio->PauseAll();
    Frames(60);
    EXPECT_EQ(PlaysOf("beep"), 0u);
    audio->ResumeAll();
    // Three frames are left of the delay and one is spare for rounding. A delay that had started
    // over would need six.
    Frames(4);
    EXPECT_EQ(PlaysOf("beep"), 1u);
}

TEST_F(AudioSystemTest, StopEffectsDropsDelayedOnesAndSilencesPlayingOnes) {
    audio->PlayOneShot("beep");
    audio->PlayOneShot("beep", 1.0f, 0.1f);
    audio->StopEffects();
    Frames(30);
    // The play counted is the one that had started before the stop; the delayed one has been
    // dropped.
    EXPECT_EQ(PlaysOf("beep"), 1u);
    EXPECT_EQ(backend->voiceCount(), 0u);
}

// Which channels are muted. The case with neither muted is left to the end of the test, which
// turns both back on.
struct MuteCase {
    bool muteEffects;
    bool muteMusic;
    // GoogleTest finds this by its name and argument type and prints the case in words instead of
    // raw bytes.
    friend void PrintTo(const MuteCase& c, std::ostream* os) {
        *os << "effects " << (c.muteEffects ? "muted" : "on") << ", music "
            << (c.muteMusic ? "muted" : "on");
    }
};

class ChannelMuteTest : public AudioWorld, public ::testing::WithParamInterface<MuteCase> {};

TEST_P(ChannelMuteTest, MutingAChannelSilencesOnlyThatChannel) {
    const MuteCase c = GetParam();
    audio->PlayMusic("song", 1.0f);
    // A source plays on the effects channel unless told otherwise, which sets it against the
    // music.
    auto* looping = NewSource("beep");
    looping->SetLoop(true);
    looping->Play();
    audio->SetMuted(AudioChannel::Effects, c.muteEffects);
    audio->SetMuted(AudioChannel::Music, c.muteMusic);
    Frames(3);
    // Comparing the two truths covers both ways at once: a muted channel must be exactly silent
    // and the other must not be.
    EXPECT_EQ(backend->lastPeak(AudioChannel::Effects) == 0.0f, c.muteEffects);
    EXPECT_EQ(backend->lastPeak(AudioChannel::Music) == 0.0f, c.muteMusic);
    EXPECT_TRUE(audio->IsMusicPlaying()) << "muted music goes on, unheard";

    audio->SetMuted(AudioChannel::Effects, false);
    audio->SetMuted(AudioChannel::Music, false);
    // One frame is enough for the sound to return, as both voices kept running while muted.
    Frames(1);
    EXPECT_GT(backend->lastPeak(AudioChannel::Effects), 0.4f);
    EXPECT_GT(backend->lastPeak(AudioChannel::Music), 0.4f);
}

INSTANTIATE_TEST_SUITE_P(Channels, ChannelMuteTest,
                         ::testing::Values(MuteCase{true, false}, MuteCase{false, true},
                                           MuteCase{true, true}));

TEST_F(AudioSystemTest, MusicRestartsOnlyForAnotherClip) {
    audio->AddClip(audio_test::Tone("menu", 2.0));
    audio->PlayMusic("song", 0.6f);
    Frames(10);
    audio->PlayMusic("song", 1.0f);
    EXPECT_EQ(PlaysOf("song"), 1u) << "the same clip only changes its volume";
    EXPECT_FLOAT_EQ(audio->musicVolume(), 1.0f);
    Frames(1);
    // At the new volume the tone peaks at 0.5; at the old 0.6 it would peak at 0.3.
    EXPECT_NEAR(backend->lastPeak(AudioChannel::Music), 0.5f, 0.02f);

    audio->PlayMusic("menu", 1.0f);
    EXPECT_EQ(audio->musicClip(), "menu");
    Frames(2);
    EXPECT_EQ(backend->voiceCount(), 1u) << "the old music has gone";

    audio->PauseMusic();
    EXPECT_FALSE(audio->IsMusicPlaying());
    audio->ResumeMusic();
    EXPECT_TRUE(audio->IsMusicPlaying());
    audio->StopMusic();
    EXPECT_FALSE(audio->IsMusicPlaying());
    // Stopping also forgets the clip's name.
    EXPECT_EQ(audio->musicClip(), "");
}

TEST_F(AudioSystemTest, MusicLoopsAndAClipThatDoesNotLoopEnds) {
    audio->PlayMusic("beep", 1.0f, true);
    // Three lengths of the half-second clip, so without looping it would have ended long before.
    Seconds(1.5);
    EXPECT_TRUE(audio->IsMusicPlaying());
    // The clip is the same but looping is now off. At most half a second is left to play, which
    // the 0.6 s below outlast.
    audio->PlayMusic("beep", 1.0f, false);
    Seconds(0.6);
    EXPECT_FALSE(audio->IsMusicPlaying());
    // Music that runs out clears its name just as StopMusic does.
    EXPECT_EQ(audio->musicClip(), "");
}

TEST_F(AudioSystemTest, ChannelPitchZeroFreezesItsVoicesAndOneGoesOn) {
    audio->PlayMusic("song", 1.0f);
    Frames(6);
    audio->SetChannelPitch(AudioChannel::Music, 0.0f);
    Frames(2);
    // Read after two frames, when the pitch of 0 has taken hold.
    const double heldAt = backend->voices().front()->position();
    Frames(30);
    EXPECT_DOUBLE_EQ(backend->voices().front()->position(), heldAt);
    EXPECT_EQ(backend->lastPeak(AudioChannel::Music), 0.0f);
    audio->SetChannelPitch(AudioChannel::Music, 1.0f);
    Frames(6);
    // Six frames are 0.1 s, counted from the held position.
    EXPECT_NEAR(backend->voices().front()->position(), heldAt + 0.1, 0.01);
    EXPECT_GT(backend->lastPeak(AudioChannel::Music), 0.4f);
}

TEST_F(AudioSystemTest, ChannelVolumeScalesEverythingOnIt) {
    audio->SetChannelVolume(AudioChannel::Effects, 0.5f);
    audio->PlayOneShot("beep", 1.0f);
    Frames(2);
    // Channel volume multiplies with the one-shot's own: 0.5 of a tone that peaks at 0.5 is 0.25.
    EXPECT_NEAR(backend->lastPeak(AudioChannel::Effects), 0.25f, 0.02f);
}

TEST_F(AudioSystemTest, MissingClipIsLoggedOnceAndNothingPlays) {
    LogCapture log;
    audio->PlayOneShot("no_such_sound");
    audio->PlayOneShot("no_such_sound", 1.0f, 0.1f);
    audio->PlayMusic("no_such_sound");
    auto* source = NewSource("no_such_sound");
    source->Play();
    // The delayed one-shot comes due after six frames, so its failure falls within these ten.
    Frames(10);
    // Four requests by different routes give one line, since a clip known to be missing is not
    // reported again.
    EXPECT_EQ(log.Count("no_such_sound"), 1);
    EXPECT_TRUE(backend->plays().empty());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(audio->IsMusicPlaying());
}

TEST_F(AudioSystemTest, NamesReachingOutsideTheSoundsFolderAreRefused) {
    LogCapture log;
    EXPECT_EQ(audio->GetClip("../../CMakeLists.txt"), nullptr);
    EXPECT_EQ(audio->GetClip("/etc/hostname"), nullptr);
    // One line for each of the two names: climbing out with ".." and an absolute path are both
    // turned down.
    EXPECT_EQ(log.Count("refused"), 2);
}

// Points the audio system at a temporary sounds folder, so clips come from files the test has
// written. The folder is named by process and removed after each test, so the next one starts
// empty.
class ClipFileTest : public AudioWorld {
  protected:
    void SetUp() override {
        dir =
            std::filesystem::temp_directory_path() / ("pondra_audio_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // The base class has already built the audio system with the project's folder; this
        // replaces it before any lookup.
        audio->SetSoundsDirectory(dir.string());
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    /// Writes a PCM WAV file: the 44-byte header, then alternating loud samples.
    void WriteWav(const std::string& name, int rate, int channels, int bits, size_t frames) {
        const uint32_t bytesPerSample = static_cast<uint32_t>(bits / 8);
        const uint32_t dataBytes = static_cast<uint32_t>(frames * channels) * bytesPerSample;
        std::vector<uint8_t> file;
        // WAV numbers have their low byte first: 0x4000 in two bytes becomes 00 40.
        auto put = [&file](uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i) file.push_back(static_cast<uint8_t>(v >> (8 * i)));
        };
        // Copies the four letters without the closing zero of the string.
        auto tag = [&file](const char* t) { file.insert(file.end(), t, t + 4); };
        tag("RIFF");
        // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36.
        put(36 + dataBytes, 4);
        tag("WAVE");
        tag("fmt ");
        put(16, 4);
        // Format 1 is plain PCM; the 16 before it is the length of this block.
        put(1, 2);
        put(static_cast<uint32_t>(channels), 2);
        put(static_cast<uint32_t>(rate), 4);
        // Bytes per second, for example 44100 frames of 2 channels at 2 bytes, which is 176400.
        put(static_cast<uint32_t>(rate * channels) * bytesPerSample, 4);
        put(static_cast<uint32_t>(channels) * bytesPerSample, 2);
        put(static_cast<uint32_t>(bits), 2);
        tag("data");
        put(dataBytes, 4);
        // 8-bit WAV samples are unsigned around 128, so 200 and 56 are 72 above and below. 16-bit
        // ones are signed, and the two values are 16384 and -16384.
        for (size_t i = 0; i < frames * static_cast<size_t>(channels); ++i)
            put(bits == 8 ? (i % 2 ? 200u : 56u) : (i % 2 ? 0x4000u : 0xC000u), bits / 8);
        FILE* f = std::fopen((dir / (name + ".wav")).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(file.data(), 1, file.size(), f);
        std::fclose(f);
    }
    std::filesystem::path dir;
};

struct WavCase {
    int rate;
    int channels;
    int bits;
};

class WavLayoutTest : public ClipFileTest, public ::testing::WithParamInterface<WavCase> {};

TEST_P(WavLayoutTest, WavFilesLoadAtTheirRateAndLength) {
    const WavCase c = GetParam();
    // A quarter of a second in whole frames: 22050 / 4 is cut to 5512, slightly short of 0.25 s,
    // which the length check allows for.
    WriteWav("layout", c.rate, c.channels, c.bits, static_cast<size_t>(c.rate / 4));
    auto clip = audio->GetClip("layout");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->sampleRate(), c.rate);
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_NEAR(clip->length(), 0.25, 1e-3);
    int16_t largest = 0;
    for (int16_t s : clip->samples())
        largest = std::max<int16_t>(largest, static_cast<int16_t>(std::abs(s)));
    // 72 in 8 bits becomes about 18000 in 16, and the 16-bit files hold 16384, so both clear this
    // mark easily.
    EXPECT_GT(largest, 8000) << "samples converted to 16 bits, not zeroed";
    // The very same clip object must come back, not a second reading of the file.
    EXPECT_EQ(audio->GetClip("layout"), clip) << "cached";
}

INSTANTIATE_TEST_SUITE_P(Layouts, WavLayoutTest,
                         ::testing::Values(WavCase{22050, 1, 16}, WavCase{44100, 2, 16},
                                           WavCase{11025, 1, 8}, WavCase{48000, 2, 8}));

TEST_F(ClipFileTest, BrokenFileIsLoggedWithItsReasonAndGivesNoClip) {
    FILE* f = std::fopen((dir / "broken.wav").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not a wave file at all", f);
    std::fclose(f);
    LogCapture log;
    EXPECT_EQ(audio->GetClip("broken"), nullptr);
    EXPECT_EQ(audio->GetClip("broken"), nullptr);
    // Asked for twice but logged once, because the failed load is remembered.
    EXPECT_EQ(log.Count("cannot read"), 1);
}

TEST_F(ClipFileTest, AClipMissingEarlierIsFoundAfterTheFolderChanges) {
    LogCapture log;
    EXPECT_EQ(audio->GetClip("later"), nullptr);
    WriteWav("later", 22050, 1, 16, 100);
    // The path is the same as before. Setting it is what makes the system look again for a name it
    // had already found missing.
    audio->SetSoundsDirectory(dir.string());
    EXPECT_NE(audio->GetClip("later"), nullptr);
}

}  // namespace
