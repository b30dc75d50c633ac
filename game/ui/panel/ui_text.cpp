// Caption helpers.
#include "game/ui/panel/ui_text.h"

#include <cmath>
#include <cstdio>

#include "game/services/localization_source.h"

namespace pondra {

void SetLabel(const eng::Ref<eng::Text>& label, const std::string& value) {
    if (label) label->SetText(value);
}

std::string LevelCaption(const eng::World& world, int level) {
    return TextOf(world, "/Common/LevelText") + " " + std::to_string(level);
}

std::string TruncatedTwoDecimals(float value) {
    // Printing with "%.2f" alone would round. Truncating first turns 85.439 into 8543.9, then
    // 8543, then 85.43, where rounding would show 85.44.
    double truncated = std::trunc(static_cast<double>(value) * 100.0) / 100.0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", truncated);
    return buffer;
}

}  // namespace pondra
