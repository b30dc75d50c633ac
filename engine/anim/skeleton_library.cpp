// Reading character files from disk, the cache by path, and the content check.
#include "engine/anim/skeleton_library.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/anim/skeleton_parse.h"
#include "engine/core/json_reader.h"

namespace eng {
namespace {

/// Character paths stay inside the content folder: relative, without "..".
bool SafeRelativePath(std::string_view path) {
    if (path.empty()) return false;
    std::filesystem::path p{std::string(path)};
    // On Windows a path such as "C:woman" has a root name without being absolute, so both tests
    // are needed.
    if (p.is_absolute() || p.has_root_name()) return false;
    // Compares whole path components: "a..b" passes, while "a/../b" is refused even though it
    // would stay inside.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

// Appends to the caller's errors without clearing them, so one list can collect the messages of
// several files.
std::shared_ptr<const SkeletonData> ParseSkeletonText(std::string_view text,
                                                      const std::string& displayName,
                                                      std::vector<LoadError>& errors) {
    JsonReadResult read = ReadJson(text, displayName);
    errors.insert(errors.end(), read.errors.begin(), read.errors.end());
    if (!read.ok()) return nullptr;
    LoadContext ctx(displayName);
    auto data = ParseSkeleton(*read.document, ctx);
    errors.insert(errors.end(), ctx.errors().begin(), ctx.errors().end());
    return data;
}

std::shared_ptr<const SkeletonData> LoadSkeletonFile(const std::filesystem::path& file,
                                                     const std::string& displayName,
                                                     std::vector<LoadError>& errors) {
    std::error_code ec;
    // If the size cannot be read, this check is skipped and opening the file decides. A file of
    // exactly the limit is accepted.
    if (const auto size = std::filesystem::file_size(file, ec);
        !ec && size > kMaxAuthoredFileBytes) {
        errors.push_back({displayName, "",
                          "the file is " + std::to_string(size) + " bytes, more than the " +
                              std::to_string(kMaxAuthoredFileBytes) +
                              " a character file may have"});
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back({displayName, "", "cannot read the character file"});
        return nullptr;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return ParseSkeletonText(buffer.str(), displayName, errors);
}

// Reads the file afresh, bypassing the library's cache. Parsed data can still hold pictures that
// failed to load, so each sprite and look is asked for its own error, reported at a place such as
// "/parts/2/sprite".
void ValidateSkeletonFile(const std::filesystem::path& file, const std::string& displayName,
                          std::vector<LoadError>& errors) {
    auto data = LoadSkeletonFile(file, displayName, errors);
    if (!data) return;
    for (size_t i = 0; i < data->parts.size(); ++i) {
        const SkeletonPart& part = data->parts[i];
        std::string at = "/parts/" + std::to_string(i);
        if (part.sprite && !part.sprite->ok())
            errors.push_back({displayName, at + "/sprite", part.sprite->error()});
        for (const auto& [name, sprite] : part.looks)
            if (sprite && !sprite->ok())
                errors.push_back({displayName, at + "/looks/" + name, sprite->error()});
    }
}

SkeletonLibrary& SkeletonLibrary::Global() {
    static SkeletonLibrary library;
    return library;
}

std::string SkeletonLibrary::contentRoot() const {
    // The sprite library is asked on each call, so a later change of its root is followed for as
    // long as none is set here.
    return contentRoot_.empty() ? SpriteLibrary::Global().contentRoot() : contentRoot_;
}

std::shared_ptr<const SkeletonData> SkeletonLibrary::Load(std::string_view path,
                                                          std::vector<LoadError>& errors) {
    std::string key(path);
    // "characters/woman" and "characters/woman.json" become the same key and so share one cache
    // entry.
    if (key.size() < 5 || key.compare(key.size() - 5, 5, ".json") != 0) key += ".json";
    if (!SafeRelativePath(key)) {
        errors.push_back({key, "", "a character path stays inside the content folder"});
        return nullptr;
    }
    std::filesystem::path file = std::filesystem::path(contentRoot()) / key;
    // By the whole path, so that a test or tool moving the content folder reads afresh.
    if (auto it = cache_.find(file.string()); it != cache_.end()) return it->second;
    std::error_code ec;
    // The error-code form reports a failed lookup as false instead of throwing, and a directory of
    // that name is refused too.
    if (!std::filesystem::is_regular_file(file, ec)) {
        errors.push_back({key, "", "no character file under " + contentRoot()});
        return nullptr;
    }
    auto data = LoadSkeletonFile(file, key, errors);
    // Only successes are kept, so a file that failed is read again at the next request. A cached
    // file is handed out without another look at the disk, and its callers share one read-only
    // copy.
    if (data) cache_[file.string()] = data;
    return data;
}

}  // namespace eng
