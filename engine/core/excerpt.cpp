// Printable excerpts of outside text.
#include "engine/core/excerpt.h"

#include <cstdio>

namespace eng {
namespace {

/// The length of the UTF-8 sequence at `text[i]` and its code point; 0 when malformed.
size_t DecodeOne(std::string_view text, size_t i, char32_t& out) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    char32_t c = 0;
    if (lead < 0x80) return out = lead, 1;
    // C0 and C1 are left out because they could only begin overlong two-byte forms, so the
    // overlong test below needs just lengths 3 and 4.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, c = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, c = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, c = lead & 0x07;
    else
        return 0;
    // A sequence cut off by the end of the text counts as malformed, which also keeps the loop
    // from reading past it.
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 80 AE goes from 0x2 to 0x80 to 0x202E.
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    out = c;
    return length;
}

/// Characters a terminal or an editor would act on instead of showing.
bool NeedsEscape(char32_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

std::string Escaped(char32_t c) {
    switch (c) {
        case U'\n':
            return "\\n";
        case U'\r':
            return "\\r";
        case U'\t':
            return "\\t";
        default:
            break;
    }
    char buffer[16] = {};
    if (c < 0x80)
        std::snprintf(buffer, sizeof buffer, "\\x%02x", static_cast<unsigned>(c));
    else
        std::snprintf(buffer, sizeof buffer, "\\u{%x}", static_cast<unsigned>(c));
    return buffer;
}

}  // namespace

static std::string Escape(std::string_view text, size_t maxBytes, bool quotes) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        // Tested before each character, so an escape is never split and the output may pass
        // maxBytes by part of one character, plus the dots.
        if (out.size() >= maxBytes) return out + "...";
        char32_t c = 0;
        const size_t length = DecodeOne(text, i, c);
        if (length == 0) {
            // Not UTF-8: the byte itself.
            char buffer[8] = {};
            // The cast to unsigned char stops sign extension, which could print byte FF as
            // \xffffffff.
            std::snprintf(buffer, sizeof buffer, "\\x%02x", static_cast<unsigned char>(text[i]));
            out += buffer;
            // Only one byte is skipped, so valid text right after a bad byte is still decoded.
            ++i;
            continue;
        }
        // Backslashes are doubled so that a literal \n in the text differs from an escaped line
        // break.
        if (c == U'\\' || (quotes && c == U'"'))
            out += '\\', out += static_cast<char>(c);
        else if (NeedsEscape(c))
            out += Escaped(c);
        else
            out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

std::string Excerpt(std::string_view text, size_t maxBytes) {
    return Escape(text, maxBytes, false);
}

std::string QuotedExcerpt(std::string_view text, size_t maxBytes) {
    // The outer quotes are added after the cut, so they do not count toward maxBytes and the
    // closing one is always present.
    return "\"" + Escape(text, maxBytes, true) + "\"";
}

}  // namespace eng
