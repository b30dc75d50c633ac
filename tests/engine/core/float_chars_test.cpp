// The portable floating-point conversions (used where the C++ library lacks them) read and
// write exactly as the library's own std::from_chars / std::to_chars do.
#include "engine/core/float_chars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace eng {
namespace {

// Runs the portable conversions beside std::from_chars and std::to_chars and takes the library's
// results as the reference, so it needs a library that has the floating-point overloads. Reading
// compares error, stopping point and value, for double and for float. Writing is checked by
// reading the text back, and for float also by its length against the library's. The last test
// covers a buffer that cannot hold the result.
struct ReadCase {
    std::string_view text;
};

class FloatReadTest : public ::testing::TestWithParam<ReadCase> {};

// Every outcome of the library's reader: the value, where it stopped, and its error.
TEST_P(FloatReadTest, ReadsAsTheLibraryDoes) {
    const std::string_view text = GetParam().text;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // Two start values show what a failed read leaves behind. For "abc" the library does not touch
    // the output, so ours must stay 7 in the first pass and -3 in the second; a reader that stored
    // some fixed value would fail at least one.
    for (const double initial : {7.0, -3.0}) {
        double ours = initial;
        double theirs = initial;
        const auto a = portable_chars::from_chars(first, last, ours);
        const auto b = std::from_chars(first, last, theirs);
        EXPECT_EQ(a.ec, b.ec) << text;
        // Offsets from the start of the text: for "1.5x" both must stop at 3, on the x.
        EXPECT_EQ(a.ptr - first, b.ptr - first) << text;
        // NaN is not equal to itself, so EXPECT_EQ would fail even when both readers agree.
        if (std::isnan(theirs)) {
            EXPECT_TRUE(std::isnan(ours)) << text;
        } else {
            EXPECT_EQ(ours, theirs) << text;
        }

        // Float is read from the text again, not narrowed from the double, because it has its own
        // overload, rounding and range.
        float oursF = static_cast<float>(initial);
        float theirsF = static_cast<float>(initial);
        const auto c = portable_chars::from_chars(first, last, oursF);
        const auto d = std::from_chars(first, last, theirsF);
        EXPECT_EQ(c.ec, d.ec) << text;
        EXPECT_EQ(c.ptr - first, d.ptr - first) << text;
        if (!std::isnan(theirsF)) {
            EXPECT_EQ(oursF, theirsF) << text;
        }
    }
}

// Some texts are read only in part: "-0x10" stops after "-0", since the default format knows no
// hex prefix. Others are refused outright: from_chars accepts neither a leading space nor a plus
// sign.
INSTANTIATE_TEST_SUITE_P(
    Texts, FloatReadTest,
    ::testing::Values(ReadCase{"0"}, ReadCase{"1.5"}, ReadCase{"-0.25"}, ReadCase{"85.5"},
                      ReadCase{"1e3"}, ReadCase{"2.5E-4"}, ReadCase{".5"}, ReadCase{"5."},
                      ReadCase{"1.5x"}, ReadCase{"12 13"}, ReadCase{"inf"}, ReadCase{"-infinity"},
                      ReadCase{"nan"}, ReadCase{"0x1p3"}, ReadCase{"-0x10"}, ReadCase{""},
                      ReadCase{" 1"}, ReadCase{"+1"}, ReadCase{"-"}, ReadCase{"."}, ReadCase{"e5"},
                      ReadCase{"abc"}, ReadCase{"1e999"}, ReadCase{"-1e999"}, ReadCase{"1e-999"},
                      ReadCase{"0.1000000000000000055511151231257827"}));

// The shortest text that reads back exactly, as the library writes it.
TEST(FloatCharsTest, WritesTheShortestExactText) {
    // 16777216 is 2 to the power of 24, where float stops holding every whole number; the last two
    // are the largest finite and the smallest subnormal value.
    const float floats[] = {0.0f,
                            1.0f,
                            85.5f,
                            0.1f,
                            -2.75f,
                            1.0f / 3.0f,
                            16777216.0f,
                            1e-7f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min()};
    for (const float value : floats) {
        char ours[64] = {};
        char theirs[64] = {};
        const auto a = portable_chars::to_chars(ours, ours + sizeof ours, value);
        const auto b = std::to_chars(theirs, theirs + sizeof theirs, value);
        // Must hold before a.ptr is used as the end of the text; to_chars writes no terminator.
        ASSERT_EQ(a.ec, std::errc());
        float back = 0.0f;
        portable_chars::from_chars(ours, a.ptr, back);
        EXPECT_EQ(back, value) << std::string(ours, a.ptr);
        // No longer than the library's shortest form.
        EXPECT_LE(a.ptr - ours, b.ptr - theirs)
            << std::string(ours, a.ptr) << " vs " << std::string(theirs, b.ptr);
    }
    // Doubles are checked only for reading back exactly, not for length.
    for (const double value : {0.1, 1.0 / 3.0, 1e300, -4.5e-300}) {
        char ours[64] = {};
        const auto a = portable_chars::to_chars(ours, ours + sizeof ours, value);
        double back = 0.0;
        portable_chars::from_chars(ours, a.ptr, back);
        EXPECT_EQ(back, value) << std::string(ours, a.ptr);
    }
}

TEST(FloatCharsTest, RefusesABufferTooSmall) {
    // 0.125 needs more than three characters in fixed or scientific form, so no valid output fits.
    char small[3] = {};
    EXPECT_EQ(portable_chars::to_chars(small, small + sizeof small, 0.125f).ec,
              std::errc::value_too_large);
    EXPECT_EQ(std::to_chars(small, small + sizeof small, 0.125f).ec, std::errc::value_too_large);
}

}  // namespace
}  // namespace eng
