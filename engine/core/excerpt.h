// Quoting outside text in a message: a short, printable prefix, so that a log line or an
// error shown to a developer never carries control bytes or megabytes of someone's data.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

/// Bytes of outside text a message shows before it cuts with "...".
inline constexpr size_t kExcerptBytes = 48;

/// `text` with control characters, bytes that are not UTF-8 and the characters that
/// reorder a terminal line escaped (\n, \t, \x1b, \u{202e}), cut after about `maxBytes`
/// bytes at a character boundary with "..." appended.
std::string Excerpt(std::string_view text, size_t maxBytes = kExcerptBytes);

/// The excerpt in double quotes, with the quotes inside it escaped: "abc", "a\x07b...".
std::string QuotedExcerpt(std::string_view text, size_t maxBytes = kExcerptBytes);

}  // namespace eng
