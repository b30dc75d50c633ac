// Filling the "{0}", "{1}" ... places of a text: Format("Level {0}", 12) → "Level 12".
#pragma once

#include <array>
#include <charconv>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/float_chars.h"

namespace eng {

/// Replaces each "{n}" by args[n]. A place with no argument stays as written, so a
/// missing argument shows on screen instead of vanishing; "{{" and "}}" give a brace.
std::string FormatText(std::string_view text, std::span<const std::string> args);

/// An argument as text: strings as they are, numbers the same in every locale (a float
/// in its shortest exact form, 85.5f → "85.5").
template <typename T>
std::string FormatArgument(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<T>) {
        std::array<char, 64> buffer{};
        std::to_chars_result result{};
        if constexpr (std::is_floating_point_v<T>)
            result = FloatToChars(buffer.data(), buffer.data() + buffer.size(), value);
        else
            result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
        return std::string(buffer.data(), result.ptr);
    } else {
        return std::string(std::string_view(value));
    }
}

template <typename... Args>
std::string Format(std::string_view text, const Args&... args) {
    const std::array<std::string, sizeof...(Args)> texts{FormatArgument(args)...};
    return FormatText(text, texts);
}

}  // namespace eng
