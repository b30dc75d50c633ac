// The run's seeded random generator: same seed, same sequence, on every machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

class Random {
  public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t seed() const { return seed_; }

    uint64_t NextU64();
    /// Uniform in [0, 1).
    float Value();
    /// Uniform float in [min, max] (inclusive ends, as the level scripts expect).
    float Range(float min, float max);
    /// Uniform int in [min, max) — an empty range returns min.
    int Range(int min, int max);

    /// In-place Fisher–Yates shuffle, from the last element down.
    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) {
            size_t j = static_cast<size_t>(Range(0, static_cast<int>(i)));
            std::swap(items[i - 1], items[j]);
        }
    }

  private:
    uint64_t seed_ = 1;
    uint64_t state_[2] = {0, 0};
};

}  // namespace eng
