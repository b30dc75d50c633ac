// The interface languages: the first-run pick from the system locale.
#include "engine/i18n/interface_languages.h"

#include <gtest/gtest.h>

namespace {

// Checks which interface language code a system locale leads to, and that each listed language can
// be found again by its code.
struct LocaleCase {
    const char* locale;
    const char* code;
};

class LanguageForLocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LanguageForLocaleTest, PicksTheCodeOfTheLocalesLanguage) {
    EXPECT_EQ(eng::LanguageForLocale(GetParam().locale), GetParam().code) << GetParam().locale;
}

// The expected codes are the interface's own and often differ from the locale's: "de" gives "gm",
// "ja" gives "jp", "it" gives "ita". Region, encoding and modifier are ignored, either separator
// works, and so do capitals. An empty result means that no interface language fits.
INSTANTIATE_TEST_SUITE_P(Locales, LanguageForLocaleTest,
                         ::testing::Values(LocaleCase{"es_ES.UTF-8", "es"},
                                           LocaleCase{"de_AT", "gm"},
                                           LocaleCase{"ja_JP.UTF-8", "jp"},
                                           LocaleCase{"ko-KR", "kr"}, LocaleCase{"IT", "ita"},
                                           LocaleCase{"fr", "fr"}, LocaleCase{"ar_EG@latin", "ar"},
                                           LocaleCase{"hi_IN", ""}, LocaleCase{"zh_CN.UTF-8", ""},
                                           LocaleCase{"C", ""}, LocaleCase{"", ""}));

TEST(InterfaceLanguagesTest, EveryCodeIsFoundWithItsName) {
    for (const auto& language : eng::InterfaceLanguages()) {
        const auto* found = eng::FindInterfaceLanguage(language.code);
        ASSERT_NE(found, nullptr) << language.code;
        EXPECT_EQ(found->displayName, language.displayName);
    }
    EXPECT_EQ(eng::FindInterfaceLanguage("gm")->displayName, "German");
    // An unknown code gives null, in line with the Chinese locale above, which finds no language.
    EXPECT_EQ(eng::FindInterfaceLanguage("cn"), nullptr);
}

}  // namespace
