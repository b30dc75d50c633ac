// Direction runs of a line.
#include "engine/text/bidi.h"

#include <algorithm>
#include <cstdint>

#include "engine/text/unicode.h"

namespace eng {

namespace {

// The bidirectional classes the line needs: strong letters (Arabic letters apart, as numbers
// after them count as Arabic numbers), the two kinds of digits, and the separators and
// terminators that may join a number.
enum class Kind : uint8_t {
    L,   // left to right letters
    R,   // Hebrew and other right-to-left letters
    AL,  // Arabic letters
    EN,  // European digits (and the Persian ones)
    AN,  // Arabic-Indic digits and the Arabic decimal and thousands separators
    ES,  // plus and minus
    CS,  // , . : / and no-break space: joins two numbers of one kind
    ET,  // currency, percent and degree signs: joins a European number beside it
    ON,  // everything else neutral
};

Kind KindOf(char32_t c) {
    switch (c) {
        case U'+':
        case U'-':
        case 0x2212:  // minus sign
        case 0xFE62:
        case 0xFE63:
        case 0xFF0B:
        case 0xFF0D:
            return Kind::ES;
        case U',':
        case U'.':
        case U'/':
        case U':':
        case 0x00A0:  // no-break space
        case 0x060C:  // Arabic comma
        case 0x202F:  // narrow no-break space
        case 0x2044:  // fraction slash
        case 0xFF0C:
        case 0xFF0E:
        case 0xFF0F:
        case 0xFF1A:
            return Kind::CS;
        case U'#':
        case U'$':
        case U'%':
        case 0x00B0:  // degree
        case 0x00B1:  // plus-minus
        case 0x0609:  // Arabic per mille
        case 0x060A:  // Arabic per ten thousand
        case 0x066A:  // Arabic percent
        case 0x2030:  // per mille
        case 0x2031:
        case 0x2032:  // prime
        case 0x2033:
        case 0x2034:
        case 0xFF03:
        case 0xFF04:
        case 0xFF05:
            return Kind::ET;
        case 0x00B2:  // superscript digits
        case 0x00B3:
        case 0x00B9:
            return Kind::EN;
        default:
            break;
    }
    if ((c >= 0x00A2 && c <= 0x00A5) || (c >= 0x20A0 && c <= 0x20CF)) return Kind::ET;
    if ((c >= 0x0660 && c <= 0x0669) || c == 0x066B || c == 0x066C) return Kind::AN;
    if ((c >= U'0' && c <= U'9') || (c >= 0x06F0 && c <= 0x06F9) || (c >= 0xFF10 && c <= 0xFF19))
        return Kind::EN;
    switch (unicode::ClassOf(c)) {
        case unicode::BidiClass::LeftToRight:
            return Kind::L;
        case unicode::BidiClass::RightToLeft:
            return (c >= 0x0590 && c <= 0x05FF) || (c >= 0xFB1D && c <= 0xFB4F) ? Kind::R
                                                                                : Kind::AL;
        case unicode::BidiClass::Number:
            return Kind::EN;
        case unicode::BidiClass::Neutral:
            break;
    }
    return Kind::ON;
}

bool IsNumber(Kind k) {
    return k == Kind::EN || k == Kind::AN;
}

}  // namespace

std::vector<DirectionRun> VisualRuns(std::u32string_view line, TextDirection paragraph) {
    std::vector<DirectionRun> runs;
    const size_t n = line.size();
    if (n == 0) return runs;
    const bool rtlParagraph = paragraph == TextDirection::RightToLeft;
    const Kind base = rtlParagraph ? Kind::R : Kind::L;

    std::vector<Kind> cls(n);
    for (size_t i = 0; i < n; ++i) cls[i] = KindOf(line[i]);

    // Digits after Arabic letters are Arabic numbers; then Arabic letters are just
    // right to left.
    Kind lastStrong = base;
    for (size_t i = 0; i < n; ++i) {
        if (cls[i] == Kind::L || cls[i] == Kind::R || cls[i] == Kind::AL)
            lastStrong = cls[i];
        else if (cls[i] == Kind::EN && lastStrong == Kind::AL)
            cls[i] = Kind::AN;
    }
    for (Kind& k : cls)
        if (k == Kind::AL) k = Kind::R;

    // A plus or minus sign just before a number, and not between two numbers, is that
    // number's own sign: "+30" reads "+30" in Arabic too, never "30+".
    for (size_t i = 0; i + 1 < n; ++i) {
        if (cls[i] != Kind::ES || !IsNumber(cls[i + 1])) continue;
        if (i > 0 && IsNumber(cls[i - 1])) continue;  // 1+2: an operator, joined below
        cls[i] = cls[i + 1];
    }
    // One separator between two digits of a kind belongs to the number, so a time (11:00)
    // or a price (4.95) keeps reading left to right; plus and minus join European digits only.
    for (size_t i = 1; i + 1 < n; ++i) {
        const Kind before = cls[i - 1];
        const Kind after = cls[i + 1];
        if (before != after || !IsNumber(before)) continue;
        if (cls[i] == Kind::CS || (cls[i] == Kind::ES && before == Kind::EN)) cls[i] = before;
    }
    // Currency, percent and degree signs next to a European number are part of it.
    for (size_t i = 0; i < n;) {
        if (cls[i] != Kind::ET) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < n && cls[j] == Kind::ET) ++j;
        const bool besideNumber =
            (i > 0 && cls[i - 1] == Kind::EN) || (j < n && cls[j] == Kind::EN);
        for (size_t k = i; k < j; ++k) cls[k] = besideNumber ? Kind::EN : Kind::ON;
        i = j;
    }
    for (Kind& k : cls)
        if (k == Kind::ES || k == Kind::CS) k = Kind::ON;

