// The screen-shape buckets of portrait phones, from the aspect (width / height).
#pragma once

#include <string_view>

namespace eng {

/// "9:20" (aspect ≤ 0.451), "9:19" (≤ 0.474), "9:18" (≤ 0.5), "9:16" (≤ 0.563), else "3:4".
std::string_view ScreenShapeBucket(float aspect);

}  // namespace eng
