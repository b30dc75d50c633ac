// The localisation table: lookups, missing keys, switching language, and text files that
// cannot be used.
#include "engine/i18n/localization.h"

#include <gtest/gtest.h>

#include "tests/engine/store/temp_folder.h"

namespace {

using storetest::TempFolder;

// Drives a localisation table over a temporary folder holding a full English file and a Vietnamese
// one that lacks a key. Switching language is the step that reads a file, replaces the texts and
// tells the listeners; lookups then answer from the current language alone. A failed switch must
// leave the previous language in place, so those tests first select English. Problems are checked
// in two places, the list of last errors and the caught log.
class LocalizationTest : public ::testing::Test {
  protected:
    LocalizationTest() {
        TempFolder::Write(texts / "en.json",
                          R"({"/Common/LevelText": "Level", "/Result/YouWinText": "You win!"})");
        TempFolder::Write(texts / "vi.json", R"({"/Common/LevelText": "Màn"})");
    }

    TempFolder folder;
    std::filesystem::path texts = folder / "i18n";
    // Members are built in the order declared, so the path needs the folder before it and the
    // table needs the path. The table exists before the constructor body writes the files, so it
    // must find them later.
    eng::Localization localization{texts};
    storetest::LogCatcher log;
};

TEST_F(LocalizationTest, LooksUpTheTextsOfTheCurrentLanguage) {
    TempFolder::Write(texts / "notes.txt", "not texts");
    TempFolder::Write(texts / "bad name!.json", "{}");
    // Neither extra file counts: one has the wrong extension, the other a name that is no language
    // code. The codes come back sorted.
    EXPECT_EQ(localization.AvailableLanguages(), (std::vector<std::string>{"en", "vi"}));
    EXPECT_EQ(localization.CurrentLanguage(), "");

    ASSERT_TRUE(localization.SetLanguage("en"));
    EXPECT_EQ(localization.CurrentLanguage(), "en");
    EXPECT_TRUE(localization.Has("/Common/LevelText"));
    EXPECT_EQ(localization.Get("/Common/LevelText"), "Level");
    EXPECT_EQ(localization.Get("/Result/YouWinText"), "You win!");
    EXPECT_TRUE(localization.LastErrors().empty());
}

TEST_F(LocalizationTest, AMissingKeyComesBackAsItIsAndIsLoggedOncePerLanguage) {
    ASSERT_TRUE(localization.SetLanguage("en"));
    EXPECT_FALSE(localization.Has("/Shop/Title"));
    EXPECT_EQ(localization.Get("/Shop/Title"), "/Shop/Title");
    EXPECT_EQ(localization.Get("/Shop/Title"), "/Shop/Title");
    EXPECT_EQ(log.Count(eng::LogLevel::Warning, "/Shop/Title"), 1);

    ASSERT_TRUE(localization.SetLanguage("vi"));
    EXPECT_EQ(localization.Get("/Shop/Title"), "/Shop/Title");
    // English has this text, but there is no fall back to another language: the key itself is
    // returned.
    EXPECT_EQ(localization.Get("/Result/YouWinText"), "/Result/YouWinText");
    // One warning from each language; the repeated lookup in English added none.
    EXPECT_EQ(log.Count(eng::LogLevel::Warning, "/Shop/Title"), 2);
    // The two keys missing in Vietnamese, one warning each.
    EXPECT_EQ(log.Count(eng::LogLevel::Warning, "\"vi\""), 2);
}

TEST_F(LocalizationTest, SwitchingLanguageNotifiesListenersWithTheNewTexts) {
    std::vector<std::string> seen;
    const auto id =
        localization.AddListener([&] { seen.push_back(localization.Get("/Common/LevelText")); });

    ASSERT_TRUE(localization.SetLanguage("en"));
    ASSERT_TRUE(localization.SetLanguage("vi"));
    // Choosing the current language again succeeds but notifies nobody, so two entries are seen,
    // not three.
    ASSERT_TRUE(localization.SetLanguage("vi"));
    EXPECT_EQ(seen, (std::vector<std::string>{"Level", "Màn"}));

    // Texts already read are kept: the file is not needed again.
    std::filesystem::remove(texts / "en.json");
    ASSERT_TRUE(localization.SetLanguage("en"));
    EXPECT_EQ(seen.back(), "Level");

    localization.RemoveListener(id);
    ASSERT_TRUE(localization.SetLanguage("vi"));
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(LocalizationTest, ListenersMayChangeTheListWhileBeingNotified) {
    std::vector<std::string> calls;
    eng::Localization::ListenerId self = 0;
    eng::Localization::ListenerId later = 0;
    // The captured string lives in the listener itself: removing it while it runs must
    // not free it under its feet.
    self = localization.AddListener([&, name = std::string("self")] {
        calls.push_back(name);
        localization.RemoveListener(self);
    });
    localization.AddListener([&] {
        calls.push_back("remover");
        // This runs before the later listener has had its turn, so that one must be skipped in the
        // same round.
        localization.RemoveListener(later);
        // A listener added during a round waits for the next one. The second round adds another,
        // which is why "added" shows up just once there.
        localization.AddListener([&] { calls.push_back("added"); });
    });
    later = localization.AddListener([&] { calls.push_back("later"); });

    ASSERT_TRUE(localization.SetLanguage("en"));
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "remover"}));
    calls.clear();
    ASSERT_TRUE(localization.SetLanguage("vi"));
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "added"}));
}

