// Interface texts drawn offscreen: Arabic and Japanese put ink where the text is, Arabic
// starts at the right, a missing font is reported and draws nothing, keys follow the
// language, colour changes reuse the cached picture and inline sprites are drawn.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/render_system.h"
#include "engine/text/inline_sprites.h"
#include "engine/text/text_source.h"
#include "engine/text/text_system.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_test_world.h"

namespace {

using eng::Vec2;

/// Pixels in [x0, x1) × [y0, y1) brighter than the black background.
int Ink(const eng::PixelImage& image, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            eng::Color c = image.At(x, y);
            // The three channels are summed, so a grey must exceed 0.1 in each to count; the
            // faintest glyph edges are left out.
            if (c.r + c.g + c.b > 0.3f) ++count;
        }
    return count;
}

// Knows one key in three languages. The revision rises with each Switch, so a reader that compares
// it can tell that a string it kept is out of date.
class FakeTexts : public eng::ITextSource {
  public:
    std::string Lookup(std::string_view key) const override {
        // An unknown key comes back as its own text, not as an empty string.
        if (key != "/Common/LevelText") return std::string(key);
        return language == "ar" ? "المستوى" : language == "jp" ? "レベル" : "Level";
    }
    std::string LanguageCode() const override { return language; }
    uint64_t revision() const override { return revisionNumber; }
    // Changes the language and the revision together; setting the language field alone would leave
    // the revision as it was.
    void Switch(std::string code) {
        language = std::move(code);
        ++revisionNumber;
    }
    std::string language = "en";
    uint64_t revisionNumber = 1;
};

class TextRenderTest : public uitest::UiWorld {
  protected:
    void SetUp() override { Build(eng::FontLocator()); }

    // Does the whole set-up, including the base class's, so a derived fixture can pass other fonts
    // by calling this in place of the inherited SetUp.
    void Build(eng::FontLocator fonts) {
        eng::Camera::SetFallbackScreenSize({1080.0f, 1920.0f});
        textSystem = &world.AddSystem<eng::TextSystem>(std::move(fonts));
        // The target is half of 1080 × 1920 each way, so canvas units halve into pixels: a label
        // 800 wide, with (1080 - 800) / 2 = 140 free on its left, covers x 70 to 470.
        render = &world.AddSystem<eng::RenderSystem>(world,
                                                     eng::RenderBackend::CreateOffscreen(540, 960));
        UiWorld::SetUp();  // the canvas, enabled after the render system, draws through it
        world.ProvideService<eng::ITextSource>(&texts);
    }

    /// A text box 800 × 200 canvas units at the top of the screen (400 × 100 pixels at 540 × 960).
    eng::Text* Label(const std::string& content, const std::string& language = {}) {
        // Made without an Image, whose pixels would otherwise be counted as ink.
        auto* go = Element("Label", nullptr, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -100}, {800, 200},
                           false);
        auto* text = go->AddComponent<eng::Text>();
        text->text = content;
        text->language = language;
        text->fontSize = 80;
        text->color = eng::Color::White();
        return text;
    }
    // Renders without stepping the world, so a test can change a field and take the next picture
    // with no game time in between.
    eng::PixelImage Shot() {
        render->RenderFrame();
        return render->backend().ReadPixels();
    }

    FakeTexts texts;
    eng::TextSystem* textSystem = nullptr;
    eng::RenderSystem* render = nullptr;
};

TEST_F(TextRenderTest, ArabicAndJapaneseDrawInkInsideTheirBoxAndNowhereElse) {
    for (const char* language : {"ar", "jp"}) {
        SCOPED_TRACE(language);
        auto* text =
            Label(language[0] == 'a' ? "المستوى الخامس" : "レベルを選んでください", language);
        eng::PixelImage shot = Shot();
        // The box spans x 70..470, y 50..150 on the 540 × 960 screen.
        EXPECT_GT(Ink(shot, 70, 50, 470, 150), 300);
        // Starts ten rows below the box, which ends at y 150.
        EXPECT_EQ(Ink(shot, 0, 160, 540, 960), 0);
        // Removed at once, so that the next language's picture holds only its own label.
        world.DestroyImmediate(&text->gameObject());
    }
}

// x = 270 halves the box, and the word is short enough to fit in one half, so ink in one half and
// none in the other shows which side it starts from.
TEST_F(TextRenderTest, RightToLeftTextStartsAtTheRightOfItsBox) {
    auto* text = Label("مرحبا", "ar");
    EXPECT_EQ(text->effectiveAlignment(), eng::TextAnchor::UpperRight);
    eng::PixelImage shot = Shot();
    EXPECT_GT(Ink(shot, 270, 50, 470, 150), 100);
    EXPECT_EQ(Ink(shot, 70, 50, 270, 150), 0);

    text->mirrorForRightToLeft = false;  // kept on the left when asked
    shot = Shot();
    EXPECT_GT(Ink(shot, 70, 50, 270, 150), 100);
    EXPECT_EQ(Ink(shot, 270, 50, 470, 150), 0);
}

