// xoroshiro128+ seeded through splitmix64: small, fast and the same everywhere.
#include "engine/core/random.h"

namespace eng {
namespace {
// Expands one 64-bit seed into two state words, steps them with shifts and rotations, and maps the
// raw output to floats and integers. Each draw advances the shared state once, so the order of
// calls is part of the reproducible sequence.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::Seed(uint64_t seed) {
    seed_ = seed;
    uint64_t s = seed;
    state_[0] = SplitMix(s);
    state_[1] = SplitMix(s);
}

uint64_t Random::NextU64() {
    uint64_t s0 = state_[0], s1 = state_[1];
    uint64_t result = s0 + s1;
    s1 ^= s0;
    state_[0] = Rotl(s0, 24) ^ s1 ^ (s1 << 16);
    state_[1] = Rotl(s1, 37);
    return result;
}

float Random::Value() {
    // The top 24 bits fit a float exactly, and dividing by 2^24 keeps the result below 1.
    return static_cast<float>(NextU64() >> 40) / static_cast<float>(1ULL << 24);
}

float Random::Range(float min, float max) {
    // Dividing by 2^24 - 1 instead lets t reach 1, and so max.
    float t = static_cast<float>(NextU64() >> 40) / static_cast<float>((1ULL << 24) - 1);
    return min + (max - min) * t;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits because max - min can overflow an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(NextU64() % span));
}

}  // namespace eng
