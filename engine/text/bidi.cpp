// Direction runs of a line.
#include "engine/text/bidi.h"

#include <algorithm>

#include "engine/text/unicode.h"

namespace eng {

namespace {

using unicode::BidiClass;

enum class Strong { L, R };

}  // namespace

std::vector<DirectionRun> VisualRuns(std::u32string_view line, TextDirection paragraph) {
    std::vector<DirectionRun> runs;
    const size_t n = line.size();
    if (n == 0) return runs;
    const bool rtlParagraph = paragraph == TextDirection::RightToLeft;
    const Strong base = rtlParagraph ? Strong::R : Strong::L;

    std::vector<BidiClass> cls(n);
    for (size_t i = 0; i < n; ++i) cls[i] = unicode::ClassOf(line[i]);

    // Numbers after a left-to-right word (or at the start of a left-to-right paragraph)
    // simply belong to it.
    Strong lastStrong = base;
    for (size_t i = 0; i < n; ++i) {
        if (cls[i] == BidiClass::LeftToRight)
            lastStrong = Strong::L;
        else if (cls[i] == BidiClass::RightToLeft)
            lastStrong = Strong::R;
        else if (cls[i] == BidiClass::Number && lastStrong == Strong::L)
            cls[i] = BidiClass::LeftToRight;
    }

    // Spaces and punctuation take the direction of both neighbours when they agree, else
    // the paragraph's. Numbers count as right-to-left neighbours here.
    auto sideOf = [](BidiClass c) { return c == BidiClass::LeftToRight ? Strong::L : Strong::R; };
    for (size_t i = 0; i < n;) {
        if (cls[i] != BidiClass::Neutral) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < n && cls[j] == BidiClass::Neutral) ++j;
        Strong before = i == 0 ? base : sideOf(cls[i - 1]);
        Strong after = j == n ? base : sideOf(cls[j]);
        BidiClass resolved =
            before == after
                ? (before == Strong::L ? BidiClass::LeftToRight : BidiClass::RightToLeft)
                : (rtlParagraph ? BidiClass::RightToLeft : BidiClass::LeftToRight);
        for (size_t k = i; k < j; ++k) cls[k] = resolved;
        i = j;
    }

    // Embedding levels: odd levels read right to left.
    std::vector<int> level(n);
    for (size_t i = 0; i < n; ++i) {
        switch (cls[i]) {
            case BidiClass::LeftToRight:
                level[i] = rtlParagraph ? 2 : 0;
                break;
            case BidiClass::RightToLeft:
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
