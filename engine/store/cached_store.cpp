// The values of a store held in memory.
#include "engine/store/cached_store.h"

namespace eng {

// Null means either that the key is absent or that it holds another type, so the getters answer
// both with the default.
template <typename T>
const T* CachedStore::Find(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    return std::get_if<T>(&it->second);
}

int32_t CachedStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const int32_t* value = Find<int32_t>(key);
    return value ? *value : defaultValue;
}

float CachedStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string CachedStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void CachedStore::SetInt(std::string_view key, int32_t value) {
    Set(key, value);
}
void CachedStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void CachedStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool CachedStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void CachedStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    // Inside a batch only the key is noted. WrittenBatch later finds it missing from memory and
    // reports the deletion.
    if (InBatch())
        batchKeys_.emplace(key);
    else
        Deleted(key);
}

void CachedStore::DeleteAll() {
    values_.clear();
    if (InBatch()) {
        // Earlier changes are covered by the clear, so only later keys count. Set A, DeleteAll,
        // Set B commits as a clear followed by a write of B.
        batchKeys_.clear();
        batchCleared_ = true;
    } else {
        DeletedAll();
    }
}

void CachedStore::BeginBatch() {
    ++batchDepth_;
}

void CachedStore::CommitBatch() {
    if (batchDepth_ == 0) return;  // a commit without its begin changes nothing
    if (--batchDepth_ > 0) return;
    if (batchKeys_.empty() && !batchCleared_) return;
    std::set<std::string, std::less<>> keys;
    // The batch state is emptied before the hand-over, so a batch begun from within WrittenBatch
    // starts clean.
    keys.swap(batchKeys_);
    const bool cleared = batchCleared_;
    batchCleared_ = false;
    WrittenBatch(keys, cleared);
}

// Works from the values in memory now, so a key set three times in a batch is written once, with
// its last value. After a clear, absent keys need no deletion of their own.
void CachedStore::WrittenBatch(const std::set<std::string, std::less<>>& keys, bool clearedFirst) {
    if (clearedFirst) DeletedAll();
    for (const std::string& key : keys) {
        const auto it = values_.find(key);
        if (it != values_.end())
            Written(it->first, it->second);
        else if (!clearedFirst)
            Deleted(key);
    }
}

const StoredValue* CachedStore::FindValue(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

// Neither calls Written nor notes the key for a batch, so loaded values are not written back.
void CachedStore::Remember(std::string key, StoredValue value) {
    values_.insert_or_assign(std::move(key), std::move(value));
}

// Assigning the variant replaces both value and type. The subclass is given the stored entry,
// because `value` has been moved from by then.
void CachedStore::Set(std::string_view key, StoredValue value) {
    auto it = values_.find(key);
    if (it == values_.end())
        it = values_.emplace(std::string(key), std::move(value)).first;
    else
        it->second = std::move(value);
    if (InBatch())
        batchKeys_.insert(it->first);
    else
        Written(it->first, it->second);
}

}  // namespace eng
