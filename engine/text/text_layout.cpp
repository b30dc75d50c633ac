// Line breaking, direction runs and alignment of texts.
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/bidi.h"
#include "engine/text/font_library.h"
#include "engine/text/line_breaks.h"
#include "engine/text/rich_text.h"
#include "engine/text/unicode.h"

namespace eng {

// Turns a string into positioned runs, pictures and lines in pixels. LayoutText parses the markup
// once and runs a new Layouter for each size it tries; best fit bisects over those sizes. Within a
// run, faces are chosen first, because measuring depends on them, then paragraphs are broken into
// half-open ranges of character indices, then each range is placed from x = 0, and alignment
// shifts the lines last. The anchor helpers rely on TextAnchor listing three rows of left, center,
// right, so its order must not change.
HorizontalAlign HorizontalOf(TextAnchor a) {
    return static_cast<HorizontalAlign>(static_cast<int>(a) % 3);
}

// The row is the quotient by three: LowerCenter is 7, and 7 / 3 = 2 gives Bottom, while 7 % 3 = 1
// gives Center.
VerticalAlign VerticalOf(TextAnchor a) {
    return static_cast<VerticalAlign>(static_cast<int>(a) / 3);
}

// Swaps the column within its row: MiddleLeft is 3, column 0, and becomes 3 - 0 + 2 = 5,
// MiddleRight. The center column maps to itself.
TextAnchor Mirrored(TextAnchor a) {
    int i = static_cast<int>(a);
    int column = i % 3;
    return static_cast<TextAnchor>(i - column + (2 - column));
}

namespace {

using unicode::BidiClass;

// Lays out one text at one size. It keeps references to its inputs, which must outlive it, and Run
// may be called only once per object because the per-line index lists are appended to and not
// cleared.
class Layouter {
  public:
    Layouter(const RichText& rich, const TextStyle& style, int size, FontLibrary& fonts,
             const SpriteAspect& aspect)
        : rich_(rich), style_(style), size_(size), fonts_(fonts), aspect_(aspect) {}

    TextLayout Run() {
        TextLayout out;
        out.pixelSize = size_;
        primaryFace_ = style_.face;
        Font* primary = fonts_.Get(primaryFace_, size_);
        // Falls back to Latin when the wanted face does not open. The direction below is still
        // read from `style_.face`, so a right-to-left text keeps its direction.
        if (!primary && primaryFace_ != FontFaceId::Latin) {
            primaryFace_ = FontFaceId::Latin;
            primary = fonts_.Get(primaryFace_, size_);
        }
        if (!primary) {
            out.error = fonts_.lastError().empty() ? "no font could be opened" : fonts_.lastError();
            return out;
        }
        // Leaves an empty text with no lines and zero size; going on would produce one empty line
        // of full font height.
        if (rich_.chars.empty()) return out;
        direction_ = FontFaceInfo(style_.face).direction;
        ascent_ = primary->ascent();
        fontHeight_ = primary->height();
        // The step is at least one pixel, so a zero or negative spacing cannot stack lines on each
        // other or reverse their order.
        lineStep_ =
            std::max(1, static_cast<int>(std::lround(primary->lineSkip() * style_.lineSpacing)));
        spriteHeight_ = static_cast<float>(size_);
        AssignFaces();

        std::vector<std::pair<size_t, size_t>> lines;
        size_t paragraphStart = 0;
        const size_t n = rich_.chars.size();
        // Runs one past the end so the last paragraph is closed without a trailing newline. "a\n"
        // therefore gives two lines, the second empty, and `lines` has at least one entry for the
        // height below.
        for (size_t i = 0; i <= n; ++i) {
            if (i == n || rich_.chars[i] == U'\n') {
                BreakParagraph(paragraphStart, i, lines);
                paragraphStart = i + 1;
            }
        }
        for (size_t l = 0; l < lines.size(); ++l)
            PlaceLine(lines[l].first, lines[l].second, l, out);
        // A closing entry, so that line l owns the runs from entry l up to entry l + 1, for the
        // last line too.
        lineFirstRun_.push_back(out.runs.size());
        lineFirstSprite_.push_back(out.sprites.size());

        // Only the gaps between lines use the step: three lines with step 40 and font height 38
        // are 2 * 40 + 38 = 118 high.
        out.height = static_cast<int>(lines.size() - 1) * lineStep_ + fontHeight_;
        for (const auto& line : out.lines) out.width = std::max(out.width, line.width);
        for (size_t l = 0; l < out.lines.size(); ++l) {
            TextLine& line = out.lines[l];
            // Lines are aligned against the widest line, not the box width. If the widest is 100
            // and this one 61, the slack is 39 and Center moves it by 19.
            int slack = out.width - line.width;
            line.x = style_.align == HorizontalAlign::Left     ? 0
                     : style_.align == HorizontalAlign::Center ? slack / 2
                                                               : slack;
            if (line.x == 0) continue;
            for (size_t r = lineFirstRun_[l]; r < lineFirstRun_[l + 1]; ++r)
                out.runs[r].x += line.x;
            for (size_t s = lineFirstSprite_[l]; s < lineFirstSprite_[l + 1]; ++s)
                out.sprites[s].box.x += static_cast<float>(line.x);
        }
        return out;
    }

