// First-run language choice.
#include "game/ui/settings/first_run_language.h"

#include <cstdlib>

#include "engine/i18n/interface_languages.h"
#include "engine/store/key_value_store.h"

namespace pondra {

// Picks the starting language from the locale variables and remembers that it did. The variables
// are read through a function, so the choice can also run on values other than the process's own.
// The getenv result is copied, as later environment calls may overwrite it.
EnvironmentReader ProcessEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (!value) return std::nullopt;
        return std::string(value);
    };
}

std::string DeviceLanguageCode(const EnvironmentReader& environment) {
    if (!environment) return {};
    // LC_ALL overrides everything, LC_MESSAGES names the language of messages, LANG is the
    // fallback; an empty variable counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::optional<std::string> locale = environment(name);
        if (!locale || locale->empty()) continue;
        // The first variable with a value decides alone: if it maps to no language, the later ones
        // are not tried.
        return std::string(eng::LanguageForLocale(*locale));
    }
    return {};
}

std::string ChooseFirstRunLanguage(eng::KeyValueStore& store,
                                   const EnvironmentReader& environment) {
    if (store.GetInt("FirstLang", 0) == 0) {
        const std::string code = DeviceLanguageCode(environment);
        if (!code.empty()) store.SetString("Language", code);
        // Set even when no language was found, so a later change of locale does not alter the
        // choice.
        store.SetInt("FirstLang", 1);
    }
    return store.GetString("Language", "en");
}

}  // namespace pondra
