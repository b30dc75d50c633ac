// UTF-8 and character classes.
#include "engine/text/unicode.h"

namespace eng::unicode {

// Each pass of the loop appends exactly one character and moves past at least one byte, so the
// loop always ends and the reserve of one slot per byte is enough.
std::u32string Decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t c = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            extra = 3;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        if (i + static_cast<size_t>(extra) >= s.size()) {  // cut short at the end
            out.push_back(0xFFFD);
            break;
        }
        // Every byte after the lead must look like 10xxxxxx and adds six bits. E2 82 AC starts
        // with c = 2, becomes 0x82, then 0x20AC.
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto cb = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cb & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (cb & 0x3F);
        }
        // Only the lead byte is given up. The byte that broke the sequence may itself start a
        // character, so E2 41 42 decodes to U+FFFD, A, B.
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Four-byte forms carry 21 bits, which reach past the end of Unicode: F4 90 80 80 gives
        // 0x110000 and is replaced.
        out.push_back(c > 0x10FFFF ? 0xFFFD : c);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// Expects a code point up to 0x10FFFF. The lead byte holds the top bits and each later byte six
// more: 0xE9 becomes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) AppendUtf8(out, c);
    return out;
}

// Line feeds and the zero-width space 0x200B do not count; the no-break space does.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000 || c == 0x00A0 || (c >= 0x2000 && c <= 0x200A);
}

// The first range includes the ideographic space 0x3000, for which IsSpace is true as well, so a
// caller that treats the two differently must choose which to test first.
bool IsBreakAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||  // CJK radicals, kana, ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||  // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

BidiClass ClassOf(char32_t c) {
    // Digits are tested first because the Arabic ones, 0x0660 and 0x06F0 onwards, lie inside the
    // right-to-left range below.
    if ((c >= U'0' && c <= U'9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9))
        return BidiClass::Number;
    if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
        (c >= 0xFE70 && c <= 0xFEFF))
        return BidiClass::RightToLeft;
    if (c < 0x80) {
        bool letter = (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
        return letter ? BidiClass::LeftToRight : BidiClass::Neutral;
    }
    if (c == kObjectReplacement || IsSpace(c) || (c >= 0x2000 && c <= 0x206F) ||
        (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF0F) || c == 0x00A0 ||
        (c >= 0x00A1 && c <= 0x00BF) || c == 0x00D7 || c == 0x00F7)
        return BidiClass::Neutral;
    // Whatever no earlier test caught counts as left-to-right, including accented Latin, Cyrillic
    // and Han.
    return BidiClass::LeftToRight;
}

}  // namespace eng::unicode
