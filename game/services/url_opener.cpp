// Opening links.
#include "game/services/url_opener.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>

#include <vector>

extern char** environ;
#endif

#include "engine/core/log.h"

namespace pondra {

bool IsOpenableUrl(std::string_view url) {
    auto startsWith = [url](std::string_view prefix) {
        return url.size() > prefix.size() && url.substr(0, prefix.size()) == prefix;
    };
    if (!startsWith("http://") && !startsWith("https://") && !startsWith("mailto:")) return false;
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        // Spaces, quotes and control characters have no place in a link we hand over.
        if (u <= 0x20 || u == 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\') return false;
    }
    return true;
}

#ifndef __EMSCRIPTEN__
bool DesktopUrlOpener::Open(const std::string& url) {
    if (!IsOpenableUrl(url)) return false;
    // Started directly, the link one argument: no shell ever reads it.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        eng::LogWarning("cannot start xdg-open to open ", url);
        return false;
    }
    // xdg-open hands the link on and exits; it is reaped without waiting, now or at a
    // later open, so no zombie stays around.
    static std::vector<pid_t> unreaped;
    unreaped.push_back(child);
    std::erase_if(unreaped, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
    return true;
}
#else
// The frame that handles a tap runs within moments of the touch, while the browser still
// counts it as the player's own gesture and lets the page open a tab.
EM_JS(void, pondra_open_window, (const char* url),
      { window.open(UTF8ToString(url), "_blank", "noopener"); });

bool BrowserUrlOpener::Open(const std::string& url) {
    if (!IsOpenableUrl(url)) return false;
    pondra_open_window(url.c_str());
    return true;
}
#endif

bool LoggingUrlOpener::Open(const std::string& url) {
    eng::LogInfo("open link: ", url);
    return IsOpenableUrl(url);
}

}  // namespace pondra
