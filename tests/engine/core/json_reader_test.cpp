// Reading outside JSON: every fault is an error with a place, never an exception or a
// stack overflow, and messages quote outside text only as a short printable excerpt.
#include "engine/core/json_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/excerpt.h"

namespace {

// Feeds the JSON reader texts that are broken, too deep or repeat a key, and checks the document
// and errors it returns. A fault leaves no document and a single error, while a repeated key
// leaves a usable document together with errors, so a document being there does not mean ok() is
// true. The later tests cover the excerpt functions, which shorten and escape outside text for
// messages. Nested builds the deep inputs: Nested(2) gives [[0]].
std::string Nested(size_t depth, const std::string& inner = "0") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

struct FaultCase {
    const char* name;
    std::string text;
    const char* reason;  // a part of the one error
    const char* place;   // "line L, column C" the error starts with
};

// GoogleTest finds this by argument lookup and prints the case's name; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

class JsonFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(JsonFaultTest, LeavesNoDocumentAndOneErrorWithItsPlace) {
    const FaultCase& c = GetParam();
    eng::JsonReadResult read = eng::ReadJson(c.text, "answer.json");
    EXPECT_FALSE(read.document.has_value());
    ASSERT_EQ(read.errors.size(), 1u);
    const eng::LoadError& e = read.errors[0];
    EXPECT_EQ(e.file, "answer.json");
    // Searching backwards from index 0 can match only at the very start, so this is a "starts
    // with" test.
    EXPECT_EQ(e.reason.rfind(c.place, 0), 0u) << e.reason;
    EXPECT_NE(e.reason.find(c.reason), std::string::npos) << e.reason;
    EXPECT_LT(e.reason.size(), 260u) << "outside text is cut, not quoted whole";
    // Where char is signed, bytes from 0x80 up are negative, so the first half of the test lets
    // UTF-8 text through.
    for (char ch : e.reason) EXPECT_FALSE(ch >= 0 && ch < 0x20) << "a raw control byte";
}

// Columns count from one. In {"iq": 1e400} the number starts at character 8, and that is the place
// reported. In the bad UTF-8 text the \xC3 is byte 11, but the place is column 12, the byte that
// fails to continue it.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonFaultTest,
    ::testing::Values(
        FaultCase{"SyntaxError", "{\n  \"a\": 1,\n}", "unexpected '}'", "line 3, column 1"},
        FaultCase{"NumberTooLargeForADouble", "{\"iq\": 1e400}", "number overflow",
                  "line 1, column 8"},
        FaultCase{"NegativeNumberTooLarge", "[1, -2e308]", "number overflow", "line 1, column 5"},
        FaultCase{"NestedOneLevelTooDeep", Nested(eng::kMaxJsonDepth + 1), "nested deeper than 300",
                  "line 1, column 301"},
        FaultCase{"NestedAHundredThousandDeep", "\n" + Nested(100000, "{\"a\": 1}"),
                  "nested deeper than 300", "line 2, column 301"},
        FaultCase{"ObjectsNestedTooDeep",
                  [] {
                      // A level adds the five characters {"k": so the brace of level 301, the
                      // first one too deep, stands at column 300 * 5 + 1 = 1501.
                      std::string text;
                      for (int i = 0; i < 400; ++i) text += "{\"k\":";
                      return text + "1" + std::string(400, '}');
                  }(),
                  "nested deeper than 300", "line 1, column 1501"},
        FaultCase{"NotUtf8", "{\"name\": \"\xC3\x28\"}", "UTF-8", "line 1, column 12"},
        FaultCase{"ControlByteInAString", "[\"a\x01 b\"]", "control character", "line 1, column 4"},
        FaultCase{"AMegabyteOfGarbageAfterAString", "[\"" + std::string(1 << 20, 'x'),
                  "missing closing quote", "line 1, column"},
        FaultCase{"Empty", "", "unexpected end of input", "line 1, column 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonReaderTest, ADocumentAtTheDepthLimitIsRead) {
    eng::JsonReadResult read = eng::ReadJson(Nested(eng::kMaxJsonDepth), "deep.json");
    ASSERT_TRUE(read.ok());
    const nlohmann::json* inner = &*read.document;
    // Takes one step down per bracket pair, so after kMaxJsonDepth steps it must stand on the
    // innermost 0. The limit itself is still accepted; one more level is the fault tested above.
    for (size_t i = 0; i < eng::kMaxJsonDepth; ++i) inner = &(*inner)[0];
    EXPECT_EQ(*inner, 0);
}

TEST(JsonReaderTest, TheTreeIsTheLibrarysOwnReading) {
    const std::string text =
        R"({"a": [1, -2, 3.5, 18446744073709551615, true, null, "s"], "b": {"c": {}}, "d": []})";
    eng::JsonReadResult read = eng::ReadJson(text, "same.json");
    ASSERT_TRUE(read.ok());
    // The number 18446744073709551615 is the largest unsigned 64-bit value, which a signed integer
    // could not hold.
    EXPECT_EQ(*read.document, nlohmann::json::parse(text));
}

TEST(JsonReaderTest, EveryKeyGivenTwiceIsNamedByItsPointerAndTheLastValueKept) {
    eng::JsonReadResult read = eng::ReadJson(
        R"({"a": 1, "list": [{"x": 1}, {"x": 2, "y": 0, "x": 3}], "a/b": {"~": 1, "~": 2}, "a": 4})",
        "twice.json");
    ASSERT_TRUE(read.document.has_value());
    std::vector<std::string> pointers;
    for (const auto& e : read.errors) {
        EXPECT_EQ(e.file, "twice.json");
        EXPECT_EQ(e.reason, "given twice in the same object");
        pointers.push_back(e.pointer);
    }
    // Errors come in the order in which the second key is met, so "/a" is last although its first
    // use opens the text. In a pointer a slash inside a key is written ~1 and a tilde ~0, which
    // turns "a/b" and "~" into "/a~1b/~0".
    EXPECT_EQ(pointers, (std::vector<std::string>{"/list/1/x", "/a~1b/~0", "/a"}));
    EXPECT_EQ((*read.document)["a"], 4);
    EXPECT_EQ((*read.document)["list"][1]["x"], 3);
    // The document can be used, yet the repeated keys alone make the result not ok.
    EXPECT_FALSE(read.ok());
}

TEST(JsonReaderTest, AQuotedExcerptEscapesItsQuotes) {
    EXPECT_EQ(eng::QuotedExcerpt("a \"b\"\n"), R"("a \"b\"\n")");
}

TEST(JsonReaderTest, AnExcerptOfAValueIsShortWhateverItHolds) {
    nlohmann::json big = nlohmann::json::array();
    // A braced list holding one pair of string and value becomes an object, so the elements are
    // {"key":0}, {"key":1} and so on.
    for (int i = 0; i < 10000; ++i) big.push_back({{"key", i}});
    // The excerpt keeps 48 characters and adds three dots, even if that cuts through an element.
    EXPECT_EQ(eng::JsonExcerpt(big), R"([{"key":0},{"key":1},{"key":2},{"key":3},{"key":...)");
    EXPECT_EQ(eng::JsonExcerpt(nlohmann::json("line\nbreak")), "\"line\\nbreak\"");
    EXPECT_EQ(eng::JsonExcerpt(nlohmann::json(12)), "12");
}

struct ExcerptCase {
    const char* name;
    std::string text;
    std::string excerpt;
};

void PrintTo(const ExcerptCase& c, std::ostream* out) {
    *out << c.name;
}

class ExcerptTest : public ::testing::TestWithParam<ExcerptCase> {};

TEST_P(ExcerptTest, ShowsOutsideTextPrintablyAndShort) {
    // The limit of 12 counts characters of the source, not bytes or escaped output. "ControlBytes"
    // has 8 characters and comes out uncut as 13, and "CutAtACharacterBoundary" keeps eleven
    // letters and a three-byte euro sign.
    EXPECT_EQ(eng::Excerpt(GetParam().text, 12), GetParam().excerpt);
}

// The NUL case gives its length, since a plain C string would end at that byte. The two direction
// controls are valid UTF-8 but are escaped because they are invisible and can reorder the text
// around them, while Arabic letters stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Texts, ExcerptTest,
    ::testing::Values(ExcerptCase{"Plain", "level 4", "level 4"},
                      ExcerptCase{"ControlBytes", "a\x1b[2Jb\n\t", "a\\x1b[2Jb\\n\\t"},
                      ExcerptCase{"DeleteAndNul", std::string("x\x7f\0y", 4), "x\\x7f\\x00y"},
                      ExcerptCase{"NotUtf8", "ok\xff\xc3(", "ok\\xff\\xc3("},
                      ExcerptCase{"TruncatedSequence", "ab\xe2\x82", "ab\\xe2\\x82"},
                      ExcerptCase{"ReorderingCharacters", "a\u202eb", "a\\u{202e}b"},
                      ExcerptCase{"IsolatesToo", "\u2066c", "\\u{2066}c"},
                      ExcerptCase{"LettersOfOtherScripts", "مرحبا", "مرحبا"},
                      ExcerptCase{"Backslashes", "say \"\\\"", "say \"\\\\\""},
                      ExcerptCase{"CutAtACharacterBoundary", "abcdefghijk€€", "abcdefghijk€..."},
                      ExcerptCase{"LongText", std::string(1000, 'z'), "zzzzzzzzzzzz..."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
