// Floating-point numbers to and from text without locale or allocation, with the same
// contract as std::from_chars / std::to_chars: the standard ones where the library has them,
// a fallback where it lacks them (the web build's libc++ has them for integers only).
#pragma once

#include <charconv>

namespace eng {

/// Reads a float or double in the general format (no leading spaces or '+', "inf" and "nan"
/// allowed); `ptr` is past what was read, `ec` is invalid_argument or result_out_of_range on
/// failure, leaving `value` alone.
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value);

/// Writes the shortest text that reads back as exactly `value`.
std::to_chars_result FloatToChars(char* first, char* last, float value);
std::to_chars_result FloatToChars(char* first, char* last, double value);

/// The fallback itself, named as the library's, used where the library lacks the
/// floating-point overloads and compiled everywhere so that it is tested against them.
namespace portable_chars {
std::from_chars_result from_chars(const char* first, const char* last, float& value);
std::from_chars_result from_chars(const char* first, const char* last, double& value);
std::to_chars_result to_chars(char* first, char* last, float value);
std::to_chars_result to_chars(char* first, char* last, double value);
}  // namespace portable_chars

}  // namespace eng