TEST_F(LocalizationTest, UnknownCodesAreReportedAndTheLanguageStays) {
    ASSERT_TRUE(localization.SetLanguage("en"));
    // This file exists where "../outside" would lead, so the code must be refused for its form and
    // not because nothing is found.
    TempFolder::Write(folder / "outside.json", R"({"/Common/LevelText": "Outside"})");

    for (const char* code : {"xx", "../outside", "", "en/../vi"}) {
        log.Clear();
        EXPECT_FALSE(localization.SetLanguage(code)) << code;
        EXPECT_EQ(localization.CurrentLanguage(), "en") << code;
        EXPECT_EQ(localization.Get("/Common/LevelText"), "Level") << code;
        // The list holds the latest attempt's errors and does not grow from one code to the next.
        ASSERT_EQ(localization.LastErrors().size(), 1u) << code;
        EXPECT_EQ(log.Count(eng::LogLevel::Error), 1) << code;
    }
    EXPECT_NE(localization.LastErrors()[0].reason.find("not a language code"), std::string::npos);
}

struct BadFileCase {
    const char* name;
    std::string json;
    bool taken;           // the language is still used
    const char* pointer;  // of the reported entry
    const char* reason;   // part of the reported reason
};

// The fixture already derives from the test base class, so the parameter comes in through the
// interface class; TestWithParam would bring that base in twice.
class BadTextFileTest : public LocalizationTest,
                        public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadTextFileTest, IsReportedWithoutLosingTheGoodTexts) {
    const BadFileCase& c = GetParam();
    // Gives a refused file a language to fall back on.
    ASSERT_TRUE(localization.SetLanguage("en"));
    TempFolder::Write(texts / "fr.json", c.json);

    EXPECT_EQ(localization.SetLanguage("fr"), c.taken);
    EXPECT_EQ(localization.CurrentLanguage(), c.taken ? "fr" : "en");
    ASSERT_EQ(localization.LastErrors().size(), 1u);
    const eng::LoadError& error = localization.LastErrors()[0];
    EXPECT_EQ(error.file, (texts / "fr.json").string());
    EXPECT_EQ(error.pointer, c.pointer);
    EXPECT_NE(error.reason.find(c.reason), std::string::npos) << error.reason;
    EXPECT_EQ(log.Count(eng::LogLevel::Error, "fr.json"), 1);
    if (c.taken) {
        EXPECT_EQ(localization.Get("/Good"), "kept");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadTextFileTest,
    ::testing::Values(
        BadFileCase{"SyntaxError", "{\n  \"/Good\": \"kept\",\n}", false, "", "line 3"},
        BadFileCase{"NotAnObject", R"(["/Good", "kept"])", false, "", "must be one object"},
        BadFileCase{"TextNotAString", R"({"/Good": "kept", "/Common/Count": 3})", true,
                    "/~1Common~1Count", "must be a string"},
        BadFileCase{"KeyTwice", R"({"/Other": "first", "/Good": "kept", "/Other": "second"})", true,
                    "/~1Other", "more than once"},
        BadFileCase{"InvalidUtf8", "{\"/Good\": \"\xC3\x28\"}", false, "", "UTF-8"},
        BadFileCase{"NumberTooLarge", R"({"/Good": "kept", "/Count": 1e400})", false, "",
                    "line 1, column 29: number overflow"},
        BadFileCase{"NestedTooDeep", "{\"/Good\": " + std::string(5000, '[') + "}", false, "",
                    "nested deeper than"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
