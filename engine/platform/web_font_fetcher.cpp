// Fetching font files in the browser.
#include "engine/platform/web_font_fetcher.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <filesystem>

#include "engine/core/log.h"

namespace eng {
namespace {
// Downloads a font file and reports its local path, or an empty path on failure. Fetch passes a
// heap-allocated PendingFetch through the C callback's void pointer, and Arrived or Failed takes
// ownership of it, so it lives until the caller's function has returned.
struct PendingFetch {
    std::string path;
    std::function<void(const std::string& path)> arrived;
};

void Arrived(unsigned, void* arg, const char*) {
    std::unique_ptr<PendingFetch> pending(static_cast<PendingFetch*>(arg));
    pending->arrived(pending->path);
}

void Failed(unsigned, void* arg, int status) {
    std::unique_ptr<PendingFetch> pending(static_cast<PendingFetch*>(arg));
    LogError("text: fetching ", pending->path, " failed (HTTP ", status, ")");
    pending->arrived({});
}
}  // namespace

WebFontFetcher::WebFontFetcher(std::string urlFolder, std::string fileFolder)
    : urlFolder_(std::move(urlFolder)), fileFolder_(std::move(fileFolder)) {}

void WebFontFetcher::Fetch(std::string_view fileName,
                           std::function<void(const std::string& path)> arrived) {
    std::error_code ignored;
    // With the folder already there, this does nothing.
    std::filesystem::create_directories(fileFolder_, ignored);
    // urlFolder_ is joined as it stands and must bring its own trailing slash, while the file path
    // gets one added.
    const std::string url = urlFolder_ + std::string(fileName);
    auto* pending = new PendingFetch{fileFolder_ + "/" + std::string(fileName), std::move(arrived)};
    // The callbacks run between frames, on the main thread, and free `pending`.
    emscripten_async_wget2(url.c_str(), pending->path.c_str(), "GET", "", pending, Arrived, Failed,
                           nullptr);
}

}  // namespace eng
#endif
