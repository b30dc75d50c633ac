// Reading JSON that comes from outside the program (authored files, a settings server, a
// store) without ever throwing or recursing without bound: every fault becomes an error
// with a line and column or a JSON pointer, and a document nested deeper than a fixed
// limit is refused before anything walks it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/excerpt.h"
#include "engine/core/load_context.h"
#include "nlohmann/json.hpp"

namespace eng {

/// Arrays and objects nested deeper than this are refused. Everything that walks a JSON
/// value (dumping it, copying it, comparing it) recurses once per level, so the limit is
/// what keeps a hostile document from overflowing the stack. It leaves room for the
/// deepest object tree a template may have (128 objects, two levels each).
inline constexpr size_t kMaxJsonDepth = 300;

/// No authored JSON file is this large: a template, text table or character file above it
/// is refused before it is read (a runaway export would otherwise take seconds and
/// gigabytes to load).
inline constexpr std::uintmax_t kMaxAuthoredFileBytes = 4u << 20;

struct JsonReadResult {
    /// Nothing after a syntax error, a number too large for a double or a document nested
    /// too deep.
    std::optional<nlohmann::json> document;
    /// The fault that left no document ("line 3, column 7: ..."), or every member given
    /// twice inside one object (the document is kept with the last value; the caller
    /// decides whether that is acceptable).
    std::vector<LoadError> errors;
    bool ok() const { return document.has_value() && errors.empty(); }
};

/// Parses `text`; `file` names it in the errors.
JsonReadResult ReadJson(std::string_view text, const std::string& file,
                        size_t maxDepth = kMaxJsonDepth);

/// Line and column (both from 1) of the byte at `offset` of `text`.
struct TextPosition {
    size_t line = 1;
    size_t column = 1;
};
TextPosition PositionOfOffset(std::string_view text, size_t offset);

/// A short, printable prefix of `value` as JSON, for messages about data from outside.
std::string JsonExcerpt(const nlohmann::json& value, size_t maxBytes = kExcerptBytes);

}  // namespace eng
