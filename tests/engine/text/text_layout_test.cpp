// Text layout: wrapping widths, alignment, right-to-left lines, markup and best fit.
#include <gtest/gtest.h>

#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"

namespace {

// Layout runs the real layout code over the installed fonts, and Wrapped builds the style that
// most tests start from. Many tests first lay a text out at width 0 to measure it, then derive
// their box widths from the result, so they do not depend on exact glyph widths.
class TextLayoutTest : public ::testing::Test {
  protected:
    eng::TextLayout Layout(std::string_view text, eng::TextStyle style) {
        return eng::LayoutText(text, style, fonts);
    }
    // Width 0 sets no limit, so a text then breaks only at its own newlines or break tags. The
    // size is fixed at 32 pixels, which the sprite test relies on for its expected boxes.
    static eng::TextStyle Wrapped(int width, eng::FontFaceId face = eng::FontFaceId::Latin) {
        eng::TextStyle s;
        s.face = face;
        s.pixelSize = 32;
        s.boxWidth = width;
        s.wrap = true;
        return s;
    }
    eng::FontLibrary fonts;
};

TEST_F(TextLayoutTest, FontsForEveryLanguageAreInstalled) {
    EXPECT_TRUE(fonts.locator().MissingFonts().empty());
}

TEST_F(TextLayoutTest, WrapsBetweenWordsWithinTheWidth) {
    eng::TextStyle oneLine = Wrapped(0);
    int full = Layout("Tap the red ball twice", oneLine).width;
    // One width with room to spare and three that force breaks, all taken from the measured line.
    for (int width : {full + 10, full * 2 / 3, full / 2, full / 4}) {
        auto layout = Layout("Tap the red ball twice", Wrapped(width));
        SCOPED_TRACE(width);
        for (const auto& line : layout.lines) EXPECT_LE(line.width, width);
        // Checks both directions: one line when the text fits, and more than one when it does not.
        EXPECT_EQ(layout.lines.size() == 1, width >= full);
        // No run ends inside a word: each line's text is whole words.
        for (const auto& run : layout.runs) {
            // The space at a break belongs to neither line, so it must appear at neither end of a
            // run.
            EXPECT_NE(run.utf8.front(), ' ');
            EXPECT_NE(run.utf8.back(), ' ');
        }
    }
}

TEST_F(TextLayoutTest, CutsAWordWiderThanTheBox) {
    // The word has no place to break and is far wider than 60 pixels, so it has to be cut between
    // letters.
    auto layout = Layout("Incomprehensibilities", Wrapped(60));
    EXPECT_GT(layout.lines.size(), 2u);
    for (const auto& line : layout.lines) {
        EXPECT_LE(line.width, 60);
        // Each piece must hold something; an empty line would mean the cut made no progress.
        EXPECT_GT(line.width, 0);
    }
}

TEST_F(TextLayoutTest, JapaneseBreaksBetweenCharactersButNotBeforeClosingMarks) {
    const char* text = "ボールを赤い箱に入れてください。";
    int full = Layout(text, Wrapped(0, eng::FontFaceId::CjkJapanese)).width;
    // Lines of at most a third of the full width need at least three lines to hold the text.
    auto layout = Layout(text, Wrapped(full / 3, eng::FontFaceId::CjkJapanese));
    ASSERT_GE(layout.lines.size(), 3u);
    for (const auto& line : layout.lines) EXPECT_LE(line.width, full / 3);
    // The full stop never starts a line.
    // One run a line here, so a run starting with the full stop would be a line starting with it.
    ASSERT_EQ(layout.runs.size(), layout.lines.size());
    // rfind with position 0 looks only at the start of the string, so it works as a starts-with
    // test.
    for (const auto& run : layout.runs) EXPECT_NE(run.utf8.rfind("。", 0), 0u) << run.utf8;
}

// The Unicode line-breaking rules: punctuation that closes a phrase stays with it (the
// French "Bravo !" too), at every width; it may hang past the edge rather than start a line.
TEST_F(TextLayoutTest, ClosingPunctuationNeverStartsALine) {
    for (const char* text : {"Félicitations !", "Tu as gagné !", "Tap it!", "(Bravo !)",
                             "Niveau 4 : gagné ?", "Find it!"}) {
        const int full = Layout(text, Wrapped(0)).width;
        // Small steps move the edge across the whole text, so it falls before, on and after each
        // mark. The line width is not checked here because a mark may hang past the edge.
        for (int width = 30; width < full + 10; width += 5) {
            SCOPED_TRACE(std::string(text) + " in " + std::to_string(width));
            auto layout = Layout(text, Wrapped(width));
            // One face and colour: a run is a line.
            ASSERT_EQ(layout.runs.size(), layout.lines.size());
            for (const auto& run : layout.runs) {
                // Leading spaces are skipped so that a mark preceded by the French space still
                // counts as starting the line.
                const std::string line = run.utf8.substr(run.utf8.find_first_not_of(' '));
                for (const char* closing : {"!", "?", ":", ")"})
                    EXPECT_NE(line.rfind(closing, 0), 0u) << "a line starts with " << line;
            }
        }
    }
}

TEST_F(TextLayoutTest, ANoBreakSpaceKeepsItsNeighboursTogether) {
    const char* text = "Score 10\u00a0000 points";
    const int full = Layout(text, Wrapped(0)).width;
    // From the width that holds the number: narrower, it is cut like any word too wide.
    for (int width = Layout("10\u00a0000", Wrapped(0)).width; width < full; width += 10) {
        auto layout = Layout(text, Wrapped(width));
        for (const auto& run : layout.runs) {
            EXPECT_NE(run.utf8.rfind("000", 0), 0u) << width;
            // The size check keeps the subtraction from wrapping around on a run shorter than two
            // bytes. Together the two expectations catch a break on either side of the no-break
            // space.
            EXPECT_NE(run.utf8.substr(run.utf8.size() >= 2 ? run.utf8.size() - 2 : 0), "10")
                << width;
        }
    }
}

TEST_F(TextLayoutTest, NewlinesAndBreakTagsStartLines) {
    EXPECT_EQ(Layout("one\ntwo\nthree", Wrapped(0)).lines.size(), 3u);
    EXPECT_EQ(Layout("one<br>two", Wrapped(0)).lines.size(), 2u);
    auto spaced = Wrapped(0);
    spaced.lineSpacing = 2.0f;
    auto normal = Layout("a\nb", Wrapped(0));
    auto wide = Layout("a\nb", spaced);
    // Doubling the spacing should move the second line well down, and the bar is set at one and a
    // half times to leave room for rounding and font metrics. If y were 40 at normal spacing, the
    // wide one would have to pass 60.
    EXPECT_GT(wide.lines[1].y, normal.lines[1].y * 3 / 2);
}

// The share is counted in halves so that centring stays in whole numbers.
struct AlignCase {
    eng::HorizontalAlign align;
    int expectedSlackShare;  // of 2: 0 left, 1 centre, 2 right
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from TextLayoutTest.
class TextAlignTest : public TextLayoutTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignTest, ShortLinesSitWhereTheAlignmentSays) {
    // Without a box width, lines are aligned within the widest line, so the short one has slack to
    // distribute.
    auto style = Wrapped(0);
    style.align = GetParam().align;
    auto layout = Layout("a long first line\nshort", style);
    ASSERT_EQ(layout.lines.size(), 2u);
    const auto& shortLine = layout.lines[1];
    int slack = layout.width - shortLine.width;
    // With a slack of 101 the expected positions are 0, 50 and 101. The tolerance of 1 allows for
    // centring that rounds the odd pixel the other way.
    EXPECT_NEAR(shortLine.x, slack * GetParam().expectedSlackShare / 2, 1);
    EXPECT_EQ(layout.lines[0].x, 0);
}

INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignTest,
                         ::testing::Values(AlignCase{eng::HorizontalAlign::Left, 0},
                                           AlignCase{eng::HorizontalAlign::Center, 1},
                                           AlignCase{eng::HorizontalAlign::Right, 2}));