    // European numbers after a left-to-right word (or at the start of a left-to-right
    // paragraph) simply belong to it.
    lastStrong = base;
    for (size_t i = 0; i < n; ++i) {
        if (cls[i] == Kind::L || cls[i] == Kind::R)
            lastStrong = cls[i];
        else if (cls[i] == Kind::EN && lastStrong == Kind::L)
            cls[i] = Kind::L;
    }

    // Spaces and punctuation take the direction of both neighbours when they agree, else
    // the paragraph's. Numbers count as right-to-left neighbours here.
    auto sideOf = [](Kind k) { return k == Kind::L ? Kind::L : Kind::R; };
    for (size_t i = 0; i < n;) {
        if (cls[i] != Kind::ON) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < n && cls[j] == Kind::ON) ++j;
        const Kind before = i == 0 ? base : sideOf(cls[i - 1]);
        const Kind after = j == n ? base : sideOf(cls[j]);
        const Kind resolved = before == after ? before : base;
        for (size_t k = i; k < j; ++k) cls[k] = resolved;
        i = j;
    }

    // Embedding levels: odd levels read right to left.
    std::vector<int> level(n);
    for (size_t i = 0; i < n; ++i) {
        switch (cls[i]) {
            case Kind::L:
                level[i] = rtlParagraph ? 2 : 0;
                break;
            case Kind::R:
                level[i] = 1;
                break;
            default:
                level[i] = 2;
                break;  // numbers
        }
    }

    for (size_t i = 0; i < n;) {
        size_t j = i;
        while (j < n && level[j] == level[i]) ++j;
        runs.push_back({i, j, (level[i] & 1) != 0});
        i = j;
    }

    // Reverse every maximal sequence of runs at or above each level, highest first.
    std::vector<int> runLevel(runs.size());
    for (size_t r = 0; r < runs.size(); ++r) runLevel[r] = level[runs[r].begin];
    int highest = *std::max_element(runLevel.begin(), runLevel.end());
    for (int k = highest; k >= 1; --k) {
        for (size_t r = 0; r < runs.size();) {
            if (runLevel[r] < k) {
                ++r;
                continue;
            }
            size_t e = r;
            while (e < runs.size() && runLevel[e] >= k) ++e;
            std::reverse(runs.begin() + static_cast<long>(r), runs.begin() + static_cast<long>(e));
            std::reverse(runLevel.begin() + static_cast<long>(r),
                         runLevel.begin() + static_cast<long>(e));
            r = e;
        }
    }
    return runs;
}

}  // namespace eng
