// The fonts the game writes with, which language uses which, and where their files are on
// this system. The fonts come from Debian packages; a missing one is reported with the
// package that brings it.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/text/bidi.h"

namespace eng {

enum class FontFaceId { Latin, Arabic, Devanagari, CjkJapanese, CjkKorean, CjkSimplifiedChinese };
inline constexpr int kFontFaceCount = 6;

struct FontFace {
    FontFaceId id = FontFaceId::Latin;
    std::string_view family;
    std::string_view fileName;
    /// The face inside a collection file (.ttc); 0 for a single-face file.
    int faceIndex = 0;
    TextDirection direction = TextDirection::LeftToRight;
    /// ISO 15924 script code handed to the shaper.
    std::string_view script;
    std::string_view debianPackage;
};

const FontFace& FontFaceInfo(FontFaceId id);
/// The face for one of the game's language codes ("en", "ar", "jp" ...); unknown codes get
/// the Latin face.
FontFaceId FontFaceForLanguage(std::string_view languageCode);
bool IsRightToLeftLanguage(std::string_view languageCode);

/// Finds font files by name under a few folders (searched recursively, once).
class FontLocator {
  public:
    /// The folders fonts are installed in on Debian.
    static std::vector<std::string> SystemFontFolders();

    explicit FontLocator(std::vector<std::string> folders = SystemFontFolders());

    /// The full path of the face's file, or empty with `error` saying which package to install.
    std::string Find(FontFaceId face, std::string* error = nullptr) const;
    /// One message per face whose file is missing (empty when every font is there); faces
    /// for which `onDemand` answers true are brought later and not counted.
    std::vector<std::string> MissingFonts(
        const std::function<bool(FontFaceId)>& onDemand = {}) const;
    const std::vector<std::string>& folders() const { return folders_; }

  private:
    std::vector<std::string> folders_;
    std::unordered_map<std::string, std::string> byFileName_;
};

}  // namespace eng

ENG_ENUM_NAMES(eng::FontFaceId, "Latin", "Arabic", "Devanagari", "CjkJapanese", "CjkKorean",
               "CjkSimplifiedChinese");
