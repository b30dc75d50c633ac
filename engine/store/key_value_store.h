// The persistent key/value store the game keeps its progress and settings in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

/// A flat map from a text key to one value: a 32-bit int, a 32-bit float or a UTF-8
/// string. Every read names the default returned when the key is absent. A key holds one
/// type at a time: reading it as another type also returns the default (an int stored
/// under "Coin" does not read as a float or a string), and setting it with another type
/// replaces the old value and type. Every set writes through at once; there is no save
/// call. Used from the main thread only.
class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    virtual int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key,
                                  std::string_view defaultValue = {}) const = 0;

    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    /// True when the key holds a value of any type.
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    /// Groups every set and delete up to the matching CommitBatch into one change on disk: a
    /// process killed before the commit keeps none of them, after it all of them. Reads see
    /// each new value at once. Batches nest; the outermost commit writes. A reward or a win
    /// that touches several keys is written as one batch, so that it is never half granted.
    virtual void BeginBatch() {}
    virtual void CommitBatch() {}

    /// Sets already survive a killed process; this also makes them survive a power cut.
    /// The app calls it when it loses focus or quits. Stores without a disk ignore it.
    virtual void Flush() {}
};

}  // namespace eng
