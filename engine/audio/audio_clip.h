// A decoded sound: 16-bit samples at the file's own rate, mono or stereo interleaved.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
  public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    /// 1 (mono) or 2 (stereo, interleaved left then right).
    int channels() const { return channels_; }
    const std::vector<int16_t>& samples() const { return samples_; }
    size_t frames() const { return samples_.size() / static_cast<size_t>(channels_); }
    double length() const { return static_cast<double>(frames()) / sampleRate_; }

    /// Reads a WAV file of any PCM or float layout SDL understands; keeps its rate and folds
    /// more than two channels down to stereo. Null with `error` set when it cannot.
    static std::shared_ptr<const AudioClip> LoadWav(const std::string& path, std::string name,
                                                    std::string& error);

  private:
    std::string name_;
    int sampleRate_ = 0;
    int channels_ = 1;
    std::vector<int16_t> samples_;
};

}  // namespace eng
