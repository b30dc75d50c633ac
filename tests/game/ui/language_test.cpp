// The interface language: the first-run choice from the desktop's locale, the picker's
// twelve languages, and a switch that changes every text on screen at once.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/i18n/interface_languages.h"
#include "engine/i18n/localization.h"
#include "engine/store/memory_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/home/home.h"
#include "game/ui/settings/first_run_language.h"
#include "game/ui/settings/language_panel.h"
#include "game/ui/settings/pause_panel.h"
#include "game/ui/settings/setting_panel.h"
#include "tests/game/core/game_test_world.h"

namespace {

using Environment = std::map<std::string, std::string>;

// The map is copied into the returned function, so a reader built from a temporary stays valid. An
// absent variable gives nullopt while an empty one gives an empty string, which leaves it to the
// code under test to treat both as unset.
pondra::EnvironmentReader Reader(const Environment& variables) {
    return [variables](const char* name) -> std::optional<std::string> {
        auto it = variables.find(name);
        if (it == variables.end()) return std::nullopt;
        return it->second;
    };
}

TEST(DeviceLanguage, TheLocaleVariablesPickTheLanguageInPosixOrder) {
    struct Case {
        Environment environment;
        std::string expected;
    };
    // Only the part before the region, encoding or modifier decides, in upper or lower case:
    // "AR_EG.utf8" gives "ar". The results are the game's own codes, which differ from the
    // locale's for some languages, as in de to gm and ja to jp. An empty result means no choice.
    // LC_ALL goes before LC_MESSAGES, and that before LANG; the first one that is not empty
    // settles it, even when it names no language on offer.
    const Case cases[] = {
        {{{"LANG", "es_ES.UTF-8"}}, "es"},
        {{{"LANG", "es_MX"}}, "es"},  // a region variant is the same language
        {{{"LANG", "de_AT.UTF-8"}}, "gm"},
        {{{"LANG", "ja_JP.UTF-8"}}, "jp"},
        {{{"LANG", "ko_KR"}}, "kr"},
        {{{"LANG", "it_IT@euro"}}, "ita"},
        {{{"LANG", "vi-VN"}}, "vi"},
        {{{"LANG", "AR_EG.utf8"}}, "ar"},
        {{{"LANG", "tr"}}, "tr"},
        {{{"LANG", "zh_CN.UTF-8"}}, ""},  // not one of ours: the caller keeps English
        {{{"LANG", "pt_BR"}}, ""},
        {{{"LANG", "hi_IN"}}, ""},  // Hindi is offered but never picked by itself
        {{{"LANG", "C.UTF-8"}}, ""},
        {{}, ""},
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "ru_RU"}, {"LANG", "en_US"}}, "fr"},
        {{{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "ru"},
        {{{"LC_ALL", ""}, {"LANG", "fr_FR"}}, "fr"},  // empty counts as unset
        {{{"LC_ALL", "C"}, {"LANG", "fr_FR"}}, ""},   // the C locale overrides LANG
    };
    for (const Case& c : cases) {
        // Lists the variables of the case in the failure message; a case with no variables leaves
        // it blank.
        std::string shown;
        for (const auto& [name, value] : c.environment) shown += name + "=" + value + " ";
        SCOPED_TRACE(shown);
        EXPECT_EQ(pondra::DeviceLanguageCode(Reader(c.environment)), c.expected);
    }
}

// Making the choice writes two values: the language and the FirstLang flag. The second call has a
// French desktop but must return the stored "es".
TEST(DeviceLanguage, TheFirstRunChoiceIsMadeOnce) {
    eng::MemoryStore store;
    EXPECT_EQ(pondra::ChooseFirstRunLanguage(store, Reader({{"LANG", "es_ES.UTF-8"}})), "es");
    EXPECT_EQ(store.GetString("Language", ""), "es");
    EXPECT_EQ(store.GetInt("FirstLang", 0), 1);
    // A later start with another desktop language keeps the stored choice.
    EXPECT_EQ(pondra::ChooseFirstRunLanguage(store, Reader({{"LANG", "fr_FR"}})), "es");
}

TEST(DeviceLanguage, AnUnknownDesktopLanguageStaysEnglish) {
    eng::MemoryStore store;
    EXPECT_EQ(pondra::ChooseFirstRunLanguage(store, Reader({{"LANG", "zh_CN.UTF-8"}})), "en");
    // English is returned but not stored, while FirstLang is still set. The missing key therefore
    // does not mean that the choice is yet to be made.
    EXPECT_FALSE(store.HasKey("Language"));
    EXPECT_EQ(store.GetInt("FirstLang", 0), 1);
}

