// The shipped content files of one kind, for tests that check each of them: the level
// templates or the solutions of every mode folder, named "Level <n>".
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

/// Every file with `extension` in the mode folders under `folder`, in path order.
inline std::vector<ContentFile> Under(const std::filesystem::path& folder,
                                      const std::string& extension) {
    std::vector<ContentFile> found;
    if (!std::filesystem::is_directory(folder)) return found;
    for (const auto& modeDir : std::filesystem::directory_iterator(folder)) {
        if (!modeDir.is_directory()) continue;
        for (const auto& entry : std::filesystem::directory_iterator(modeDir.path()))
            if (entry.is_regular_file() && entry.path().extension() == extension)
                found.push_back({entry.path(), modeDir.path().filename().string(),
                                 entry.path().stem().string()});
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
