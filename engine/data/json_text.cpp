// Reading authored files and parsing them strictly.
#include "engine/data/json_text.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace eng {

// Turns a file on disk into text, and text into a JSON document, as two separate steps that a
// caller chains. Both add what went wrong to the caller's error list without clearing it, and tell
// of failure by what they return.
bool ReadTextFile(const std::filesystem::path& path, const std::string& displayName,
                  std::string& out, std::vector<LoadError>& errors, std::uintmax_t maxBytes) {
    // With an error code file_size does not throw. When the size cannot be had, the limit is
    // passed over and opening the file decides.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > maxBytes) {
        errors.push_back({displayName, "",
                          "the file is " + std::to_string(size) + " bytes, more than the " +
                              std::to_string(maxBytes) + " an authored file may have"});
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back({displayName, "", "cannot open the file"});
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        errors.push_back({displayName, "", "cannot read the file"});
        return false;
    }
    // Assigned last, so after a failure `out` still holds what the caller had in it.
    out = std::move(buffer).str();
    return true;
}

std::optional<Json> ParseJsonText(std::string_view text, const std::string& file,
                                  std::vector<LoadError>& errors) {
    JsonReadResult read = ReadJson(text, file);
    errors.insert(errors.end(), read.errors.begin(), read.errors.end());
    if (!read.ok()) return std::nullopt;
    return std::move(read.document);
}

}  // namespace eng
