// Font faces, the language table and the search for font files.
#include "engine/text/font_catalog.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace eng {

namespace {

// Faces of the Noto CJK collection, in the order of the file: JP, KR, SC, TC, HK.
constexpr std::array<FontFace, kFontFaceCount> kFaces = {{
    {FontFaceId::Latin, "Noto Sans", "NotoSans-Regular.ttf", 0, TextDirection::LeftToRight, "Latn",
     "fonts-noto-core"},
    {FontFaceId::Arabic, "Noto Sans Arabic", "NotoSansArabic-Regular.ttf", 0,
     TextDirection::RightToLeft, "Arab", "fonts-noto-core"},
    {FontFaceId::Devanagari, "Noto Sans Devanagari", "NotoSansDevanagari-Regular.ttf", 0,
     TextDirection::LeftToRight, "Deva", "fonts-noto-core"},
    {FontFaceId::CjkJapanese, "Noto Sans CJK JP", "NotoSansCJK-Regular.ttc", 0,
     TextDirection::LeftToRight, "Hani", "fonts-noto-cjk"},
    {FontFaceId::CjkKorean, "Noto Sans CJK KR", "NotoSansCJK-Regular.ttc", 1,
     TextDirection::LeftToRight, "Hang", "fonts-noto-cjk"},
    {FontFaceId::CjkSimplifiedChinese, "Noto Sans CJK SC", "NotoSansCJK-Regular.ttc", 2,
     TextDirection::LeftToRight, "Hani", "fonts-noto-cjk"},
}};

}  // namespace

// The enum value is the index into `kFaces`, so the table must keep the order of `FontFaceId`. A
// value outside the table gets entry 0, the Latin face.
const FontFace& FontFaceInfo(FontFaceId id) {
    auto i = static_cast<size_t>(id);
    return kFaces[i < kFaces.size() ? i : 0];
}

// Codes are compared whole and with their case, so "AR" or "ar-EG" ends at the Latin face just as
// "en" does.
FontFaceId FontFaceForLanguage(std::string_view code) {
    if (code == "ar") return FontFaceId::Arabic;
    if (code == "in") return FontFaceId::Devanagari;  // the game's code for Hindi
    if (code == "jp") return FontFaceId::CjkJapanese;
    if (code == "kr") return FontFaceId::CjkKorean;
    if (code == "cn") return FontFaceId::CjkSimplifiedChinese;
    return FontFaceId::Latin;
}

// The direction comes from the face the code maps to, so a language added to FontFaceForLanguage
// needs no second entry here. Codes that fall back to Latin answer false.
bool IsRightToLeftLanguage(std::string_view code) {
    return FontFaceInfo(FontFaceForLanguage(code)).direction == TextDirection::RightToLeft;
}

std::vector<std::string> FontLocator::SystemFontFolders() {
    return {"/usr/share/fonts", "/usr/local/share/fonts"};
}

// Walks every folder once and keeps file name to full path. Find only reads this index, so a font
// installed later is not seen until a new locator is built.
FontLocator::FontLocator(std::vector<std::string> folders) : folders_(std::move(folders)) {
    namespace fs = std::filesystem;
    for (const auto& folder : folders_) {
        std::error_code ec;
        fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied,
                                            ec);
        // A folder that is missing or cannot be opened is passed over, and the remaining ones are
        // still indexed.
        if (ec) continue;
        for (fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
            // An error in mid-walk gives up the rest of this folder only; the names gathered so
            // far stay.
            if (ec) break;
            if (!it->is_regular_file(ec)) continue;
            std::string name = it->path().filename().string();
            // The first folder listed wins, so a game folder can shadow the system's.
            byFileName_.try_emplace(name, it->path().string());
        }
    }
}

// Matches the exact file name. The CJK faces all get the same path, so a caller must open it with
// the face's own `faceIndex`. `error` is written only on failure.
std::string FontLocator::Find(FontFaceId id, std::string* error) const {
    const FontFace& face = FontFaceInfo(id);
    if (auto it = byFileName_.find(std::string(face.fileName)); it != byFileName_.end())
        return it->second;
    if (error) {
        std::string where;
        // The folders are joined with ", ", giving for example "not found under /usr/share/fonts,
        // /usr/local/share/fonts".
        for (const auto& f : folders_) where += (where.empty() ? "" : ", ") + f;
        *error = "font \"" + std::string(face.family) + "\" (" + std::string(face.fileName) +
                 ") not found under " + (where.empty() ? "no folder" : where) +
                 ": install the Debian package " + std::string(face.debianPackage);
    }
    return {};
}

// Works by file rather than by face: with the CJK collection absent, the three faces give one
// message, worded for the Japanese one because it comes first in the table.
std::vector<std::string> FontLocator::MissingFonts(
    const std::function<bool(FontFaceId)>& onDemand) const {
    std::vector<std::string> missing;
    std::vector<std::string_view> reported;  // the CJK faces share one file
    for (const auto& face : kFaces) {
        // This test comes before the file is noted as reported, so an on-demand face does not
        // silence another face that shares its file and is needed now.
        if (onDemand && onDemand(face.id)) continue;
        if (std::find(reported.begin(), reported.end(), face.fileName) != reported.end()) continue;
        std::string error;
        if (Find(face.id, &error).empty()) {
            missing.push_back(error);
            reported.push_back(face.fileName);
        }
    }
    return missing;
}

}  // namespace eng
