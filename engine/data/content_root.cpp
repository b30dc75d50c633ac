// Where the content folder is: asked for, beside the program, or in the source checkout.
#include "engine/data/content_root.h"

#include <cstdlib>
#include <system_error>
#include <vector>

namespace eng {

static bool IsFolder(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_directory(p, ec);
}

// argv[0] is only a location when it has a folder in it; a bare name came from PATH.
static std::filesystem::path ExecutableFolder(const std::string& executable) {
    std::error_code ec;
    std::filesystem::path exe;
    if (executable.find('/') != std::string::npos)
        exe = std::filesystem::absolute(executable, ec);
    else
        exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    return exe.parent_path();
}

std::filesystem::path FindContentRoot(const ContentSearch& search) {
    if (!search.flag.empty()) return search.flag;
    if (const char* env = std::getenv("PONDRA_CONTENT"); env && *env) return env;

    std::vector<std::filesystem::path> candidates;
    if (std::filesystem::path folder = ExecutableFolder(search.executable); !folder.empty()) {
        candidates.push_back(folder / "content");
        candidates.push_back(folder.parent_path() / "content");
    }
    if (!search.sourceDir.empty())
        candidates.push_back(std::filesystem::path(search.sourceDir) / "content");
    candidates.push_back("content");
    for (const auto& c : candidates)
        if (IsFolder(c)) return c.lexically_normal();
    return {};
}

}  // namespace eng
