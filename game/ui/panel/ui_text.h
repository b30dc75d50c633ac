// Small helpers the screens share for their captions.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace eng {
class World;
}

namespace pondra {

/// Shows `value` on a label that may be missing.
void SetLabel(const eng::Ref<eng::Text>& label, const std::string& value);
/// The text of "/Common/LevelText", a space and the number ("Level 12").
std::string LevelCaption(const eng::World& world, int level);
/// Two decimals, truncated toward zero ("IQ: 85.43").
std::string TruncatedTwoDecimals(float value);

}  // namespace pondra
