// UTF-8 decoding and encoding, and the character classes that fonts and text direction
// need (spaces, scripts written without spaces, right-to-left letters).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace eng::unicode {

/// Stands for an inline picture inside a run of characters.
inline constexpr char32_t kObjectReplacement = 0xFFFC;

/// Decodes UTF-8; malformed bytes become U+FFFD so bad data never stops a text.
std::u32string Decode(std::string_view utf8);
void AppendUtf8(std::string& out, char32_t c);
std::string Encode(std::u32string_view text);

bool IsSpace(char32_t c);
/// Letters of the scripts written without spaces (Han, kana, Hangul...).
bool IsBreakAnywhere(char32_t c);

enum class BidiClass { LeftToRight, RightToLeft, Number, Neutral };
BidiClass ClassOf(char32_t c);

}  // namespace eng::unicode
