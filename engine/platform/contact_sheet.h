// A contact sheet: many screenshots on one picture, a few frames of each subject side by
// side under its label, so a whole set of levels can be looked over at a glance.
#pragma once

#include <string>
#include <vector>

#include "engine/render/pixel_image.h"

namespace eng {

class FontLibrary;

struct ContactSheetEntry {
    std::string label;
    /// Shown left to right, each scaled to the sheet's thumbnail size.
    std::vector<PixelImage> frames;
};

struct ContactSheetLayout {
    int thumbnailWidth = 120;
    /// 0: from the first frame's shape.
    int thumbnailHeight = 0;
    /// Entries a row.
    int columns = 4;
    int gap = 16;
    int labelSize = 26;
    Color background{0.93f, 0.94f, 0.96f, 1.0f};
    Color ink{0.11f, 0.21f, 0.34f, 1.0f};
};

/// The sheet: `title` across the top, then the entries row by row.
PixelImage ComposeContactSheet(const std::string& title,
                               const std::vector<ContactSheetEntry>& entries,
                               const ContactSheetLayout& layout, FontLibrary& fonts);

/// `image` scaled to `width` × `height`, each pixel the average of those it covers.
PixelImage ScaleDown(const PixelImage& image, int width, int height);

}  // namespace eng