  private:
    bool IsSprite(size_t i) const { return rich_.spriteIndex[i] >= 0; }

    /// Each character gets the first face that has it; spaces, digits and punctuation stay
    /// with the face before them so runs are not cut for nothing.
    void AssignFaces() {
        std::vector<FontFaceId> candidates = {primaryFace_, FontFaceId::Latin,
                                              FontFaceId::CjkJapanese, FontFaceId::Arabic,
                                              FontFaceId::Devanagari};
        // The primary face stays first and is exempt from removal, so the list is not empty; the
        // order of the rest decides which fallback wins.
        candidates.erase(
            std::remove_if(candidates.begin() + 1, candidates.end(),
                           [&](FontFaceId f) { return f == primaryFace_ || !fonts_.Has(f); }),
            candidates.end());
        const size_t n = rich_.chars.size();
        // Characters that no candidate has a glyph for keep this default.
        faceOf_.assign(n, primaryFace_);
        for (size_t i = 0; i < n; ++i) {
            char32_t c = rich_.chars[i];
            // A newline or a picture ends the stretch, so a space right after one takes the
            // primary face instead of inheriting.
            bool previousInLine = i > 0 && rich_.chars[i - 1] != U'\n' && !IsSprite(i - 1);
            if (IsSprite(i) || c == U'\n') continue;
            if (unicode::IsSpace(c)) {
                if (previousInLine) faceOf_[i] = faceOf_[i - 1];
                continue;
            }
            BidiClass cls = unicode::ClassOf(c);
            // Characters without a strong direction class inherit the face only if it has their
            // glyph; otherwise they go through the candidates like letters.
            if (previousInLine && cls != BidiClass::LeftToRight && cls != BidiClass::RightToLeft) {
                Font* previous = fonts_.Get(faceOf_[i - 1], size_);
                if (previous && previous->HasGlyph(c)) {
                    faceOf_[i] = faceOf_[i - 1];
                    continue;
                }
            }
            for (FontFaceId f : candidates) {
                Font* font = fonts_.Get(f, size_);
                if (font && font->HasGlyph(c)) {
                    faceOf_[i] = f;
                    break;
                }
            }
        }
    }

    // Pictures are as high as the pixel size: at size 32 an aspect of 1.5 gives a width of 48. The
    // negated comparison also catches NaN, so zero, negative and non-finite aspects become 1.
    float SpriteWidth(size_t i) const {
        float aspect = 1.0f;
        if (aspect_) {
            aspect = aspect_(rich_.sprites[static_cast<size_t>(rich_.spriteIndex[i])]);
            if (!(aspect > 0.0f) || !std::isfinite(aspect)) aspect = 1.0f;
        }
        return spriteHeight_ * aspect;
    }

