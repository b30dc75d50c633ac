// Values and keys that every store must keep exactly as given.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/store/key_value_store.h"

namespace storetest {

// Supplies the shared test data for the stores: typed key and value pairs, awkward keys, and one
// function that writes them all. A test calls WriteAllCases and then loops over the same lists to
// read each value back, so a new entry is written and checked without further changes. No key
// occurs twice across the lists; a repeated one would replace an earlier value.
struct IntCase {
    std::string key;
    int32_t value;
};
struct FloatCase {
    std::string key;
    float value;
};
struct StringCase {
    std::string key;
    std::string value;
};

inline const std::vector<IntCase> kIntCases = {
    {"Coin", 30},
    {"Negative", -1},
    {"Smallest", std::numeric_limits<int32_t>::min()},
    {"Largest", std::numeric_limits<int32_t>::max()},
};
// Negative zero equals positive zero, so readers of this list must compare the sign bit as well.
inline const std::vector<FloatCase> kFloatCases = {
    {"IQ", 85.25f},
    {"Tiny", std::numeric_limits<float>::denorm_min()},
    {"Huge", std::numeric_limits<float>::max()},
    {"Infinite", -std::numeric_limits<float>::infinity()},
    {"NegativeZero", -0.0f},
};
// The explicit length of 12 counts 6 + 1 + 5 characters; without it the string would end at the
// inner NUL, after "before".
inline const std::vector<StringCase> kStringCases = {
    {"Stats_12_VizirIrav", "31"},
    {"Empty", ""},
    {"Unicode", "Tiếng Việt, 日本語, العربية 🍎"},
    {"Lines", "one\ntwo\r\nthree\t"},
    {"InnerNul", std::string("before\0after", 12)},
};

/// Keys that would break a store that pasted them into SQL or matched them by pattern.
inline const std::vector<std::string> kTrickyKeys = {
    "it's",         "\"double\"",  "'; DROP TABLE store; --", "x') OR ('1'='1", "%", "_", "?1", "",
    " spaced key ", "back\\slash",
};

inline void WriteAllCases(eng::KeyValueStore& store) {
    for (const auto& c : kIntCases) store.SetInt(c.key, c.value);
    for (const auto& c : kFloatCases) store.SetFloat(c.key, c.value);
    for (const auto& c : kStringCases) store.SetString(c.key, c.value);
    for (size_t i = 0; i < kTrickyKeys.size(); ++i)
        store.SetString(kTrickyKeys[i], "value " + std::to_string(i));
}

}  // namespace storetest
