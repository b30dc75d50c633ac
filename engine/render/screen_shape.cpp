// Screen-shape buckets of portrait phones.
#include "engine/render/screen_shape.h"

namespace eng {

std::string_view ScreenShapeBucket(float aspect) {
    if (aspect <= 0.451f) return "9:20";
    if (aspect <= 0.474f) return "9:19";
    if (aspect <= 0.5f) return "9:18";
    if (aspect <= 0.563f) return "9:16";
    return "3:4";
}

}  // namespace eng
