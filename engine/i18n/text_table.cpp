// One language's texts, read from its file.
#include "engine/i18n/text_table.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/json_reader.h"

namespace eng {

// Reads a language file into a hash map from key to text. Load checks the size, reads the bytes
// and hands them to Parse, which can also be called directly on text in memory. A problem with the
// whole file returns nothing, while a bad entry is reported and left out. Those entry errors use
// PointerToMember, because the keys contain slashes that must be escaped in a JSON pointer.
std::string PointerToMember(std::string_view key) {
    return "/" + JsonPointerToken(key);
}

std::optional<TextTable> TextTable::Load(const std::filesystem::path& file,
                                         std::vector<LoadError>& errors) {
    // With the error code, file_size does not throw. If the size cannot be found, the open below
    // decides whether the file is readable.
    std::error_code ec;
    if (const auto size = std::filesystem::file_size(file, ec);
        !ec && size > kMaxAuthoredFileBytes) {
        errors.push_back({file.string(), "",
                          "the file is " + std::to_string(size) + " bytes, more than the " +
                              std::to_string(kMaxAuthoredFileBytes) + " a text file may have"});
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back({file.string(), "", "cannot be read"});
        return std::nullopt;
    }
    // Binary mode passes the bytes on without newline translation.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return Parse(text, file.string(), errors);
}

std::optional<TextTable> TextTable::Parse(std::string_view json, const std::string& file,
                                          std::vector<LoadError>& errors) {
    JsonReadResult read = ReadJson(json, file);
    // Without a document there is nothing to keep, so the reader's errors go to the caller
    // unchanged.
    if (!read.document) {
        errors.insert(errors.end(), read.errors.begin(), read.errors.end());
        return std::nullopt;
    }
    const nlohmann::json& root = *read.document;
    if (!root.is_object()) {
        errors.push_back(
            {file, "",
             std::string("must be one object from key to text, not ") + root.type_name()});
        return std::nullopt;
    }

    TextTable table;
    // Only repeated members of the root can be left: the values are strings.
    for (const LoadError& repeated : read.errors)
        errors.push_back(
            {file, repeated.pointer, "key given more than once; the last text is used"});
    for (const auto& item : root.items()) {
        const nlohmann::json& value = item.value();
        if (!value.is_string()) {
            errors.push_back({file, PointerToMember(item.key()),
                              std::string("text must be a string, not ") + value.type_name()});
            continue;
        }
        table.texts_.emplace(item.key(), value.get<std::string>());
    }
    return table;
}

const std::string* TextTable::Find(std::string_view key) const {
    // The transparent hash allows a lookup by string_view without building a string. The returned
    // pointer refers into the table and must not outlive it.
    const auto it = texts_.find(key);
    return it == texts_.end() ? nullptr : &it->second;
}

}  // namespace eng