    // Uses the face of the first character for the whole range, so the range must be non-empty and
    // of one face. A font that does not open counts as zero width, matching PlaceLine, which skips
    // such pieces.
    int MeasurePiece(size_t b, size_t e, bool rightToLeft) {
        Font* font = fonts_.Get(faceOf_[b], size_);
        return font ? font->Measure(
                          unicode::Encode(std::u32string_view(rich_.chars).substr(b, e - b)),
                          rightToLeft)
                    : 0;
    }

    /// The width of a range inside one line, measured piece by piece.
    int MeasureRange(size_t b, size_t e) {
        int width = 0;
        size_t i = b;
        while (i < e) {
            if (IsSprite(i)) {
                width += static_cast<int>(std::lround(SpriteWidth(i)));
                ++i;
                continue;
            }
            // The stretch ends at a picture or a change of face; one RightToLeft character makes
            // the whole stretch be measured right-to-left.
            size_t j = i;
            bool rightToLeft = false;
            while (j < e && !IsSprite(j) && faceOf_[j] == faceOf_[i]) {
                rightToLeft =
                    rightToLeft || unicode::ClassOf(rich_.chars[j]) == BidiClass::RightToLeft;
                ++j;
            }
            width += MeasurePiece(i, j, rightToLeft);
            i = j;
        }
        return width;
    }

    /// Where the punctuation that closes [b, e) after a space starts, with that space
    /// ("Bravo !"): it may hang past the edge of the box, as it can start no line and the
    /// word before it must not be cut for it. `e` when nothing closes the range so, or
    /// nothing would be left before it.
    size_t HangStart(size_t b, size_t e) const {
        size_t h = e;
        while (h > b && IsClosingPunctuation(rich_.chars[h - 1])) --h;
        // "Bravo !" goes from 7 back to 6 over the mark and then to 5 over the space, so only
        // "Bravo" is measured. "Bravo!" has no space before the mark and is measured in full.
        if (h == e || h == b || !unicode::IsSpace(rich_.chars[h - 1])) return e;
        while (h > b && unicode::IsSpace(rich_.chars[h - 1])) --h;
        return h > b ? h : e;
    }
    bool Fits(size_t b, size_t e, int maxWidth) {
        return MeasureRange(b, HangStart(b, e)) <= maxWidth;
    }

