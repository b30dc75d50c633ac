// Line break and character boundaries: ICU's where the system has it; in the web build a
// few rules that cover the game's twelve languages.
#include "engine/text/line_breaks.h"

#include "engine/core/log.h"
#include "engine/text/unicode.h"

#if PONDRA_HAVE_ICU
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>
#endif

namespace eng {
namespace {

enum class Kind { Line, Character };

#if PONDRA_HAVE_ICU

/// The text as ICU reads it, and the character index of each of its UTF-16 offsets (-1
/// inside a character).
struct Utf16Text {
    icu::UnicodeString text;
    std::vector<int> indexOf;
};

Utf16Text ToUtf16(std::u32string_view chars) {
    Utf16Text out;
    for (size_t i = 0; i < chars.size(); ++i) {
        const int32_t start = out.text.length();
        // A picture keeps to the characters around it, as a letter would ("30" and its coin).
        out.text.append(
            static_cast<UChar32>(chars[i] == unicode::kObjectReplacement ? U'A' : chars[i]));
        out.indexOf.resize(static_cast<size_t>(out.text.length()) + 1, -1);
        out.indexOf[static_cast<size_t>(start)] = static_cast<int>(i);
    }
    out.indexOf.resize(static_cast<size_t>(out.text.length()) + 1, -1);
    out.indexOf.back() = static_cast<int>(chars.size());
    return out;
}

/// One iterator of each kind for the whole run (made once: ICU builds them from its rules).
icu::BreakIterator* Iterator(Kind kind) {
    static std::unique_ptr<icu::BreakIterator> line, character;
    static bool failed = false;
    std::unique_ptr<icu::BreakIterator>& slot = kind == Kind::Line ? line : character;
    if (!slot && !failed) {
        UErrorCode status = U_ZERO_ERROR;
        slot.reset(
            kind == Kind::Line
                ? icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status)
                : icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status) || !slot) {
            failed = true;
            slot.reset();
            LogError("ICU has no line-breaking rules (", u_errorName(status),
                     "): lines break by the few rules of the web build");
        }
    }
    return slot.get();
}

/// Marks the character boundaries ICU finds; false when it cannot.
bool IcuBoundaries(std::u32string_view chars, Kind kind, std::vector<bool>& out) {
    icu::BreakIterator* iterator = Iterator(kind);
    if (!iterator) return false;
    const Utf16Text text = ToUtf16(chars);
    iterator->setText(text.text);
    for (int32_t at = iterator->first(); at != icu::BreakIterator::DONE; at = iterator->next()) {
        const int index = text.indexOf[static_cast<size_t>(at)];
        if (index > 0 && static_cast<size_t>(index) < chars.size())
            out[static_cast<size_t>(index)] = true;
    }
    return true;
}

#else

bool IcuBoundaries(std::u32string_view, Kind, std::vector<bool>&) {
    return false;
}

#endif

bool IsNoBreakSpace(char32_t c) {
    return c == 0x00A0 || c == 0x202F || c == 0x2007 || c == 0x2060 || c == 0xFEFF;
}

/// Opening marks a line must not end with.
bool IsOpening(char32_t c) {
    switch (c) {
        case U'(':
        case U'[':
        case U'{':
        case 0x00AB:
        case 0x00BF:
        case 0x00A1:
        case 0x201C:
        case 0x2018:
        case 0x3008:
        case 0x300A:
        case 0x300C:
        case 0x300E:
        case 0x3010:
        case 0x3014:
        case 0xFF08:
        case 0xFF3B:
        case 0xFF5B:
            return true;
        default:
            return false;
    }
}

/// Marks that join the character before them (accents, Arabic vowels, emoji modifiers).
bool JoinsThePrevious(char32_t c, char32_t before) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
           (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094F) || c == 0x200D ||
           before == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1F3FB && c <= 0x1F3FF);
}

/// Without ICU: a break after spaces (not no-break ones), between the characters of scripts
/// written without spaces, never before closing punctuation nor after an opening mark.
void FallbackBoundaries(std::u32string_view chars, Kind kind, std::vector<bool>& out) {
    for (size_t i = 1; i < chars.size(); ++i) {
        const char32_t before = chars[i - 1];
        const char32_t c = chars[i];
        if (kind == Kind::Character) {
            out[i] = !JoinsThePrevious(c, before);
            continue;
        }
        if (unicode::IsSpace(c) || IsClosingPunctuation(c) || IsOpening(before) ||
            JoinsThePrevious(c, before))
            continue;
        out[i] = (unicode::IsSpace(before) && !IsNoBreakSpace(before)) ||
                 unicode::IsBreakAnywhere(c) || unicode::IsBreakAnywhere(before);
    }
}

std::vector<bool> Boundaries(std::u32string_view chars, Kind kind) {
    std::vector<bool> out(chars.size(), false);
    if (!IcuBoundaries(chars, kind, out)) FallbackBoundaries(chars, kind, out);
    return out;
}

}  // namespace

bool IsClosingPunctuation(char32_t c) {
#if PONDRA_HAVE_ICU
    switch (u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_LINE_BREAK)) {
        case U_LB_CLOSE_PUNCTUATION:
        case U_LB_CLOSE_PARENTHESIS:
        case U_LB_EXCLAMATION:
        case U_LB_INFIX_NUMERIC:
        case U_LB_BREAK_SYMBOLS:
        case U_LB_NONSTARTER:
            return true;
        default:
            return false;
    }
#else
    switch (c) {
        case U'!':
        case U'?':
        case U':':
        case U';':
        case U',':
        case U'.':
        case U')':
        case U']':
        case U'}':
        case U'/':
        case 0x00BB:
        case 0x2019:
        case 0x201D:
        case 0x2026:
        case 0x3001:
        case 0x3002:
        case 0x3009:
        case 0x300B:
        case 0x300D:
        case 0x300F:
        case 0x3011:
        case 0x3015:
        case 0x30FC:
        case 0xFF01:
        case 0xFF09:
        case 0xFF0C:
        case 0xFF0E:
        case 0xFF1A:
        case 0xFF1B:
        case 0xFF1F:
        case 0xFF3D:
        case 0xFF5D:
        case 0x060C:
        case 0x061B:
        case 0x061F:
        case 0x06D4:
            return true;
        default:
            // The small kana that must not start a line.
            return (c >= 0x3041 && c <= 0x3049 && c % 2 == 1) || c == 0x3063 || c == 0x3083 ||
                   c == 0x3085 || c == 0x3087 || (c >= 0x30A1 && c <= 0x30A9 && c % 2 == 1) ||
                   c == 0x30C3 || c == 0x30E3 || c == 0x30E5 || c == 0x30E7;
    }
#endif
}

std::vector<bool> LineBreakOpportunities(std::u32string_view paragraph) {
    return Boundaries(paragraph, Kind::Line);
}

std::vector<bool> WordCutOpportunities(std::u32string_view word) {
    std::vector<bool> cuts = Boundaries(word, Kind::Character);
    for (size_t i = 1; i < word.size(); ++i)
        cuts[i] = cuts[i] && !IsClosingPunctuation(word[i]) && !unicode::IsSpace(word[i]);
    return cuts;
}

}  // namespace eng
