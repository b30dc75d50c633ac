// Where shown texts come from when they name a localisation key, and which language they are
// written in. The game hands its localisation table to the world through this interface
// (World::ProvideService<ITextSource>); texts re-read themselves when `revision` changes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class ITextSource {
  public:
    virtual ~ITextSource() = default;
    /// The text of `key` in the current language (the key itself, or empty, when missing).
    virtual std::string Lookup(std::string_view key) const = 0;
    /// The current language code ("en", "ar", "jp" ...).
    virtual std::string LanguageCode() const = 0;
    /// Changes whenever the language or the texts change.
    virtual uint64_t revision() const = 0;
};

}  // namespace eng