// Mirroring keeps the vertical part, and the middle column maps to itself.
TEST(TextAnchorTest, MirroringSwapsLeftAndRightOnly) {
    EXPECT_EQ(eng::Mirrored(eng::TextAnchor::UpperLeft), eng::TextAnchor::UpperRight);
    EXPECT_EQ(eng::Mirrored(eng::TextAnchor::MiddleCenter), eng::TextAnchor::MiddleCenter);
    EXPECT_EQ(eng::Mirrored(eng::TextAnchor::LowerRight), eng::TextAnchor::LowerLeft);
    EXPECT_EQ(eng::HorizontalOf(eng::TextAnchor::LowerRight), eng::HorizontalAlign::Right);
    EXPECT_EQ(eng::VerticalOf(eng::TextAnchor::MiddleLeft), eng::VerticalAlign::Middle);
}

TEST_F(TextLayoutTest, ArabicLineWithANumberPutsTheNumberOnTheLeft) {
    // "Level 5" in Arabic: the word reads from the right, the number follows it to its left.
    auto layout = Layout("المستوى 5", Wrapped(0, eng::FontFaceId::Arabic));
    // Runs come in screen order from left to right, not in reading order, so the number is first.
    // Its text is exactly "5", which leaves the space with the Arabic run.
    ASSERT_EQ(layout.runs.size(), 2u);
    EXPECT_EQ(layout.runs[0].utf8, "5");
    EXPECT_FALSE(layout.runs[0].rightToLeft);
    EXPECT_TRUE(layout.runs[1].rightToLeft);
    EXPECT_LT(layout.runs[0].x, layout.runs[1].x);
}

