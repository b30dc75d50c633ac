// What a contact handler is told about a solid contact: the collider that was touched, its
// body, the contact points and the relative motion.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/math.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class GameObject;

struct ContactPoint2D {
    Vec2 point;
    /// Surface normal at the point, pointing from the other collider toward ours.
    Vec2 normal;
    /// Negative while the shapes overlap.
    float separation = 0.0f;
};

struct Collision2D {
    static constexpr int kMaxContacts = 4;

    /// The collider we touched (valid for the duration of the call).
    Collider2D* other = nullptr;
    /// Its rigidbody, or null for a collider without one.
    Rigidbody2D* otherRigidbody = nullptr;
    /// Our own collider in this contact.
    Collider2D* self = nullptr;
    std::array<ContactPoint2D, kMaxContacts> contacts{};
    int contactCount = 0;
    /// The normal of the first contact point (zero when there is none, as on exit).
    Vec2 normal;
    /// Our body's velocity minus the other's.
    Vec2 relativeVelocity;

    GameObject& otherObject() const;
    bool CompareTag(std::string_view tag) const;
};

}  // namespace eng
