// The language the game starts in the first time: taken from the desktop's locale
// variables the way POSIX ranks them, mapped onto the twelve interface languages.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace eng {
class KeyValueStore;
}

namespace pondra {

/// Reads one environment variable; nullopt when it is not set.
using EnvironmentReader = std::function<std::optional<std::string>(const char* name)>;

/// The process environment.
EnvironmentReader ProcessEnvironment();

/// The interface language code the desktop asks for: the first of LC_ALL, LC_MESSAGES and
/// LANG that is set and not empty decides; empty when it names none of our languages
/// ("zh_CN", "C", "POSIX") so the caller keeps its default.
std::string DeviceLanguageCode(const EnvironmentReader& environment);

/// Once per install ("FirstLang" still 0): stores the device language under "Language"
/// (nothing when it is none of ours, leaving the default "en"), then "FirstLang" = 1.
/// Returns the stored language code.
std::string ChooseFirstRunLanguage(eng::KeyValueStore& store, const EnvironmentReader& environment);

}  // namespace pondra
