// The shipped interface texts: every language file loads cleanly, carries every key the
// English file has, and carries the fixed keys the screens and level mechanics look up.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json_text.h"
#include "engine/i18n/interface_languages.h"
#include "engine/i18n/localization.h"

namespace {

// Checks the shipped interface text folder against the English file and a fixed list of keys, one
// run per interface language. The fixture loads the language under test into a Localization before
// each test, and the parameterised tests ask that object for keys and texts. The English file
// plays two parts: EnglishKeys parses it directly for its list of keys, and the placeholder test
// loads it through a second Localization for its texts. A last plain test compares the language
// table with the files found in the folder.
const std::filesystem::path kTextFolder =
    std::filesystem::path(PONDRA_SOURCE_DIR) / "content" / "i18n";

// Keys the code asks for by name. A missing one shows the raw key path on screen, so each
// must be present in every language; the per-level families ("/Hint/Level" + n ...) are
// checked through the English file instead.
constexpr std::string_view kFixedKeys[] = {
    "Common/CompleteLevel",
    "Common/ToUnlock",
    "/Common/AvailableNextUpdateText",
    "/Common/ComingSoonText",
    "/Common/CongratulationText",
    "/Common/LevelText",
    "/Common/MessageText",
    "/Common/NoAds",
    "/Common/NoHeart",
    "/Common/Page",
    "/Common/RandomLevel",
    "/Common/Skip",
    "/Common/UnlockEmojiMode",
    "/Common/UnlockIQMode",
    "/Common/UnlockQuestionMode",
    "/Common/WatchAds",
    "/Common/YouReceived",
    "/Daily/Day",
    "/FeedbackPanel/FeedbackSuccess",
    "/FinishMode/KeepPlayingText",
    "/Hint/DragToFitImg",
    "/Hint/DragToMove2",
    "/Hint/Draw",
    "/Hint/FindPicture",
    "/Hint/Flag",
    "/Hint/Level21_drag_obj_to_position",
    "/Hint/LevelBouncyDog",
    "/Hint/LevelSushi",
    "/Hint/LevelSwipeToRotate",
    "/Hint/Magnifying",
    "/Hint/OutOfHintsTitle",
    "/Hint/ParkCar",
    "/Hint/RotateToEraser",
    "/Hint/SwipeToMove",
    "/Hint/TapToFillColor",
    "/Hint/WatchForThisHint",
    "/Hint/level29",
    "/Home/NewLevelAreComingSoon",
    "/Home/NewLevelEveryWeek",
    "/IQPack/UnlockAt",
    "/Heart/NoHeartText",
    "/LevelText/Level24",
    "/Message/ReceiveHeartText",
    "/Message/RemoveAdsSuccess",
    "/Message/RestoreSuccess",
    "/Message/ThankPurchase",
    "/Rate/ThankForReviewText",
    "/Result/CompleteAllPack",
    "/Result/NewLevelsAreUnlockedText",
    "/Result/NewPack",
    "/Result/YouWinText",
    "/Settings/VersionText",
    "/Shop/InUse",
    "/Shop/NotEnoughMoney",
    "/Shop/Use",
    "/FeedbackPanel/Placeholder",
    "/FeedbackPanel/SendText",
    "/FeedbackPanel/Title",
    "/Language/Title",
    "/NoInternet/MessageText",
    "/NoInternet/Title",
    "/Pause/LevelsText",
    "/Pause/ResumeText",
    "/Pause/RetryText",
    "/Pause/ShopText",
    "/Pause/Title",
    "/Quit/MessageText",
    "/Quit/QuitText",
    "/Quit/StayText",
    "/Quit/Title",
    "/Rate/SubmitText",
    "/Settings/FanPageText",
    "/Settings/FeedbackText",
    "/Settings/GraphicsHighText",
    "/Settings/GraphicsLowText",
    "/Settings/LanguageText",
    "/Settings/MusicText",
    "/Settings/RateText",
    "/Settings/RestoreText",
    "/Settings/SoundText",
    "/Settings/Title",
    "/Settings/VibrationText",
    "/Common/OkText",
    "/Common/HomeText",
    "/Rate/Title",
    "/Rate/MessageText",
    "/Rate/LaterText",
    "Common/Mode0",
    "Common/Mode1",
    "Common/Mode2",
    "Common/Mode3",
    "Common/Mode4",
    "/Result/WinText1",
    "/Result/WinText2",
    "/Result/WinText3",
    "/Result/WinText4",
    "/Result/WinText5",
    "/Result/WinText6",
};

// Reads the JSON itself instead of asking Localization, because the tests need the list of keys
// and not single lookups. The loop takes the top-level members and does not descend, so a key is
// the full path as written in the file. A file that cannot be read or parsed, or whose root is not
// an object, gives an empty list, and the collected errors are dropped, so a caller has to notice
// the empty result.
std::vector<std::string> EnglishKeys() {
    std::vector<eng::LoadError> errors;
    std::string text;
    std::vector<std::string> keys;
    if (!eng::ReadTextFile(kTextFolder / "en.json", "en.json", text, errors)) return keys;
    const auto json = eng::ParseJsonText(text, "en.json", errors);
    if (!json || !json->is_object()) return keys;
    for (const auto& item : json->items()) keys.push_back(item.key());
    return keys;
}

class LanguageFileTest : public ::testing::TestWithParam<eng::InterfaceLanguage> {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the key checks do not
        // run on a language that was not loaded. The load errors below are non-fatal: all of them
        // are listed and the test body still runs.
        ASSERT_TRUE(localization.SetLanguage(GetParam().code)) << GetParam().code;
        for (const auto& error : localization.LastErrors()) ADD_FAILURE() << error.ToString();
    }