TEST_F(TextRenderTest, WrappedTextStaysInsideItsWidth) {
    auto* text = Label("Drag the ball into the basket before time runs out");
    text->fontSize = 60;
    eng::PixelImage shot = Shot();
    EXPECT_EQ(Ink(shot, 0, 0, 70, 960) + Ink(shot, 470, 0, 540, 960), 0);
    // 0.5 is the canvas scale on this target, so line widths come out in pixels and the limit is
    // 800 × 0.5 = 400.
    const eng::TextLayout* layout = text->LayoutAt(0.5f);
    ASSERT_NE(layout, nullptr);
    // More than one line proves that the text did wrap; a string that fitted on one line would
    // pass the width check without testing anything.
    EXPECT_GT(layout->lines.size(), 1u);
    for (const auto& line : layout->lines) EXPECT_LE(line.width, 400);
}

TEST_F(TextRenderTest, KeysFollowTheLanguageAndItsFace) {
    auto* text = Label("");
    // The label has neither text nor a language of its own, so the string, the face and the
    // alignment checked below all follow from the text source.
    text->key = "/Common/LevelText";
    EXPECT_EQ(text->displayedText(), "Level");
    texts.Switch("jp");
    EXPECT_EQ(text->displayedText(), "レベル");
    EXPECT_GT(Ink(Shot(), 70, 50, 470, 150), 100);
    // Fetched after the switch, so the runs belong to the Japanese string.
    const eng::TextLayout* layout = text->LayoutAt(0.5f);
    ASSERT_FALSE(layout->runs.empty());
    EXPECT_EQ(layout->runs[0].face, eng::FontFaceId::CjkJapanese);
    texts.Switch("ar");
    EXPECT_EQ(text->displayedText(), "المستوى");
    EXPECT_EQ(text->effectiveAlignment(), eng::TextAnchor::UpperRight);
}

TEST_F(TextRenderTest, ColourAndFadeReuseThePictureAndANewStringMakesOne) {
    auto* text = Label("Score 10");
    Shot();
    // The first picture has filled the cache by now, so this count is the baseline: a recolour
    // must leave it alone and a new string must add exactly one.
    const uint64_t made = textSystem->cache().rasterizations();
    text->color = {1, 0, 0, 0.5f};
    eng::PixelImage red = Shot();
    EXPECT_EQ(textSystem->cache().rasterizations(), made);
    int redPixels = 0;
    for (int y = 50; y < 150; ++y)
        for (int x = 70; x < 470; ++x)
            if (red.At(x, y).r > 0.2f && red.At(x, y).g < 0.05f) ++redPixels;
    EXPECT_GT(redPixels, 50);
    text->SetText("Score 11");
    Shot();
    // One more and not several: the new string is made as a single picture, even though it shares
    // all but its last character with the old one.
    EXPECT_EQ(textSystem->cache().rasterizations(), made + 1);
}

class CoinSprites : public eng::IInlineSpriteSource {
  public:
    eng::SpritePtr FindInlineSprite(std::string_view name) const override {
        // Names other than coin give null, the answer for a sprite this source does not have.
        return name == "coin" ? coin : nullptr;
    }
    eng::SpritePtr coin = eng::Sprite::FromPixels(eng::PixelImage::Filled(16, 16, {0, 1, 0, 1}));
};

TEST_F(TextRenderTest, InlineSpritesAreDrawnInTheText) {
    CoinSprites sprites;
    world.ProvideService<eng::IInlineSpriteSource>(&sprites);
    Label("30 <sprite name=\"coin\">");
    eng::PixelImage shot = Shot();
    int green = 0;
    for (int y = 50; y < 150; ++y)
        for (int x = 70; x < 470; ++x)
            if (shot.At(x, y).g > 0.9f && shot.At(x, y).r < 0.1f) ++green;
    EXPECT_GT(green, 200);  // a 40 × 40 pixel coin at this size
}

class MissingFontTest : public TextRenderTest {
  protected:
    // Replaces the inherited SetUp instead of extending it, since Build would otherwise run twice
    // on the same world.
    void SetUp() override { Build(eng::FontLocator({"/nonexistent-font-folder"})); }
};

TEST_F(MissingFontTest, IsReportedAtStartUpAndDrawsNothing) {
    EXPECT_FALSE(textSystem->CheckFonts());
    auto missing = textSystem->MissingFonts();
    // Stops the test here if the list is empty, as the next line reads its first entry.
    ASSERT_FALSE(missing.empty());
    EXPECT_NE(missing[0].find("install the Debian package fonts-noto-core"), std::string::npos);
    Label("Level 1");
    // The whole screen is searched, so boxes drawn in place of missing glyphs would fail the test
    // too.
    EXPECT_EQ(Ink(Shot(), 0, 0, 540, 960), 0);
}

}  // namespace
