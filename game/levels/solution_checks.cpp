// Checking that every level has its solution and its wrong try.
#include "game/levels/solution_checks.h"

#include <filesystem>
#include <system_error>

#include "engine/data/content_validation.h"

namespace pondra {
namespace {

namespace fs = std::filesystem;

/// Whether any level of the content has a wrong try yet.
bool AnyWrongTry(const fs::path& contentRoot) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(contentRoot / "solutions", ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() > 13 && name.compare(name.size() - 13, 13, ".wrong.replay") == 0)
            return true;
    }
    return false;
}

void CheckSolutions(const eng::ContentFile& file, eng::ContentValidation& validation,
                    std::vector<eng::LoadError>& errors) {
    // levels/<mode>/Level <n>.json; other files there (a catalogue) are not levels.
    auto part = file.relative.begin();
    if (std::distance(file.relative.begin(), file.relative.end()) != 3) return;
    const std::string mode = (++part)->string();
    const std::string stem = file.relative.stem().string();
    if (stem.rfind("Level ", 0) != 0) return;

    const fs::path folder = fs::path("solutions") / mode;
    const fs::path solution = folder / (stem + ".replay");
    const fs::path wrongTry = folder / (stem + ".wrong.replay");
    std::error_code ec;
    if (!fs::is_regular_file(validation.contentRoot() / solution, ec))
        errors.push_back(
            {file.name, "",
             "no solution: " + solution.generic_string() +
                 " is missing, and a level is not done without the input that wins it"});
    if (fs::is_regular_file(validation.contentRoot() / wrongTry, ec)) return;
    const bool wrongTriesExpected = validation.Shared<bool>(
        "wrong tries", [&] { return AnyWrongTry(validation.contentRoot()); });
    if (wrongTriesExpected) {
        errors.push_back({file.name, "",
                          "no wrong try: " + wrongTry.generic_string() +
                              " is missing (input that must not win the level)"});
        return;
    }
    // Until the first wrong try lands, one line says so instead of one per level.
    bool& warned = validation.Shared<bool>("wrong tries warned", [] { return false; });
    if (!warned)
        validation.Warn({file.name, "",
                         "no wrong try (" + wrongTry.generic_string() +
                             "); no level has one yet, so levels without are not errors"});
    warned = true;
}

}  // namespace

void RegisterSolutionContentChecks() {
    eng::AddContentCheck({"level solutions", "levels", ".json", CheckSolutions});
}

}  // namespace pondra
