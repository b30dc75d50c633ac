// Reading authored text files and parsing them as JSON, with errors that name the file
// and the line and column of a syntax error.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/load_context.h"

namespace eng {

/// Reads a whole file into `out`. False, with an error naming `displayName`, when it
/// cannot be read.
bool ReadTextFile(const std::filesystem::path& path, const std::string& displayName,
                  std::string& out, std::vector<LoadError>& errors);

/// Parses JSON text. A syntax error yields nothing and one error "line L, column C: ...".
std::optional<Json> ParseJsonText(std::string_view text, const std::string& file,
                                  std::vector<LoadError>& errors);

/// Line and column (both from 1) of the byte at `offset` of `text`.
struct TextPosition {
    size_t line = 1;
    size_t column = 1;
};
TextPosition PositionOfOffset(std::string_view text, size_t offset);

}  // namespace eng
