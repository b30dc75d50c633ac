// The shipped content files of one kind, for tests that check each of them: the level
// templates, the solutions or the wrong tries of every mode folder, named "Level <n>" (a
// wrong try "Level <n>.wrong.replay"). Other files beside them (a mode's catalogue) are not
// levels and are left out.
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace level_content {

inline const std::filesystem::path kContent = std::filesystem::path(PONDRA_SOURCE_DIR) / "content";

struct ContentFile {
    std::filesystem::path file;
    std::string mode;  // the folder name
    std::string stem;  // "Level 12"
};

inline void PrintTo(const ContentFile& f, std::ostream* os) {
    *os << f.file;
}

/// True for "Level 12": the word, one space and a number without leading zero.
inline bool IsLevelStem(const std::string& stem) {
    const std::string prefix = "Level ";
    if (stem.size() <= prefix.size() || stem.compare(0, prefix.size(), prefix) != 0) return false;
    if (stem[prefix.size()] == '0') return false;
    return std::all_of(stem.begin() + static_cast<std::ptrdiff_t>(prefix.size()), stem.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

/// Every "Level <n><suffix>" file in the mode folders under `folder`, in path order; `stem` is
/// "Level <n>" without the suffix ("Level 3" for "Level 3.wrong.replay").
inline std::vector<ContentFile> Under(const std::filesystem::path& folder,
                                      const std::string& suffix) {
    std::vector<ContentFile> found;
    if (!std::filesystem::is_directory(folder)) return found;
    for (const auto& modeDir : std::filesystem::directory_iterator(folder)) {
        if (!modeDir.is_directory()) continue;
        for (const auto& entry : std::filesystem::directory_iterator(modeDir.path())) {
            const std::string name = entry.path().filename().string();
            if (!entry.is_regular_file() || name.size() <= suffix.size() ||
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            const std::string stem = name.substr(0, name.size() - suffix.size());
            if (IsLevelStem(stem))
                found.push_back({entry.path(), modeDir.path().filename().string(), stem});
        }
    }
    std::sort(found.begin(), found.end(),
              [](const ContentFile& a, const ContentFile& b) { return a.file < b.file; });
    return found;
}

/// A test name made of the mode folder and the file's stem.
inline std::string TestName(const ContentFile& f) {
    std::string name = f.mode + "_" + f.stem;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

}  // namespace level_content
