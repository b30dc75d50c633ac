// The catalogue of a mode's levels, content/levels/<mode>/catalogue.json: one entry a level
// with its number, the mechanic components it uses, its trick in one sentence, and what the
// soundness check must allow (waiting out the clock, random taps) because it is the trick.
//
//   {"mode": "VizirIrav", "levels": [
//     {"level": 3, "mechanics": ["Lv44HoldToWin"], "trick": "Warm the egg: hold it.",
//      "waitWins": false, "tapsWin": false}]}
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/load_context.h"

namespace pondra {

struct CatalogueEntry {
    int level = 0;
    std::vector<std::string> mechanics;
    std::string trick;
    /// Doing nothing wins: waiting is the trick.
    bool waitWins = false;
    /// Random taps and drags may win: the level is meant to fall to them.
    bool tapsWin = false;
};

struct LevelCatalogue {
    std::string mode;
    std::map<int, CatalogueEntry> levels;
    const CatalogueEntry* Find(int level) const;
};

/// Reads a catalogue; every problem is an error naming the file and the JSON pointer. The
/// mode and the numbers are checked against `folder`'s level templates ("Level <n>.json").
bool ReadLevelCatalogue(const std::filesystem::path& file, const std::string& displayName,
                        LevelCatalogue& out, std::vector<eng::LoadError>& errors);

/// The catalogue of `mode` under `contentRoot`, empty when the mode has none yet.
LevelCatalogue LoadLevelCatalogue(const std::filesystem::path& contentRoot, std::string_view mode,
                                  std::vector<eng::LoadError>& errors);

/// `pondra-cli validate` checks every catalogue instead of reading it as a template.
void RegisterLevelCatalogueCheck();

}  // namespace pondra
