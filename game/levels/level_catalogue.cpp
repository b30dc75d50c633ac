// Reading and checking level catalogues.
#include "game/levels/level_catalogue.h"

#include <set>

#include "engine/core/registry.h"
#include "engine/data/content_validation.h"
#include "engine/data/json_text.h"
#include "game/core/game_mode.h"
#include "game/core/level_manager.h"

namespace pondra {

namespace {

constexpr const char* kFileName = "catalogue.json";

// Reads one parsed catalogue and reports as many problems as it can in one pass. It keeps a
// reference to the caller's error list, so it must not outlive that list.
class CatalogueReader {
  public:
    CatalogueReader(std::string file, std::vector<eng::LoadError>& errors)
        : file_(std::move(file)), errors_(errors) {}

    bool Read(const eng::Json& json, const std::filesystem::path& folder, LevelCatalogue& out) {
        // The list may already hold errors from other files, so success means that none were
        // added: 3 before and 3 after is a pass.
        const size_t before = errors_.size();
        if (!json.is_object()) {
            Error("", "a catalogue is {\"mode\": ..., \"levels\": [...]}, found " +
                          eng::codec::TypeOf(json));
            return false;
        }
        for (auto it = json.begin(); it != json.end(); ++it)
            if (it.key() != "mode" && it.key() != "levels")
                Error("/" + it.key(), "unknown key \"" + it.key() +
                                          "\" (a catalogue has "
                                          "\"mode\" and \"levels\")");
        // Entries are checked even when the mode is unusable, and their level range needs some
        // mode. With "mode" absent or not a string, VizirIrav's total is the limit.
        GameMode mode = GameMode::VizirIrav;
        const std::string folderName = folder.filename().string();
        auto modeIt = json.find("mode");
        // The order of the tests matters: the value is read as a string only once it is known to
        // be one.
        if (modeIt == json.end() || !modeIt->is_string() ||
            !ModeFromName(modeIt->get<std::string>(), mode)) {
            Error("/mode",
                  "expected the mode's name (one of VizirIrav, emoji, question, "
                  "iqPack, Special)");
        } else if (modeIt->get<std::string>() != folderName) {
            Error("/mode", "the catalogue of levels/" + folderName + " names mode \"" +
                               modeIt->get<std::string>() + "\"");
        } else {
            out.mode = folderName;
        }
        auto levels = json.find("levels");
        if (levels == json.end() || !levels->is_array()) {
            Error("/levels", "expected a list of level entries");
            return false;
        }
        for (size_t i = 0; i < levels->size(); ++i) ReadEntry((*levels)[i], i, mode, folder, out);
        // Has to follow the loop, since it compares the folder with the entries accepted so far. A
        // rejected entry therefore gives two errors: if level 5 has an empty trick, that is
        // reported, and then Level 5.json is reported as having no entry.
        CheckEveryTemplateHasAnEntry(folder, out);
        return errors_.size() == before;
    }

  private:
    // `pointer` is the slash-separated path to the value inside the JSON, such as /levels/2/trick
    // for the third entry.
    void Error(const std::string& pointer, std::string reason) {
        errors_.push_back({file_, pointer, std::move(reason)});
    }

    // Fills a local entry and stores it only at the end, so a rejected one leaves nothing in
    // `out`. A bad level, trick or flag, or mechanics that are not a list, clears `ok` and rejects
    // the entry. An unknown key or a single bad mechanic is reported too, but the entry is still
    // stored.
    void ReadEntry(const eng::Json& entry, size_t index, GameMode mode,
                   const std::filesystem::path& folder, LevelCatalogue& out) {
        const std::string at = "/levels/" + std::to_string(index);
        if (!entry.is_object()) {
            Error(at,
                  "expected a level entry {\"level\": n, ...}, found " + eng::codec::TypeOf(entry));
            return;
        }
        CatalogueEntry e;
        bool ok = true;
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            const std::string& key = it.key();
            const std::string here = at + "/" + key;
            if (key == "level") {
                const int total = LevelManager::DefaultTotalLevel(mode);
                // Compared as 64-bit before it is narrowed to int. Otherwise 4294967297 could
                // shrink to 1 and pass as a valid level.
                if (!it->is_number_integer() || it->get<int64_t>() < 1 ||
                    it->get<int64_t>() > total) {
                    Error(here, "expected a level number from 1 to " + std::to_string(total));
                    ok = false;
                } else {
                    e.level = it->get<int>();
                }
            } else if (key == "mechanics") {
                if (!it->is_array()) {
                    Error(here, "expected a list of component type names");
                    ok = false;
                    continue;
                }
                for (size_t m = 0; m < it->size(); ++m) {
                    const eng::Json& name = (*it)[m];
                    // A bad name is left out and the rest are kept: of three names with one
                    // unknown, two are stored and one error is added.
                    if (!name.is_string() || !eng::Registry::Global().Find(name.get<std::string>()))
                        Error(here + "/" + std::to_string(m),
                              name.is_string()
                                  ? "unknown component type \"" + name.get<std::string>() + "\""
                                  : "expected a component type name");
                    else
                        e.mechanics.push_back(name.get<std::string>());
                }
            } else if (key == "trick") {
                if (!it->is_string() || it->get<std::string>().empty()) {
                    Error(here, "expected the level's trick in one sentence");
                    ok = false;
                } else {
                    e.trick = it->get<std::string>();
                }
            } else if (key == "waitWins" || key == "tapsWin") {
                if (!it->is_boolean()) {
                    Error(here, "expected true or false");
                    ok = false;
                } else {
                    (key == "waitWins" ? e.waitWins : e.tapsWin) = it->get<bool>();
                }
            } else {
                Error(here, "unknown key \"" + key +
                                "\" (an entry has level, mechanics, trick, waitWins, tapsWin)");
            }
        }
        // Asks only whether the keys are present; wrong values were reported in the loop. The two
        // win flags are optional.
        if (!entry.contains("level") || !entry.contains("mechanics") || !entry.contains("trick")) {
            Error(at, "an entry needs \"level\", \"mechanics\" and \"trick\"");
            return;
        }
        if (!ok) return;
        // The first entry for a level stays and later ones are reported.
        if (out.levels.contains(e.level)) {
            Error(at + "/level", "level " + std::to_string(e.level) + " has an entry already");
            return;
        }
        // Reported without returning, so the entry is stored even with no template, and a second
        // entry for the same number is still caught as a duplicate.
        if (!std::filesystem::exists(folder / ("Level " + std::to_string(e.level) + ".json")))
            Error(at + "/level",
                  "there is no Level " + std::to_string(e.level) + ".json beside the catalogue");
        out.levels[e.level] = std::move(e);
    }