    // Shared for the whole language: each key is looked up many times.
    eng::Localization localization{kTextFolder};
};

TEST_P(LanguageFileTest, HasEveryEnglishKeyWithText) {
    const std::vector<std::string> keys = EnglishKeys();
    // Guards against a hollow pass: with an empty list from EnglishKeys the loop below would check
    // nothing and succeed.
    ASSERT_GT(keys.size(), std::size(kFixedKeys));
    for (const std::string& key : keys) {
        EXPECT_TRUE(localization.Has(key)) << GetParam().code << " lacks " << key;
        // Asks again so that a missing key is reported once, as missing, and not a second time for
        // its text.
        if (localization.Has(key)) {
            EXPECT_FALSE(localization.Get(key).empty()) << GetParam().code << " " << key;
        }
    }
}

TEST_P(LanguageFileTest, HasEveryFixedKeyWithText) {
    for (std::string_view key : kFixedKeys) {
        // Fatal here, unlike the English-key test: the first missing fixed key ends the test for
        // this language.
        ASSERT_TRUE(localization.Has(key)) << GetParam().code << " lacks " << key;
        EXPECT_FALSE(localization.Get(key).empty()) << GetParam().code << " " << key;
    }
}

// A translation that drops a "{0}" would show the text without its number or name.
TEST_P(LanguageFileTest, KeepsThePlaceholdersOfTheEnglishText) {
    // A separate object, so that the fixture's own stays on the language under test while both
    // texts are compared.
    eng::Localization english{kTextFolder};
    ASSERT_TRUE(english.SetLanguage("en"));
    for (const std::string& key : EnglishKeys()) {
        const std::string source = english.Get(key);
        const std::string translated = localization.Get(key);
        // Walks the brace pairs of the English text. For "Level {0} of {1}", open is 6 and close
        // is 8, so substr(6, 3) gives "{0}"; the next search starts at 7 and finds "{1}" at 13.
        for (size_t open = source.find('{'); open != std::string::npos;
             open = source.find('{', open + 1)) {
            const size_t close = source.find('}', open);
            // An opening brace with no closing one after it is plain text, and no later pair can
            // follow it, so the walk ends.
            if (close == std::string::npos) break;
            const std::string placeholder = source.substr(open, close - open + 1);
            // Looks for the placeholder anywhere in the translation, since word order differs
            // between languages.
            EXPECT_NE(translated.find(placeholder), std::string::npos)
                << GetParam().code << " " << key << " lost " << placeholder;
        }
    }
}

// The language code becomes the last part of the test name. GoogleTest accepts letters, digits and
// underscores there and needs the names to be unique, so a code with a hyphen would have to be
// converted first.
INSTANTIATE_TEST_SUITE_P(AllInterfaceLanguages, LanguageFileTest,
                         ::testing::ValuesIn(eng::InterfaceLanguages()),
                         [](const auto& info) { return std::string(info.param.code); });

TEST(LocalisationFiles, ThereIsOneFileForEachOfTheTwelveLanguages) {
    // The number is fixed on purpose of the test: adding or removing a language means changing it
    // here too.
    ASSERT_EQ(eng::InterfaceLanguages().size(), 12u);
    eng::Localization localization{kTextFolder};
    const std::vector<std::string> available = localization.AvailableLanguages();
    for (const auto& language : eng::InterfaceLanguages()) {
        // Checked from the table to the folder, so a file for a language outside the table does
        // not fail the test.
        EXPECT_NE(std::find(available.begin(), available.end(), language.code), available.end())
            << language.code;
    }
}

}  // namespace