TEST_F(TextLayoutTest, LatinWordsInsideJapaneseUseTheCjkFaceAndMissingGlyphsFallBack) {
    auto japanese = Layout("レベル 12", Wrapped(0, eng::FontFaceId::CjkJapanese));
    // A single run means the space and digits did not switch to the Latin face.
    ASSERT_EQ(japanese.runs.size(), 1u);
    EXPECT_EQ(japanese.runs[0].face, eng::FontFaceId::CjkJapanese);
    // Noto Sans has no kana: those characters come from the CJK face.
    auto latin = Layout("Go ボール", Wrapped(0));
    // The change of face splits the line: "Go " stays in the requested face and the kana form a
    // second run.
    ASSERT_EQ(latin.runs.size(), 2u);
    EXPECT_EQ(latin.runs[0].face, eng::FontFaceId::Latin);
    EXPECT_EQ(latin.runs[1].face, eng::FontFaceId::CjkJapanese);
}

TEST_F(TextLayoutTest, InlineSpritesTakeTheirAspectAndSitOnTheLine) {
    // The aspect is width over height. A sprite is as tall as the 32-pixel text, so "wide" becomes
    // 64 across and the coin 32.
    eng::SpriteAspect aspect = [](std::string_view name) { return name == "wide" ? 2.0f : 1.0f; };
    auto style = Wrapped(0);
    // The name is accepted both with and without quotes.
    auto layout =
        eng::LayoutText("30 <sprite name=\"coin\"> and <sprite name=wide>", style, fonts, aspect);
    ASSERT_EQ(layout.sprites.size(), 2u);
    EXPECT_EQ(layout.sprites[0].name, "coin");
    EXPECT_FLOAT_EQ(layout.sprites[0].box.height, 32.0f);
    EXPECT_FLOAT_EQ(layout.sprites[0].box.width, 32.0f);
    EXPECT_FLOAT_EQ(layout.sprites[1].box.width, 64.0f);
    EXPECT_GT(layout.sprites[1].box.x, layout.sprites[0].box.x);
    EXPECT_GE(layout.sprites[0].box.y, 0.0f);
    EXPECT_LE(layout.sprites[0].box.y + layout.sprites[0].box.height,
              static_cast<float>(layout.height));
    // With markup off the tag is plain text.
    style.richText = false;
    EXPECT_TRUE(eng::LayoutText("<sprite name=\"coin\">", style, fonts, aspect).sprites.empty());
}

