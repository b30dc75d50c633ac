// Saving the store's files in the browser, and the flushes of a hidden page.
#include "engine/store/store_file_sync.h"

#include <utility>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng {
namespace {
struct Registered {
    const void* owner = nullptr;
    std::function<void()> flush;
};

std::vector<Registered>& Flushes() {
    static std::vector<Registered> flushes;
    return flushes;
}
}  // namespace

void PersistStoreFiles() {
#ifdef __EMSCRIPTEN__
    // The page's script (pondra_pre.js) writes the progress folder to IndexedDB.
    EM_ASM({
        if (Module.pondraPersist) Module.pondraPersist();
    });
#endif
}

void FlushStoresForHiddenPage() {
    // A copy: a flush may not register or unregister, but stay safe if one does.
    std::vector<Registered> flushes = Flushes();
    for (const Registered& r : flushes) r.flush();
    PersistStoreFiles();
}

void RegisterStoreFlush(const void* owner, std::function<void()> flush) {
    UnregisterStoreFlush(owner);
    Flushes().push_back({owner, std::move(flush)});
}

void UnregisterStoreFlush(const void* owner) {
    std::erase_if(Flushes(), [owner](const Registered& r) { return r.owner == owner; });
}

}  // namespace eng

#ifdef __EMSCRIPTEN__
// Called by the page when it is hidden (visibilitychange, pagehide).
extern "C" EMSCRIPTEN_KEEPALIVE void eng_page_hidden() {
    eng::FlushStoresForHiddenPage();
}
#endif
