// Contact sheets: thumbnails are averaged down, laid out row by row under their labels.
#include "engine/platform/contact_sheet.h"

#include <gtest/gtest.h>

#include "engine/text/font_library.h"

namespace {

using eng::Color;
using eng::PixelImage;

TEST(ContactSheet, AThumbnailAveragesThePixelsItCovers) {
    PixelImage stripes(4, 2);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            stripes.Set(x, y, x % 2 == 0 ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1});
    PixelImage small = eng::ScaleDown(stripes, 2, 1);
    ASSERT_EQ(small.width, 2);
    ASSERT_EQ(small.height, 1);
    EXPECT_NEAR(small.At(0, 0).r, 0.5f, 0.01f);  // grey, not one stripe or the other
    EXPECT_NEAR(small.At(1, 0).g, 0.5f, 0.01f);
}

TEST(ContactSheet, EntriesGoRowByRowUnderTheirLabels) {
    const Color red{0.9f, 0.1f, 0.1f, 1}, blue{0.1f, 0.1f, 0.9f, 1};
    std::vector<eng::ContactSheetEntry> entries;
    for (int i = 0; i < 5; ++i)
        entries.push_back({"Level " + std::to_string(i + 1),
                           {PixelImage::Filled(90, 160, red), PixelImage::Filled(90, 160, blue)}});
    eng::ContactSheetLayout layout;
    layout.thumbnailWidth = 45;  // so 80 high, from the frames' shape
    layout.columns = 2;
    layout.gap = 12;
    layout.labelSize = 20;
    eng::FontLibrary fonts;
    PixelImage sheet = eng::ComposeContactSheet("Title", entries, layout, fonts);

    // Two cells a row of two thumbnails 4 pixels apart; three rows under a 52 pixel title.
    const int cellW = 2 * 45 + 4, cellH = 30 + 80;
    EXPECT_EQ(sheet.width, 12 + 2 * (cellW + 12));
    EXPECT_EQ(sheet.height, 52 + 3 * (cellH + 12) + 12);
    auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f &&
               std::abs(a.b - b.b) < 0.02f;
    };
    // The fifth entry: first column, third row; its first frame red, its second blue.
    const int x = 12, y = 52 + 2 * (cellH + 12) + 30;
    EXPECT_TRUE(near(sheet.At(x + 20, y + 40), red));
    EXPECT_TRUE(near(sheet.At(x + 45 + 4 + 20, y + 40), blue));
    EXPECT_TRUE(near(sheet.At(x + cellW + 12 + 20, y + 40), layout.background)) << "no sixth";
    // Its label is written in ink above it.
    int inked = 0;
    for (int ly = y - 30; ly < y; ++ly)
        for (int lx = x; lx < x + cellW; ++lx) inked += near(sheet.At(lx, ly), layout.ink);
    EXPECT_GT(inked, 20);
}

}  // namespace
