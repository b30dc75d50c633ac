// Helpers of the audio tests: tone clips, a world with a null audio backend, log capture.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace audio_test {

// The fixed step of the test frames; durations given to Seconds are rounded to whole steps of it.
constexpr float kFrame = 1.0f / 60.0f;

/// A mono sine clip.
inline std::shared_ptr<const eng::AudioClip> Tone(std::string name, double seconds,
                                                  int rate = 22050, double frequency = 440.0,
                                                  double amplitude = 0.5) {
    // One sample per frame, as the clip is mono: 0.5 s at 22050 gives 11025.
    std::vector<int16_t> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(
            std::lround(amplitude * 32767.0 *
                        std::sin(2.0 * M_PI * frequency * static_cast<double>(i) / rate)));
    return std::make_shared<eng::AudioClip>(std::move(name), rate, 1, std::move(samples));
}

// Collects log lines for as long as it lives. The sink points back at this object, so the
// destructor must put the previous one in place.
class LogCapture {
  public:
    LogCapture() {
        previous_ = eng::Log::SetSink(
            [this](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { eng::Log::SetSink(previous_); }
    int Count(std::string_view part) const {
        int n = 0;
        // Counts lines, so a line holding the text twice still counts once.
        for (const auto& l : lines) n += l.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    std::vector<std::string> lines;

  private:
    eng::Log::Sink previous_;
};

/// A world with an audio system over the null backend and two clips: "beep" (0.5 s) and
/// "song" (2 s), plus the project's sounds folder for file lookups.
class AudioWorld : public ::testing::Test {
  protected:
    AudioWorld() {
        auto nullBackend = std::make_unique<eng::NullAudioBackend>();
        // The plain pointer is taken before ownership moves into the audio system; tests use it to
        // see what was played.
        backend = nullBackend.get();
        audio = &world.AddSystem<eng::AudioSystem>(
            std::move(nullBackend), std::string(PONDRA_SOURCE_DIR) + "/content/sounds");
        audio->AddClip(Tone("beep", 0.5));
        audio->AddClip(Tone("song", 2.0, 22050, 220.0));
        eng::RegisterAudioComponents();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(kFrame);
    }
    // Rounded to the nearest frame, so 0.25 s runs 15.
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }
    eng::AudioSource* NewSource(const std::string& clip, bool playOnAwake = false) {
        auto* go = world.CreateObject("speaker");
        go->SetActive(false);  // fields first, then awake
        auto* source = go->AddComponent<eng::AudioSource>();
        source->SetPlayOnAwake(playOnAwake);
        source->SetClip(clip);
        // Activation is what starts a source set to play on awake, by now with its clip in place.
        go->SetActive(true);
        return source;
    }
    size_t PlaysOf(const std::string& clip) const {
        size_t n = 0;
        // Counts every start recorded so far, including sounds that have since ended.
        for (const auto& p : backend->plays()) n += p.clip == clip ? 1 : 0;
        return n;
    }

    // Owns the audio system and, through it, the backend, so the two pointers below hold as long
    // as this world does.
    eng::World world;
    eng::NullAudioBackend* backend = nullptr;
    eng::AudioSystem* audio = nullptr;
};

}  // namespace audio_test
