// The SDL_mixer backend on SDL's disk audio driver, which writes what the device would play
// into a file: sound is mixed through the real path, and a frozen or muted voice is silent.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "audio_test_support.h"
#include "engine/audio/sdl_mixer_backend.h"

namespace {

using audio_test::LogCapture;
using audio_test::Tone;

// The fixture steers SDL through environment variables, so they have to be in place before
// RunAndRecord or a test opens the backend.
class DiskAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The value is copied into a string because the pointer from getenv may not outlive the
        // setenv below. With no variable set, oldDriver_ stays empty, and TearDown takes that as
        // the sign to unset it.
        if (const char* driver = std::getenv("SDL_AUDIODRIVER")) oldDriver_ = driver;
        // The process id in the name keeps test processes that run side by side from writing into
        // the same file.
        output_ = std::filesystem::temp_directory_path() /
                  ("pondra_disk_audio_" + std::to_string(::getpid()) + ".raw");
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    }
    void TearDown() override {
        if (oldDriver_.empty())
            ::unsetenv("SDL_AUDIODRIVER");
        else
            ::setenv("SDL_AUDIODRIVER", oldDriver_.c_str(), 1);
        ::unsetenv("SDL_DISKAUDIOFILE");
        // Removing a file that was never created is not an error, so this also holds for a test
        // that records nothing.
        std::filesystem::remove(output_);
    }

    /// Runs a world with the real backend for `seconds` of wall time, after `start` set up
    /// what plays, and returns the samples the device received.
    std::vector<int16_t> RunAndRecord(double seconds,
                                      const std::function<void(eng::AudioSystem&)>& start) {
        std::string error;
        auto device = eng::SdlMixerBackend::Open(error);
        // A fatal ASSERT can't be used in a function that returns a value, so the failure is
        // recorded by hand and an empty recording is returned.
        if (!device) {
            ADD_FAILURE() << "disk audio did not open: " << error;
            return {};
        }
        {
            // The world owns the audio system, which takes over the device. The inner scope
            // destroys them all before the file is read below.
            eng::World world;
            auto& audio = world.AddSystem<eng::AudioSystem>(std::move(device));
            audio.AddClip(Tone("tone", 1.0, 22050, 440.0, 0.5));
            start(audio);
            // At least `seconds` of wall time, and longer on a loaded machine until that much
            // sound has reached the file (the driver writes at the pace of real playback).
            const auto wanted =
                static_cast<uintmax_t>(seconds * eng::SdlMixerBackend::kOutputRate * 4 * 0.8);
            const Uint64 start = SDL_GetTicks64();
            const Uint64 minimum = start + static_cast<Uint64>(seconds * 1000.0);
            // The ten-second limit ends the loop even if the file never appears or stops growing.
            const Uint64 deadline = start + 10000;
            for (;;) {
                world.Frame(audio_test::kFrame);
                SDL_Delay(10);
                const Uint64 now = SDL_GetTicks64();
                // The error_code form does not throw while the file is still missing. On failure
                // file_size returns the largest uintmax_t, which would pass the size test, so ec
                // has to be checked as well.
                std::error_code ec;
                const uintmax_t written = std::filesystem::file_size(output_, ec);
                // A frame takes 4 bytes, two channels of 16 bits. For 0.5 seconds, wanted is
                // kOutputRate * 0.5 * 4 * 0.8 bytes, the size of 0.4 seconds of sound.
                if (now >= deadline || (now >= minimum && !ec && written >= wanted)) break;
            }
        }  // closing the device flushes the file
        std::ifstream in(output_, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        // The samples are interleaved left and right. The division drops an odd last byte: 5 bytes
        // give 2 samples.
        std::vector<int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }

    // Returns 0 for an empty recording too, so a caller that looks for silence must first check
    // that something was recorded. The result is an int because a sample of -32768 gives 32768,
    // which int16_t can't hold.
    static int Peak(const std::vector<int16_t>& s) {
        int peak = 0;
        for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
        return peak;
    }

    std::filesystem::path output_;
    std::string oldDriver_;
};