TEST_F(TextLayoutTest, ColourSpansAndUnknownTags) {
    auto layout = Layout("a <color=#ff0000>red</color> b <b>c", Wrapped(0));
    // The colour change splits the text into "a ", "red" and the rest. The closing tag restores
    // the style's colour, and the unknown tag starts no run of its own.
    ASSERT_EQ(layout.runs.size(), 3u);
    EXPECT_EQ(layout.runs[1].utf8, "red");
    EXPECT_EQ(layout.runs[1].color, (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(layout.runs[2].utf8, " b <b>c");  // an unknown tag is shown as written
    EXPECT_EQ(layout.runs[0].color, eng::Color::White());
}

TEST_F(TextLayoutTest, BestFitShrinksUntilTheBoxHoldsTheText) {
    auto style = Wrapped(300);
    style.pixelSize = 80;
    style.boxHeight = 120;
    style.bestFit = true;
    style.minPixelSize = 8;
    // The search starts from 80, which is too large for this box, and may go down to 8.
    auto layout = Layout("Find the hidden key under the old wooden box", style);
    EXPECT_LT(layout.pixelSize, 80);
    EXPECT_TRUE(layout.fits);
    EXPECT_LE(layout.height, 120);
    // One size larger must overflow, which shows that the result is the largest fitting size and
    // not just any that fits. Best fit is turned off so that this size is used as given.
    auto oneBigger = style;
    oneBigger.pixelSize = layout.pixelSize + 1;
    oneBigger.bestFit = false;
    auto bigger = Layout("Find the hidden key under the old wooden box", oneBigger);
    // Overflow in either direction counts, since a larger size may add a line or make a word too
    // wide.
    EXPECT_TRUE(bigger.height > 120 || bigger.width > 300);

    style.minPixelSize = 60;  // cannot fit: reported, at the smallest size allowed
    auto tooBig = Layout("Find the hidden key under the old wooden box", style);
    EXPECT_FALSE(tooBig.fits);
    EXPECT_EQ(tooBig.pixelSize, 60);
}

TEST(TextFontsTest, MissingFontIsAnErrorNamingThePackage) {
    eng::FontLibrary empty(eng::FontLocator({"/nonexistent-font-folder"}));
    auto missing = empty.locator().MissingFonts();
    // Latin, Arabic and Devanagari have a file each, and the CJK collection is the fourth and last
    // entry, which the index 3 below relies on.
    ASSERT_EQ(missing.size(), 4u);  // the three CJK faces share one file
    EXPECT_NE(missing[0].find("fonts-noto-core"), std::string::npos);
    EXPECT_NE(missing[3].find("fonts-noto-cjk"), std::string::npos);
    // With no usable face the layout comes back empty and carries the error, so callers must read
    // error to tell this from an empty text.
    auto layout = eng::LayoutText("hello", eng::TextStyle{}, empty);
    EXPECT_TRUE(layout.lines.empty());
    EXPECT_NE(layout.error.find("fonts-noto-core"), std::string::npos);
}

TEST(TextFontsTest, LanguageCodesPickTheirFaces) {
    struct Case {
        const char* code;
        eng::FontFaceId face;
    };
    // The codes are the game's own, not ISO language codes: "jp", "kr" and "cn" stand where ISO
    // has "ja", "ko" and "zh", and "in" selects Devanagari. An unknown code such as "xx" falls
    // back to Latin.
    for (Case c :
         {Case{"en", eng::FontFaceId::Latin}, Case{"ru", eng::FontFaceId::Latin},
          Case{"vi", eng::FontFaceId::Latin}, Case{"in", eng::FontFaceId::Devanagari},
          Case{"ar", eng::FontFaceId::Arabic}, Case{"jp", eng::FontFaceId::CjkJapanese},
          Case{"kr", eng::FontFaceId::CjkKorean}, Case{"cn", eng::FontFaceId::CjkSimplifiedChinese},
          Case{"xx", eng::FontFaceId::Latin}})
        EXPECT_EQ(eng::FontFaceForLanguage(c.code), c.face) << c.code;
    EXPECT_TRUE(eng::IsRightToLeftLanguage("ar"));
    EXPECT_FALSE(eng::IsRightToLeftLanguage("jp"));
}

}  // namespace
