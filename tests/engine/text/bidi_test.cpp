// The visual order of mixed-direction lines: numbers with their separators keep reading left
// to right inside Arabic, and punctuation around them settles on the right side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/bidi.h"
#include "engine/text/unicode.h"

namespace {

// A run as a test reads it: its characters in reading order, and its direction.
struct Run {
    std::string text;
    bool rightToLeft = false;
    bool operator==(const Run&) const = default;
};

void PrintTo(const Run& run, std::ostream* os) {
    *os << (run.rightToLeft ? "rtl \"" : "ltr \"") << run.text << "\"";
}

std::vector<Run> ScreenOrder(const std::u32string& line, eng::TextDirection paragraph) {
    std::vector<Run> out;
    for (const eng::DirectionRun& run : eng::VisualRuns(line, paragraph))
        out.push_back(
            {eng::unicode::Encode(std::u32string_view(line).substr(run.begin, run.end - run.begin)),
             run.rightToLeft});
    return out;
}

struct OrderCase {
    const char* name;
    const char* line;
    eng::TextDirection paragraph;
    std::vector<Run> screen;  // from the left edge to the right
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

class VisualOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(VisualOrderTest, RunsFromLeftToRight) {
    const OrderCase& c = GetParam();
    EXPECT_EQ(ScreenOrder(eng::unicode::Decode(c.line), c.paragraph), c.screen);
}

constexpr auto kRtl = eng::TextDirection::RightToLeft;
constexpr auto kLtr = eng::TextDirection::LeftToRight;

INSTANTIATE_TEST_SUITE_P(
    Lines, VisualOrderTest,
    ::testing::Values(
        OrderCase{"TimeInArabic", "الساعة 11:00", kRtl, {{"11:00", false}, {"الساعة ", true}}},
        OrderCase{"PriceInArabic",
                  "السعر 4.95 دولار",
                  kRtl,
                  {{" دولار", true}, {"4.95", false}, {"السعر ", true}}},
        OrderCase{"GroupedThousands",
                  "النقاط 1,250,000",
                  kRtl,
                  {{"1,250,000", false}, {"النقاط ", true}}},
        OrderCase{"ArabicIndicTime", "الساعة ١١:٠٠", kRtl, {{"١١:٠٠", false}, {"الساعة ", true}}},
        OrderCase{
            "ArabicDecimalSeparator", "السعر ٤٫٩٥", kRtl, {{"٤٫٩٥", false}, {"السعر ", true}}},
        OrderCase{"NumberAtTheStart", "11:00 صباحا", kRtl, {{" صباحا", true}, {"11:00", false}}},
        // Separators that do not sit between two digits stay with the Arabic text.
        OrderCase{"ColonAfterAWord", "الوقت: 11", kRtl, {{"11", false}, {"الوقت: ", true}}},
        OrderCase{"FullStopAfterANumber",
                  "المستوى 4.",
                  kRtl,
                  {{".", true}, {"4", false}, {"المستوى ", true}}},
        OrderCase{"TwoSeparatorsSplitTheNumber",
                  "الرقم 1::2",
                  kRtl,
                  {{"2", false}, {"::", true}, {"1", false}, {"الرقم ", true}}},
        // Plus and minus join European digits, not the numbers of Arabic text.
        OrderCase{"SumInHebrew", "סכום 1+2", kRtl, {{"1+2", false}, {"סכום ", true}}},
        OrderCase{"SumInArabic",
                  "مجموع 1+2",
                  kRtl,
                  {{"2", false}, {"+", true}, {"1", false}, {"مجموع ", true}}},
        OrderCase{"PercentInHebrew", "הנחה 50%", kRtl, {{"50%", false}, {"הנחה ", true}}},
        // A sign before a number stays in front of it.
        OrderCase{"SignedNumberAlone", "+30", kRtl, {{"+30", false}}},
        OrderCase{"SignedNumberInArabic",
                  "احصل على +30 قطعة",
                  kRtl,
                  {{" قطعة", true}, {"+30", false}, {"احصل على ", true}}},
        OrderCase{"NegativeArabicIndicNumber", "درجة -٥", kRtl, {{"-٥", false}, {"درجة ", true}}},
        OrderCase{
            "SignAfterANumberIsNotItsSign", "30+ قلب", kRtl, {{"+ قلب", true}, {"30", false}}},
        // A number after a Latin word reads with that word.
        OrderCase{
            "LatinWordInArabic", "العب Pondra 2", kRtl, {{"Pondra 2", false}, {"العب ", true}}},
        OrderCase{"LatinLine", "Level 4.95 at 11:00", kLtr, {{"Level 4.95 at 11:00", false}}},
        OrderCase{"ArabicInsideLatin",
                  "Ok مرحبا 12:30",
                  kLtr,
                  {{"Ok ", false}, {"12:30", false}, {"مرحبا ", true}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VisualOrderTest, EmptyLineHasNoRuns) {
    EXPECT_TRUE(eng::VisualRuns(U"", kRtl).empty());
}

}  // namespace