TEST_F(DiskAudioTest, AClipMixedThroughTheDeviceIsHeard) {
    const auto samples =
        RunAndRecord(0.5, [](eng::AudioSystem& audio) { audio.PlayOneShot("tone", 0.8f); });
    ASSERT_GT(samples.size(), static_cast<size_t>(eng::SdlMixerBackend::kOutputRate / 5) * 2)
        << "at least a fifth of a second was written";
    // 0.5 amplitude at volume 0.8: about 0.4 of full scale, on both channels.
    EXPECT_NEAR(Peak(samples), 0.4 * 32767, 0.05 * 32767);
    // One loud spike would satisfy the peak check, so the root mean square is tested too. A steady
    // sine with a peak of 0.4 has about 0.28, and the low bound of 0.05 leaves room for silence
    // around the tone.
    double energy = 0.0;
    for (int16_t v : samples) energy += static_cast<double>(v) * v;
    EXPECT_GT(std::sqrt(energy / static_cast<double>(samples.size())), 0.05 * 32767);
}

struct SilentCase {
    const char* what;
    std::function<void(eng::AudioSystem&)> start;
    // GoogleTest finds this by argument lookup and prints the case by its text instead of its raw
    // bytes.
    friend void PrintTo(const SilentCase& c, std::ostream* os) { *os << c.what; }
};

class DiskAudioSilenceTest : public DiskAudioTest,
                             public ::testing::WithParamInterface<SilentCase> {};

TEST_P(DiskAudioSilenceTest, FrozenOrMutedSoundWritesSilence) {
    const auto samples = RunAndRecord(0.3, GetParam().start);
    // An empty recording also has a peak of 0 and would pass as silence.
    ASSERT_FALSE(samples.empty());
    EXPECT_EQ(Peak(samples), 0) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Cases, DiskAudioSilenceTest,
                         ::testing::Values(SilentCase{"pitch 0",
                                                      [](eng::AudioSystem& a) {
                                                          // The pitch is set before the music starts. In the
                                                          // other order some sound could reach the file first,
                                                          // and a single nonzero sample fails the test.
                                                          a.SetChannelPitch(
                                                              eng::AudioChannel::Music, 0.0f);
                                                          a.PlayMusic("tone");
                                                      }},
                                           SilentCase{"muted effects",
                                                      [](eng::AudioSystem& a) {
                                                          a.SetMuted(eng::AudioChannel::Effects,
                                                                     true);
                                                          a.PlayOneShot("tone");
                                                      }},
                                           SilentCase{"paused", [](eng::AudioSystem& a) {
                                                          // Here the sound is started while everything is
                                                          // already paused, so starting it must not lift the
                                                          // pause.
                                                          a.PauseAll();
                                                          a.PlayOneShot("tone");
                                                      }}));

TEST_F(DiskAudioTest, OnlyOneBackendHoldsTheDeviceAndTheDefaultFallsBackToSilence) {
    std::string error;
    auto first = eng::SdlMixerBackend::Open(error);
    ASSERT_NE(first, nullptr) << error;
    // The first backend is still alive here, so the second Open returns null and leaves its reason
    // in the error string.
    EXPECT_EQ(eng::SdlMixerBackend::Open(error), nullptr);
    EXPECT_NE(error.find("already open"), std::string::npos);
    // Released before the fallback is tried, so that the missing driver is what makes opening fail
    // and not the device still being held.
    first.reset();

    ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    // The capture has to exist before OpenAudioBackend runs, or the message it counts would be
    // missed.
    LogCapture log;
    auto fallback = eng::OpenAudioBackend();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->name(), "null");
    EXPECT_EQ(log.Count("no sound device"), 1);
}

}  // namespace
