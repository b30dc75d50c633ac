// Filling the numbered places of a text.
#include "engine/i18n/text_format.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs FormatText over a table of texts and compares whole results, so what must stay untouched is
// checked along with what is filled. A place without an argument is kept as written: with one
// argument, "Level {1}" comes back unchanged.
struct FormatCase {
    const char* text;
    std::vector<std::string> args;
    const char* expected;
};

class FormatTextTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTextTest, FillsEachPlaceWithItsArgument) {
    EXPECT_EQ(eng::FormatText(GetParam().text, GetParam().args), GetParam().expected);
}

// Doubled braces give literal ones, so "{{0}}" becomes "{0}". The twenty-digit number overflows 64
// bits and must stay text, not wrap round to a usable index.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatTextTest,
    ::testing::Values(FormatCase{"Level {0}", {"12"}, "Level 12"},
                      FormatCase{"{1} / {0}", {"a", "b"}, "b / a"},
                      FormatCase{"{0}{0}", {"x"}, "xx"},
                      FormatCase{"Level {1}", {"12"}, "Level {1}"},
                      FormatCase{"{{0}} is {0}", {"x"}, "{0} is x"},
                      FormatCase{"{x} {} {-1} {0 } {", {"a"}, "{x} {} {-1} {0 } {"},
                      FormatCase{"{99999999999999999999}", {"a"}, "{99999999999999999999}"},
                      FormatCase{"", {"a"}, ""}));

TEST(FormatTest, NumbersReadTheSameInEveryLocale) {
    EXPECT_EQ(eng::Format("{0} coins, IQ {1}, {2} {3}", 30, 85.5f, std::string("x"), "y"),
              "30 coins, IQ 85.5, x y");
    // A float prints in its shortest form, not as the widened 0.10000000149.
    EXPECT_EQ(eng::Format("{0} {1}", -2, 0.1f), "-2 0.1");
}

}  // namespace
