// One language's texts, read from its file: a flat JSON object from key path to text,
// {"/Common/LevelText": "Level"}.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/load_context.h"

namespace eng {

class TextTable {
  public:
    /// Reads a text file. Nothing, with an error, when the file cannot be read or is not
    /// one JSON object. An entry whose value is not a string, or a key given twice, is an
    /// error too, but the rest of the file is kept: one bad line must not take every
    /// text of a language away from the player. Errors name the file and the entry's JSON
    /// pointer.
    static std::optional<TextTable> Load(const std::filesystem::path& file,
                                         std::vector<LoadError>& errors);
    static std::optional<TextTable> Parse(std::string_view json, const std::string& file,
                                          std::vector<LoadError>& errors);

    const std::string* Find(std::string_view key) const;
    size_t size() const { return texts_.size(); }

  private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> texts_;
};

/// The JSON pointer of a member named `key` of the root object ("/Common/Level" →
/// "/~1Common~1Level").
std::string PointerToMember(std::string_view key);

}  // namespace eng