    void CheckEveryTemplateHasAnEntry(const std::filesystem::path& folder,
                                      const LevelCatalogue& out) {
        // With an error code, a folder that cannot be opened gives an empty walk instead of an
        // exception, and no error is added here.
        std::error_code ec;
        // Directory order is unspecified. The set sorts the numbers, so level 2 is reported before
        // level 10, and each number once.
        std::set<int> missing;
        for (const auto& file : std::filesystem::directory_iterator(folder, ec)) {
            const std::string stem = file.path().stem().string();
            // The catalogue itself ends in .json too; the "Level " prefix is what keeps it out.
            if (file.path().extension() != ".json" || !stem.starts_with("Level ")) continue;
            // Skips the six characters of "Level ". Text that does not start with a number gives
            // 0, which the next line ignores.
            const int number = std::atoi(stem.c_str() + 6);
            if (number > 0 && !out.levels.contains(number)) missing.insert(number);
        }
        for (int number : missing)
            Error("/levels", "Level " + std::to_string(number) + ".json has no entry");
    }

    std::string file_;
    std::vector<eng::LoadError>& errors_;
};

}  // namespace

// The pointer leads into this catalogue, so it is good only while the catalogue lives and keeps
// the entry. Null means the level has no entry.
const CatalogueEntry* LevelCatalogue::Find(int level) const {
    auto it = levels.find(level);
    return it == levels.end() ? nullptr : &it->second;
}

bool ReadLevelCatalogue(const std::filesystem::path& file, const std::string& displayName,
                        LevelCatalogue& out, std::vector<eng::LoadError>& errors) {
    // Cleared first, so a failed read never leaves an earlier catalogue's entries behind. It may
    // still hold the entries accepted before or after an error, so callers that need a complete
    // catalogue must check the result.
    out = LevelCatalogue{};
    std::string text;
    if (!eng::ReadTextFile(file, displayName, text, errors)) return false;
    std::optional<eng::Json> json = eng::ParseJsonText(text, displayName, errors);
    if (!json) return false;
    return CatalogueReader(displayName, errors).Read(*json, file.parent_path(), out);
}

// A mode without a catalogue file is not an error and gives an empty catalogue. The result of the
// read is not passed on, so a caller learns of a bad file from `errors` alone.
LevelCatalogue LoadLevelCatalogue(const std::filesystem::path& contentRoot, std::string_view mode,
                                  std::vector<eng::LoadError>& errors) {
    LevelCatalogue catalogue;
    const std::filesystem::path file = contentRoot / "levels" / mode / kFileName;
    if (std::filesystem::exists(file))
        ReadLevelCatalogue(file, file.lexically_normal().generic_string(), catalogue, errors);
    return catalogue;
}

void RegisterLevelCatalogueCheck() {
    eng::AddContentCheck({"level catalogues", "levels", ".json",
                          [](const eng::ContentFile& file, eng::ContentValidation&,
                             std::vector<eng::LoadError>& errors) {
                              // Only the errors matter here. Using the same reader as
                              // LoadLevelCatalogue keeps the content check and the loading in
                              // agreement about what is valid.
                              LevelCatalogue ignored;
                              ReadLevelCatalogue(file.path, file.name, ignored, errors);
                          },
                          kFileName});
}

}  // namespace pondra
