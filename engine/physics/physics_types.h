// Small value types shared by the physics components: body kinds, sleep and force modes,
// axis locks and the layer masks that queries start from.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/enum_names.h"

namespace eng {

/// Dynamic bodies are moved by forces and contacts, kinematic ones only by their velocity
/// (or MovePosition), static ones never.
enum class BodyType2D { Dynamic, Kinematic, Static };

enum class SleepMode2D { NeverSleep, StartAwake, StartAsleep };

/// Force is applied over the coming step; Impulse changes the velocity at once.
enum class ForceMode2D { Force, Impulse };

/// Axes a dynamic body may not move or turn along.
struct RigidbodyConstraints2D {
    bool freezePositionX = false;
    bool freezePositionY = false;
    bool freezeRotation = false;
    constexpr bool operator==(const RigidbodyConstraints2D&) const = default;
};

namespace physics {
inline constexpr uint32_t kAllLayers = 0xffffffffu;
/// Everything but the "Ignore Raycast" layer (layer 2), the usual mask of a query.
inline constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
/// Rays and casts longer than this are cut here: no level is a fraction of this size.
inline constexpr float kMaxQueryDistance = 10000.0f;
inline constexpr float kStandardGravity = 9.81f;
}  // namespace physics

}  // namespace eng

ENG_ENUM_NAMES(eng::BodyType2D, "Dynamic", "Kinematic", "Static");
ENG_ENUM_NAMES(eng::SleepMode2D, "NeverSleep", "StartAwake", "StartAsleep");
ENG_ENUM_NAMES(eng::ForceMode2D, "Force", "Impulse");
