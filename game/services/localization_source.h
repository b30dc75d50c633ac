// The game's localisation table handed to the world: texts by key for the current language,
// for the interface texts (through eng::ITextSource) and for screens that build captions.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/i18n/localization.h"
#include "engine/text/text_source.h"

namespace eng {
class World;
}

namespace pondra {

class LocalizationSource final : public eng::ITextSource {
  public:
    explicit LocalizationSource(std::filesystem::path folder);

    /// Gives the world a table over `folder` (content/i18n); it lives as long as the world.
    static LocalizationSource& Install(eng::World& world, std::filesystem::path folder);
    /// The world's table, or null.
    static LocalizationSource* Of(const eng::World& world);

    eng::Localization& table() { return table_; }
    bool SetLanguage(std::string_view code);

    std::string Lookup(std::string_view key) const override;
    bool Has(std::string_view key) const { return table_.Has(key); }
    std::string LanguageCode() const override { return table_.CurrentLanguage(); }
    uint64_t revision() const override { return revision_; }

  private:
    eng::Localization table_;
    uint64_t revision_ = 1;
};

/// The text of `key` in the world's current language; the key itself without a table.
std::string TextOf(const eng::World& world, std::string_view key);

}  // namespace pondra
