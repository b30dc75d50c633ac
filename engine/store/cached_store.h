// The part every store shares: the values held in memory, so that a get never touches the
// disk and every kind of store answers absent keys and type mismatches the same way.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "engine/store/key_value_store.h"

namespace eng {

using StoredValue = std::variant<int32_t, float, std::string>;

/// Answers every read from memory and hands every change to the subclass, which keeps
/// its own copy (a database file) in step.
class CachedStore : public KeyValueStore {
  public:
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

    void SetInt(std::string_view key, int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    void BeginBatch() override;
    void CommitBatch() override;
    bool InBatch() const { return batchDepth_ > 0; }

    size_t KeyCount() const { return values_.size(); }
    /// Every key and value in memory (a copy of the store into another one).
    template <typename Fn>
    void ForEachValue(Fn&& fn) const {
        for (const auto& [key, value] : values_) fn(key, value);
    }

  protected:
    // Called after memory has changed.
    virtual void Written(std::string_view key, const StoredValue& value) = 0;
    virtual void Deleted(std::string_view key) = 0;
    virtual void DeletedAll() = 0;
    /// Called at the outermost commit with the keys the batch changed (each one now holds
    /// its value in memory or is absent), after everything when `clearedFirst`. The default
    /// passes them on one by one; a store on disk writes them as one transaction.
    virtual void WrittenBatch(const std::set<std::string, std::less<>>& keys, bool clearedFirst);

    /// Fills memory without passing the values on (a store reading its file).
    void Remember(std::string key, StoredValue value);
    /// The value held for `key`, of whatever type; null when absent.
    const StoredValue* FindValue(std::string_view key) const;
    void ForgetAll() { values_.clear(); }

  private:
    void Set(std::string_view key, StoredValue value);
    template <typename T>
    const T* Find(std::string_view key) const;

    // Lets lookups take a string_view without building a std::string.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, StoredValue, KeyHash, std::equal_to<>> values_;
    int batchDepth_ = 0;
    std::set<std::string, std::less<>> batchKeys_;  // changed since the batch began
    bool batchCleared_ = false;                     // DeleteAll inside the batch
};

/// Begins a batch of the store and commits it when it goes out of scope.
class StoreBatch {
  public:
    explicit StoreBatch(KeyValueStore& store) : store_(store) { store_.BeginBatch(); }
    ~StoreBatch() { store_.CommitBatch(); }
    StoreBatch(const StoreBatch&) = delete;
    StoreBatch& operator=(const StoreBatch&) = delete;

  private:
    KeyValueStore& store_;
};

}  // namespace eng
