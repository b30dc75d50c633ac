// Character files by path under the content folder, parsed once and shared, and the check
// the content validator runs on every character file.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/core/load_context.h"

namespace eng {

/// Parses the text of a character file (what LoadSkeletonFile does once it has read it).
std::shared_ptr<const SkeletonData> ParseSkeletonText(std::string_view text,
                                                      const std::string& displayName,
                                                      std::vector<LoadError>& errors);

/// Reads and parses one character file. Null, with errors naming `displayName` and the JSON
/// pointer (or the line and column of a syntax error), when it is missing or broken.
std::shared_ptr<const SkeletonData> LoadSkeletonFile(const std::filesystem::path& file,
                                                     const std::string& displayName,
                                                     std::vector<LoadError>& errors);

/// The validator's check of a character file: it loads, and every picture of every part can
/// be made (an emoji the font lacks is an error here rather than a magenta square later).
void ValidateSkeletonFile(const std::filesystem::path& file, const std::string& displayName,
                          std::vector<LoadError>& errors);

class SkeletonLibrary {
  public:
    static SkeletonLibrary& Global();

    /// Character paths are read below this folder; empty (the default) follows the sprite
    /// library's content folder, so images and characters come from the same place.
    void SetContentRoot(std::string root) { contentRoot_ = std::move(root); }
    std::string contentRoot() const;

    /// "characters/woman" (".json" may be given) under the content folder. A broken file is
    /// not kept: each call reports its errors again.
    std::shared_ptr<const SkeletonData> Load(std::string_view path, std::vector<LoadError>& errors);
    void Clear() { cache_.clear(); }

  private:
    std::string contentRoot_;
    std::unordered_map<std::string, std::shared_ptr<const SkeletonData>> cache_;
};

}  // namespace eng
