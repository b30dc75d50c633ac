// Reading authored text files and parsing them as JSON, with errors that name the file
// and the line and column of a syntax error or the JSON pointer of a repeated key.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/json_reader.h"
#include "engine/core/load_context.h"

namespace eng {

/// Reads a whole file into `out`. False, with an error naming `displayName`, when it
/// cannot be read or is larger than `maxBytes`.
bool ReadTextFile(const std::filesystem::path& path, const std::string& displayName,
                  std::string& out, std::vector<LoadError>& errors,
                  std::uintmax_t maxBytes = kMaxAuthoredFileBytes);

/// Parses authored JSON strictly: a syntax error, a number out of range, nesting deeper
/// than kMaxJsonDepth or a key given twice in one object yields nothing and its errors.
std::optional<Json> ParseJsonText(std::string_view text, const std::string& file,
                                  std::vector<LoadError>& errors);

}  // namespace eng
