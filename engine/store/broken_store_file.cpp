// Moving a store file that cannot be read out of the way.
#include "engine/store/broken_store_file.h"

#include <ctime>

namespace eng {
namespace {

std::string LocalTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
    return std::filesystem::path(path.string() + suffix);
}

}  // namespace

std::filesystem::path MoveBrokenStoreAside(const std::filesystem::path& path, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        error = fs::exists(path, ec) ? "it is not a regular file" : "there is no such file";
        return {};
    }
    const std::string stem = path.string() + ".broken-" + LocalTimestamp();
    fs::path target(stem);
    for (int attempt = 2; fs::exists(target, ec) || fs::exists(WithSuffix(target, "-wal"), ec);
         ++attempt)
        target = stem + "-" + std::to_string(attempt);

    fs::rename(path, target, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    // A companion that stayed behind would be read as part of the fresh store: SQLite
    // would try to replay an old log into it. Remove what cannot be moved.
    for (const char* companion : {"-wal", "-shm"}) {
        const fs::path from = WithSuffix(path, companion);
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, WithSuffix(target, companion), ec);
        if (ec) fs::remove(from, ec);
    }
    return target;
}

}  // namespace eng
