// Reading a character file's JSON into skeleton data, every mistake reported with the JSON
// pointer of the value at fault.
#pragma once

#include <memory>

#include "engine/anim/skeleton_data.h"
#include "engine/core/field_codec.h"
#include "engine/core/load_context.h"

namespace eng {

/// The skeleton described by `j`, or null when it has any error (each recorded in `ctx`).
/// Unknown keys are errors too, so a misspelt property never goes silently unused.
std::shared_ptr<const SkeletonData> ParseSkeleton(const Json& j, LoadContext& ctx);

}  // namespace eng
