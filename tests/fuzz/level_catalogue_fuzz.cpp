// A mode's level catalogue, written by the level kit and read by the soundness check: any
// file is read or refused with a reason, and what is read holds only levels of the folder.
#include <string>
#include <vector>

#include "game/levels/level_catalogue.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The folder of a mode with levels 1 to 3, as the catalogue is checked against it.
    static const std::filesystem::path folder = [] {
        std::filesystem::path f = fuzz::Scratch() / "levels" / "VizirIrav";
        std::filesystem::create_directories(f);
        for (int n = 1; n <= 3; ++n)
            fuzz::WriteFile(f / ("Level " + std::to_string(n) + ".json"), "{}");
        return f;
    }();
    const std::filesystem::path file = folder / "catalogue.json";
    fuzz::WriteFile(file, fuzz::Text(data, size));
    pondra::LevelCatalogue catalogue;
    std::vector<eng::LoadError> errors;
    const bool ok =
        pondra::ReadLevelCatalogue(file, "levels/VizirIrav/catalogue.json", catalogue, errors);
    if (ok != errors.empty()) fuzz::Broken("the catalogue's answer and its errors disagree");
    if (!ok) return 0;
    for (const auto& [number, entry] : catalogue.levels) {
        if (number < 1 || number > 3 || entry.level != number)
            fuzz::Broken("an entry for level " + std::to_string(number) + " was kept");
        if (catalogue.Find(number) != &entry) fuzz::Broken("an entry is not found by its number");
    }
    return 0;
}
