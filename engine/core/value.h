// A loosely typed value: an argument of a callback action read from authored data.
#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {

class GameObject;
class Component;

using Value = std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Color,
                           Ref<GameObject>, Ref<Component>>;

}  // namespace eng
