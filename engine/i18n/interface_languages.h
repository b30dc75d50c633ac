// The languages the game's interface is offered in, with their stored codes and the
// names the language picker shows.
#pragma once

#include <span>
#include <string_view>

namespace eng {

struct InterfaceLanguage {
    std::string_view code;         // stored under "Language" and naming content/i18n/<code>.json
    std::string_view displayName;  // shown in the language picker
    /// The ISO 639-1 language of a system locale that picks this language on first run;
    /// empty when none does (Hindi is offered but never picked by itself).
    std::string_view systemLanguage;
};

/// The twelve languages, in the picker's order.
std::span<const InterfaceLanguage> InterfaceLanguages();
/// Null for a code that is not one of them.
const InterfaceLanguage* FindInterfaceLanguage(std::string_view code);
/// The code picked for a system locale such as "es_ES.UTF-8", "pt-BR" or "fr"; empty when
/// no interface language matches (the caller keeps its default).
std::string_view LanguageForLocale(std::string_view locale);

}  // namespace eng
