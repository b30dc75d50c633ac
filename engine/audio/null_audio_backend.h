// A backend without a device: it advances voices in real time, mixes them into a scratch
// buffer to measure how loud each channel is, and records every start. Headless runs and
// tests use it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace eng {

class NullAudioBackend : public AudioBackend {
  public:
    struct Play {
        std::string clip;
        AudioChannel channel = AudioChannel::Effects;
        float gain = 0.0f;
        float pitch = 1.0f;
        bool loop = false;
        double realTime = 0.0;  // the backend's clock when it started
    };

    explicit NullAudioBackend(int outputRate = 44100) : outputRate_(outputRate) {}

    std::string_view name() const override { return "null"; }
    int outputRate() const override { return outputRate_; }
    std::shared_ptr<const AudioClip> Load(const std::string& path, std::string name,
                                          std::string& error) override;
    bool Start(std::shared_ptr<Voice> voice) override;
    void Update(double realSeconds) override;
    size_t voiceCount() const override { return voices_.size(); }

    /// Every voice started, oldest first.
    const std::vector<Play>& plays() const { return plays_; }
    void ClearPlays() { plays_.clear(); }
    const std::vector<std::shared_ptr<Voice>>& voices() const { return voices_; }
    /// Peak of the channel's mix during the last Update (0..1, before clipping).
    float lastPeak(AudioChannel channel) const { return peaks_[static_cast<size_t>(channel)]; }
    double clock() const { return clock_; }
    /// Refuses starts beyond this many voices (the device has a fixed number of slots).
    void SetVoiceLimit(size_t limit) { voiceLimit_ = limit; }

  private:
    int outputRate_ = 44100;
    double clock_ = 0.0;
    double framesOwed_ = 0.0;
    size_t voiceLimit_ = 64;
    std::vector<std::shared_ptr<Voice>> voices_;
    std::vector<Play> plays_;
    std::array<float, 2> peaks_{0.0f, 0.0f};
    std::vector<float> mix_;
};

}  // namespace eng
