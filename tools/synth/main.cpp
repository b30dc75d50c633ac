// pondra-synth: writes the game's sound set into a folder, or checks a folder against it.
//
//   pondra-synth content/sounds              every sound
//   pondra-synth content/sounds win1 theme   only those
//   pondra-synth --check content/sounds      the folder holds exactly what the recipes make
//   pondra-synth --list                      the names, one a line
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tools/synth/recipes.h"

namespace {

// A path that can't be opened gives an empty vector, because the stream iterators are at their end
// from the start. Check relies on that to tell a missing sound from a differing one; a file of
// zero bytes counts as missing too.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    // Truncating matters when a sound gets shorter: no bytes of the longer old file remain after
    // the new ones.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// An empty `only` selects every recipe. The first file that fails ends the run with 1, and the
// sounds written before it stay in the folder.
int Write(const std::filesystem::path& folder, const std::set<std::string>& only) {
    std::error_code ec;
    // The error code is not looked at here: a folder that can't be made shows up as the first file
    // that can't be written.
    std::filesystem::create_directories(folder, ec);
    size_t written = 0, bytes = 0;
    for (const auto& recipe : synth::AllRecipes()) {
        if (!only.empty() && !only.count(recipe.name)) continue;
        const auto wav = synth::EncodeWav(synth::Render(recipe));
        if (!WriteFile(folder / (recipe.name + ".wav"), wav)) {
            std::fprintf(stderr, "cannot write %s\n", (folder / (recipe.name + ".wav")).c_str());
            return 1;
        }
        ++written;
        bytes += wav.size();
    }
    // The set has already merged repeated names, so "win1 win1 theme" expects two files. With
    // "theme nope", theme.wav is written first, then 1 against 2 makes the run fail.
    if (!only.empty() && written != only.size()) {
        std::fprintf(stderr, "some names have no recipe (see --list)\n");
        return 1;
    }
    std::printf("wrote %zu sounds, %.1f MB, into %s\n", written, static_cast<double>(bytes) / 1e6,
                folder.c_str());
    return 0;
}

int Check(const std::filesystem::path& folder) {
    int passed = 0, failed = 0;
    std::set<std::string> known;
    for (const auto& recipe : synth::AllRecipes()) {
        known.insert(recipe.name + ".wav");
        const auto made = synth::EncodeWav(synth::Render(recipe));
        // The second render proves that a recipe depends on nothing but its fixed seeds. It is
        // judged first, since comparing with the stored file means little if two renders disagree.
        const auto again = synth::EncodeWav(synth::Render(recipe));
        const auto stored = ReadFile(folder / (recipe.name + ".wav"));
        const char* problem = nullptr;
        if (made != again)
            problem = "two renders differ";
        else if (stored.empty())
            problem = "missing: run the sounds target";
        else if (stored != made)
            problem = "differs from its recipe: run the sounds target";
        if (problem) {
            std::printf("FAILED %s: %s\n", recipe.name.c_str(), problem);
            ++failed;
        } else {
            ++passed;
        }
    }
    // With the error code, a folder that doesn't exist gives an empty walk instead of an
    // exception; by then its sounds have been counted as missing. Subfolders are not entered, and
    // files without the .wav extension are ignored.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() == ".wav" && !known.count(file)) {
            std::printf("FAILED %s: made by no recipe\n", file.c_str());
            ++failed;
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--list") {
        for (const auto& recipe : synth::AllRecipes()) std::printf("%s\n", recipe.name.c_str());
        return 0;
    }
    if (args.size() == 2 && args[0] == "--check") return Check(args[1]);
    // rfind from position 0 returns 0 only when the text starts with "--". A mistyped option, or
    // --check with two folders, thus ends at the usage text and exit code 2 instead of creating a
    // folder of that name.
    if (!args.empty() && args[0].rfind("--", 0) != 0)
        return Write(args[0], std::set<std::string>(args.begin() + 1, args.end()));
    std::fprintf(stderr,
                 "usage: pondra-synth <folder> [name...]\n"
                 "       pondra-synth --check <folder>\n"
                 "       pondra-synth --list\n");
    return 2;
}
