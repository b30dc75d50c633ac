// Keeping the store's files beyond the run where the file system does not: in the browser the
// files live in memory and are copied to IndexedDB after every commit and when the page is
// hidden. On the desktop the disk keeps them already and saving does nothing.
#pragma once

#include <functional>

namespace eng {

/// The store's files changed (a commit): copy them to where they outlive the page. Cheap to
/// call often: copies asked for while one runs are folded into one more.
void PersistStoreFiles();

/// Flushes every store registered below, then persists: what the page runs when it is
/// hidden, since the browser stops the frames of a hidden page and may close it unseen.
void FlushStoresForHiddenPage();

/// A store's flush, run by FlushStoresForHiddenPage while registered under `owner`.
void RegisterStoreFlush(const void* owner, std::function<void()> flush);
void UnregisterStoreFlush(const void* owner);

}  // namespace eng
