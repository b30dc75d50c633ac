// The language picker.
#include "game/ui/settings/language_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/i18n/interface_languages.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/services/analytics.h"
#include "game/services/localization_source.h"
#include "game/ui/settings/pause_panel.h"
#include "game/ui/settings/setting_panel.h"

namespace pondra {

void LanguagePanel::Reflect(eng::TypeBuilder<LanguagePanel>& t) {
    Panel::Reflect(t);
    t.Field("texts", &LanguagePanel::texts)
        .Field("holder", &LanguagePanel::holder)
        .Field("flagSprites", &LanguagePanel::flagSprites)
        .Field("first", &LanguagePanel::first)
        .Field("defC", &LanguagePanel::defC)
        .Field("pickC", &LanguagePanel::pickC)
        .Method("SetUp", &LanguagePanel::SetUp)
        .Method("Select", &LanguagePanel::Select)
        .Method("Close", &LanguagePanel::Close);
}

void LanguagePanel::PostInit() {
    Instance = this;
    // The first-run choice from the device language is made at start-up, before the first
    // text is drawn (see ChooseFirstRunLanguage); here the picker only learns the table.
    codes.clear();
    displayNames.clear();
    dict.clear();
    for (const eng::InterfaceLanguage& language : eng::InterfaceLanguages()) {
        codes.emplace_back(language.code);
        displayNames.emplace_back(language.displayName);
    }
    if (texts.size() != codes.size())
        eng::LogError("LanguagePanel: ", texts.size(), " language buttons for ", codes.size(),
                      " languages");
    for (size_t i = 0; i < codes.size() && i < texts.size(); ++i) {
        dict[codes[i]] = texts[i];
        if (texts[i]) texts[i]->SetText(displayNames[i]);
    }
    MarkSelected(PrefInfo::Store().GetString("Language", "en"));
}

void LanguagePanel::MarkSelected(const std::string& code) {
    for (const auto& [key, label] : dict)
        if (label) label->color = key == code ? pickC : defC;
    // The button behind the chosen label wears the selected look.
    for (const auto& [key, label] : dict)
        if (label && label->transform().parent())
            if (eng::Transform* mark = label->transform().parent()->Find("Selected"))
                mark->gameObject().SetActive(key == code);
}

void LanguagePanel::SetUp(bool isFirst) {
    first = isFirst;
    MarkSelected(PrefInfo::Store().GetString("Language", "en"));
    Show();
    Analytics::Log("Panel_LanguageOpen");
}

void LanguagePanel::Select(const std::string& key) {
    if (!eng::FindInterfaceLanguage(key)) {
        eng::LogWarning("no interface language \"", key, "\"");
        return;
    }
    eng::KeyValueStore& store = PrefInfo::Store();
    const std::string previous = store.GetString("Language", "en");
    // Stored first: the screens the switch tells read the new code for their flags.
    store.SetString("Language", key);
    LocalizationSource* table = LocalizationSource::Of(world());
    const bool switches = table && table->LanguageCode() != key;
    if (table && !table->SetLanguage(key)) {
        // A language whose texts cannot be read is not kept: the next start would show it.
        store.SetString("Language", previous);
        eng::LogWarning("the texts of \"", key, "\" cannot be read; the language stays");
        return;
    }
    // Already the shown language (a --lang start): the table had nothing to tell, yet the
    // flags follow the stored choice.
    if (!switches) {
        if (PausePanel* pause = PausePanel::Instance.get()) pause->OnLanguageChanged();
        if (SettingPanel* settings = SettingPanel::Instance.get()) settings->OnLanguageChanged();
    }
    MarkSelected(key);
    Analytics::Log("Panel_LanguageSwitch_" + key);
    sounds::Play(SFX::clickSFX, 1.0f);
}

void LanguagePanel::Close() {
    Panel::Close();
    sounds::Play(SFX::clickSFX, 1.0f);
}

}  // namespace pondra
