// The languages the game's interface is offered in.
#include "engine/i18n/interface_languages.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace eng {
namespace {

// Spanish is spelt "Espano" on the picker, without the tilde, on purpose.
constexpr std::array<InterfaceLanguage, 12> kLanguages = {{
    {"en", "English", "en"},
    {"fr", "French", "fr"},
    {"vi", "Vietnamese", "vi"},
    {"es", "Espano", "es"},
    {"gm", "German", "de"},
    {"in", "Hindi", ""},
    {"ita", "Italian", "it"},
    {"jp", "Japanese", "ja"},
    {"kr", "Korean", "ko"},
    {"ru", "Russian", "ru"},
    {"tr", "Turkish", "tr"},
    {"ar", "Arabic", "ar"},
}};

}  // namespace

std::span<const InterfaceLanguage> InterfaceLanguages() {
    return kLanguages;
}

const InterfaceLanguage* FindInterfaceLanguage(std::string_view code) {
    const auto it =
        std::find_if(kLanguages.begin(), kLanguages.end(),
                     [&](const InterfaceLanguage& language) { return language.code == code; });
    return it == kLanguages.end() ? nullptr : &*it;
}

std::string_view LanguageForLocale(std::string_view locale) {
    // The language is what comes before the region ("es_ES", "pt-BR") or the encoding.
    const size_t end = locale.find_first_of("_-.@");
    std::string language(locale.substr(0, end));
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (language.empty()) return {};
    for (const InterfaceLanguage& candidate : kLanguages)
        if (candidate.systemLanguage == language) return candidate.code;
    return {};
}

}  // namespace eng
