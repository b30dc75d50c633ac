// A store that lives only as long as the process: for tests and for running without a disk.
#pragma once

#include "engine/store/cached_store.h"

namespace eng {

class MemoryStore final : public CachedStore {
  protected:
    void Written(std::string_view, const StoredValue&) override {}
    void Deleted(std::string_view) override {}
    void DeletedAll() override {}
};

}  // namespace eng