// Brings up the main scene with Spanish, Arabic and Japanese text files added. The files have to
// be copied before the scene starts, and the base SetUp has to run before content is used.
class LanguageSwitchTest : public gametest::GameWorld {
  protected:
    void SetUp() override {
        GameWorld::SetUp();
        for (const char* code : {"es", "ar", "jp"})
            content.CopyFromCheckout(std::string("i18n/") + code + ".json");
        content.Level(pondra::GameMode::VizirIrav, 1);
        StartMainScene();
    }
    pondra::LanguagePanel& picker() { return *pondra::LanguagePanel::Instance; }
    // Goes through the real button, which is found by a path ending in the language code. The
    // assertion leaves only this helper, so after a failure the test that called it still runs on.
    void PressLanguage(const std::string& code) {
        eng::Transform* button = picker().transform().Find("Box/Holder/" + code);
        ASSERT_NE(button, nullptr) << code;
        button->gameObject().GetComponent<eng::Button>()->Press();
    }
    /// Every text on screen drawn from a key whose shown text is not that key's text now.
    std::vector<std::string> TextsNotIn(const std::string& code) {
        // The expected texts come from a separate table read from the same files, so a game that
        // failed to switch cannot agree with itself.
        eng::Localization table(content.root() / "i18n");
        table.SetLanguage(code);
        std::vector<std::string> wrong;
        // A std::function, because the lambda has to call itself for the children.
        std::function<void(eng::Transform&)> walk = [&](eng::Transform& t) {
            // An inactive object ends the walk for everything below it, so a screen must be open
            // for its texts to be checked.
            if (!t.gameObject().activeInHierarchy()) return;
            // Texts without a key are passed over, as there is nothing to look up for them.
            // Captions built in code need a check of their own.
            if (auto* text = t.gameObject().GetComponent<eng::Text>(); text && !text->key.empty())
                if (text->displayedText() != table.Get(text->key))
                    wrong.push_back(t.gameObject().name() + " " + text->key);
            for (eng::Transform* child : t.children()) walk(*child);
        };
        // Starts from the parent of the home screen so that the screens beside it are covered as
        // well.
        walk(*pondra::Home::Instance->transform().parent());
        return wrong;
    }
};

TEST_F(LanguageSwitchTest, ThePickerOffersTheTwelveLanguagesByName) {
    auto& panel = picker();
    // An assertion rather than an expectation, because the loop below indexes the panel's lists.
    // Codes and texts run in parallel: entry i of both must match entry i of the engine's language
    // list.
    ASSERT_EQ(panel.texts.size(), 12u);
    const auto languages = eng::InterfaceLanguages();
    for (size_t i = 0; i < languages.size(); ++i) {
        EXPECT_EQ(panel.codes[i], languages[i].code);
        EXPECT_EQ(panel.texts[i]->displayedText(), languages[i].displayName);
    }
    EXPECT_EQ(panel.dict.at("es")->displayedText(), "Espano");
}

TEST_F(LanguageSwitchTest, ChoosingALanguageSwitchesEveryTextOnScreenAtOnce) {
    // Settings and picker are opened first because the walk skips whatever is inactive. No frame
    // runs after the press, so the whole switch has to happen inside it.
    pondra::SettingPanel::Instance->SetUp();
    picker().SetUp(false);
    EXPECT_TRUE(Logged("Panel_LanguageOpen"));
    PressLanguage("es");

    EXPECT_EQ(store.GetString("Language", ""), "es");
    EXPECT_TRUE(Logged("Panel_LanguageSwitch_es"));
    EXPECT_EQ(TextsNotIn("es"), std::vector<std::string>{});
    auto& settings = *pondra::SettingPanel::Instance;
    EXPECT_EQ(settings.version->displayedText(), "Versión 1.0.0");
    EXPECT_EQ(settings.langText->displayedText(), "ES");
    EXPECT_EQ(settings.flagImg->sprite, settings.FlagOf("es"));
    // The pause screen is not opened in this test, yet its flag must already show the new
    // language. Each panel is compared with its own FlagOf.
    EXPECT_EQ(pondra::PausePanel::Instance->flagImg->sprite,
              pondra::PausePanel::Instance->FlagOf("es"));
    // The highlight has to move: the new language takes the picked colour and English goes back to
    // the default one.
    EXPECT_EQ(picker().dict.at("es")->color, picker().pickC);
    EXPECT_EQ(picker().dict.at("en")->color, picker().defC);
    // The home screen's caption is built in code, not from a key: it follows too.
    EXPECT_EQ(pondra::Home::Instance->levelText->displayedText(), "Nivel 1");
}

TEST_F(LanguageSwitchTest, ArabicTextsRunRightToLeft) {
    pondra::SettingPanel::Instance->SetUp();
    picker().SetUp(false);
    PressLanguage("ar");
    EXPECT_EQ(TextsNotIn("ar"), std::vector<std::string>{});
    eng::Text& version = *pondra::SettingPanel::Instance->version;
    EXPECT_EQ(version.currentLanguage(), "ar");
    // The alignment is set after the switch and still reads as left; in Arabic the effective one
    // must be its mirror image.
    version.alignment = eng::TextAnchor::MiddleLeft;
    EXPECT_EQ(version.effectiveAlignment(), eng::TextAnchor::MiddleRight);
}

TEST_F(LanguageSwitchTest, AnUnknownOrUnreadableLanguageChangesNothing) {
    picker().Select("zh");
    // The default here is "en", so the check accepts both a key that was never written and one
    // that holds English.
    EXPECT_EQ(store.GetString("Language", "en"), "en");
    // "tr" is one of ours but this content folder has no text file for it.
    picker().Select("tr");
    EXPECT_EQ(store.GetString("Language", "en"), "en");
    // A failed switch must leave the screen alone as well as the stored choice: the texts shown
    // still match the English table.
    EXPECT_EQ(TextsNotIn("en"), std::vector<std::string>{});
}

TEST_F(LanguageSwitchTest, TheBackKeyClosesThePicker) {
    picker().SetUp(false);
    Seconds(1.1f);
    Key("Escape");
    Frames(2);
    EXPECT_FALSE(picker().gameObject().activeSelf());
}

}  // namespace