    // Appends the lines of the paragraph [pb, pe), at least one even when it is empty, so blank
    // lines keep their height. The text is taken in segments between break opportunities, and a
    // line is written out only when the next segment no longer fits.
    void BreakParagraph(size_t pb, size_t pe, std::vector<std::pair<size_t, size_t>>& lines) {
        if (pb >= pe) {
            lines.emplace_back(pb, pb);
            return;
        }
        const bool wrap = style_.wrap && style_.boxWidth > 0;
        const int maxWidth = style_.boxWidth;
        size_t lineStart = pb;
        size_t lastContentEnd = pb;
        bool lineHasContent = false;
        const std::u32string_view chars(rich_.chars);
        // Indexed from the paragraph start, hence the `- pb` below; a true entry lets a line start
        // at that character.
        const std::vector<bool> mayBreak = LineBreakOpportunities(chars.substr(pb, pe - pb));

        size_t ts = pb;
        while (ts < pe) {
            size_t te = ts + 1;
            while (te < pe && !mayBreak[te - pb]) ++te;
            // The content end leaves out trailing spaces, so they neither count towards the width
            // nor force a break.
            size_t ce = te;
            while (ce > ts && unicode::IsSpace(rich_.chars[ce - 1])) --ce;
            if (ce == ts) ce = te;  // leading spaces of a paragraph are kept
            if (wrap) {
                // The line measured whole, as it will be drawn, so kerning and shaping count.
                if (lineHasContent && !Fits(lineStart, ce, maxWidth)) {
                    // The line ends at its last content and the next starts at the new segment, so
                    // the spaces between belong to neither. "one two" broken in the middle gives
                    // [0, 3) and [4, 7).
                    lines.emplace_back(lineStart, lastContentEnd);
                    lineStart = ts;
                    lineHasContent = false;
                }
                if (!lineHasContent) {
                    // A word wider than the box: cut it where it must be cut, between whole
                    // characters, the most that fits on each line (at least one character).
                    while (!Fits(lineStart, ce, maxWidth)) {
                        // Computed again for each rest of the word, with indices counted from the
                        // new `lineStart`.
                        const std::vector<bool> cuts =
                            WordCutOpportunities(chars.substr(lineStart, ce - lineStart));
                        size_t cut = 0;
                        for (size_t p = lineStart + 1; p < ce; ++p) {
                            if (!cuts[p - lineStart]) continue;
                            // The first cut is taken even if it does not fit, which guarantees
                            // progress. Five characters of 10 pixels in a box of 25 give [0, 2),
                            // [2, 4) and leave [4, 5) as the start of the current line.
                            if (cut != 0 && !Fits(lineStart, p, maxWidth)) break;
                            cut = p;
                        }
                        if (cut == 0) break;  // nowhere to cut: the line runs over
                        lines.emplace_back(lineStart, cut);
                        lineStart = cut;
                    }
                }
            }
            lastContentEnd = ce;
            lineHasContent = true;
            ts = te;
        }
        lines.emplace_back(lineStart, lastContentEnd);
    }

    // Places one line from x = 0 and appends its runs and pictures. Lines must be placed in order,
    // since the first-run and first-picture entries are recorded as the output grows. An empty
    // range still adds a line of width 0.
    void PlaceLine(size_t b, size_t e, size_t index, TextLayout& out) {
        lineFirstRun_.push_back(out.runs.size());
        lineFirstSprite_.push_back(out.sprites.size());
        TextLine line;
        line.y = static_cast<int>(index) * lineStep_;
        line.height = fontHeight_;
        line.baseline = line.y + ascent_;

        std::u32string_view text = std::u32string_view(rich_.chars).substr(b, e - b);
        int x = 0;
        for (const DirectionRun& run : VisualRuns(text, direction_)) {
            // Pieces in reading order, then in screen order.
            struct Piece {
                size_t begin, end;
            };
            std::vector<Piece> pieces;
            // Direction runs count from the line start, so `b` turns them into indices of the
            // whole text.
            size_t i = b + run.begin;
            const size_t runEnd = b + run.end;
            while (i < runEnd) {
                size_t j = i + 1;
                if (!IsSprite(i))
                    while (j < runEnd && !IsSprite(j) && faceOf_[j] == faceOf_[i] &&
                           rich_.colorIndex[j] == rich_.colorIndex[i])
                        ++j;
                pieces.push_back({i, j});
                i = j;
            }
            // x grows to the right on screen, so the pieces of a right-to-left run are placed
            // last-read first.
            if (run.rightToLeft) std::reverse(pieces.begin(), pieces.end());
            for (const Piece& p : pieces) {
                int16_t colorIndex = rich_.colorIndex[p.begin];
                Color color = colorIndex >= 0 ? rich_.colors[static_cast<size_t>(colorIndex)]
                                              : Color::White();
                if (IsSprite(p.begin)) {
                    InlineSprite sprite;
                    sprite.name = rich_.sprites[static_cast<size_t>(rich_.spriteIndex[p.begin])];
                    sprite.color = color;
                    float w = SpriteWidth(p.begin);
                    // Centers the picture 0.35 of the size above the baseline. At size 32 with the
                    // baseline at 40 the centre is 28.8 and the box spans 12.8 to 44.8.
                    float centre =
                        static_cast<float>(line.baseline) - 0.35f * static_cast<float>(size_);
                    sprite.box = {static_cast<float>(x), centre - spriteHeight_ * 0.5f, w,
                                  spriteHeight_};
                    out.sprites.push_back(std::move(sprite));
                    // Advances by the same rounded width MeasureRange adds, while the box keeps
                    // the exact one.
                    x += static_cast<int>(std::lround(w));
                    continue;
                }
                TextRun piece;
                piece.utf8 = unicode::Encode(
                    std::u32string_view(rich_.chars).substr(p.begin, p.end - p.begin));
                piece.face = faceOf_[p.begin];
                piece.rightToLeft = run.rightToLeft;
                piece.color = color;
                Font* font = fonts_.Get(piece.face, size_);
                if (!font) continue;
                piece.width = font->Measure(piece.utf8, piece.rightToLeft);
                piece.height = font->height();
                piece.x = x;
                // Faces with different ascents share the baseline. With the baseline at 30, a
                // fallback face of ascent 34 starts at y = -4, above the line's top.
                piece.y = line.baseline - font->ascent();
                x += piece.width;
                out.runs.push_back(std::move(piece));
            }
        }
        line.width = x;
        out.lines.push_back(line);
    }

