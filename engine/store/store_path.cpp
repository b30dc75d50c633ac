// Where the player's progress file lives on this machine.
#include "engine/store/store_path.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace eng {
namespace {

// Picks the progress file's path from the command-line flag, environment variables and the account
// database. FromEnvironment gathers the candidates, and ResolveStorePath then chooses by fixed
// priority from that struct alone. An unset variable and an empty one both become an empty string,
// so either is passed over.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string AccountHome() {
    long bufferSize = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when there is no fixed limit; cast to size_t, that would ask for an
    // enormous buffer.
    if (bufferSize <= 0) bufferSize = 16384;
    std::vector<char> buffer(static_cast<size_t>(bufferSize));
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return {};
    // pw_dir points into the local buffer, so the path is copied out before the buffer is
    // destroyed.
    return found->pw_dir;
}

}  // namespace

StorePathSources StorePathSources::FromEnvironment(std::string flag) {
    StorePathSources sources;
    sources.flag = std::move(flag);
    sources.storeFile = Variable("PONDRA_STORE");
    sources.xdgDataHome = Variable("XDG_DATA_HOME");
    sources.home = Variable("HOME");
    if (sources.home.empty()) sources.home = AccountHome();
    return sources;
}

std::filesystem::path ResolveStorePath(const StorePathSources& sources) {
    if (!sources.flag.empty()) return sources.flag;
    if (!sources.storeFile.empty()) return sources.storeFile;
    const std::filesystem::path xdg(sources.xdgDataHome);
    if (!xdg.empty() && xdg.is_absolute()) return xdg / "pondra" / "progress.db";
    if (!sources.home.empty())
        return std::filesystem::path(sources.home) / ".local" / "share" / "pondra" / "progress.db";
    return {};
}

}  // namespace eng