    const RichText& rich_;
    const TextStyle& style_;
    int size_;
    FontLibrary& fonts_;
    const SpriteAspect& aspect_;
    FontFaceId primaryFace_ = FontFaceId::Latin;
    TextDirection direction_ = TextDirection::LeftToRight;
    int ascent_ = 0;
    int fontHeight_ = 0;
    int lineStep_ = 1;
    float spriteHeight_ = 0.0f;
    // The face of each character in `rich_.chars`, filled by AssignFaces before anything is
    // measured.
    std::vector<FontFaceId> faceOf_;
    // Index of each line's first run in the output, plus the closing entry; `lineFirstSprite_`
    // does the same for pictures.
    std::vector<size_t> lineFirstRun_;
    std::vector<size_t> lineFirstSprite_;
};

// A box side of 0 or less is unbounded. The placed width is compared, so punctuation that wrapping
// allowed to hang past the edge counts as overflow here.
bool Fits(const TextLayout& layout, const TextStyle& style) {
    return (style.boxWidth <= 0 || layout.width <= style.boxWidth) &&
           (style.boxHeight <= 0 || layout.height <= style.boxHeight);
}

}  // namespace

TextLayout LayoutText(std::string_view text, const TextStyle& style, FontLibrary& fonts,
                      const SpriteAspect& spriteAspect) {
    RichText rich = ParseRichText(text, style.richText);
    auto at = [&](int size) { return Layouter(rich, style, size, fonts, spriteAspect).Run(); };
    const int largest = std::max(1, style.pixelSize);
    TextLayout best = at(largest);
    // A failed font also returns here, since trying smaller sizes would lay out nothing.
    if (!style.bestFit || Fits(best, style) || !best.error.empty()) return best;

    // The largest size that fits, by bisection between one that fits and one that does not.
    int low = std::clamp(style.minPixelSize, 1, largest);
    TextLayout smallest = at(low);
    if (!Fits(smallest, style)) {
        smallest.fits = false;
        return smallest;
    }
    best = std::move(smallest);
    int high = largest;
    // `low` fits and `high` does not, and `best` is the layout at `low`. Between 10 and 32 with 20
    // the largest that fits, the sizes tried are 21, 15, 18, 19 and 20, ending with low 20 and
    // high 21.
    while (high - low > 1) {
        int mid = (low + high) / 2;
        TextLayout candidate = at(mid);
        if (Fits(candidate, style)) {
            low = mid;
            best = std::move(candidate);
        } else {
            high = mid;
        }
    }
    return best;
}

}  // namespace eng
