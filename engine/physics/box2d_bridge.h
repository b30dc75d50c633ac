// Conversions between engine values and Box2D's, and the owners stored in Box2D user data.
// Only the physics module's own sources include this.
#pragma once

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/core/math.h"

namespace eng {

class Collider2D;
class Joint2D;
class Rigidbody2D;

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

inline Collider2D* ColliderOf(const b2Fixture* fixture) {
    return fixture ? reinterpret_cast<Collider2D*>(
                         const_cast<b2Fixture*>(fixture)->GetUserData().pointer)
                   : nullptr;
}
/// Null for the static bodies of colliders without a rigidbody and for the world anchor.
inline Rigidbody2D* RigidbodyOf(const b2Body* body) {
    return body ? reinterpret_cast<Rigidbody2D*>(const_cast<b2Body*>(body)->GetUserData().pointer)
                : nullptr;
}
inline Joint2D* JointOf(b2Joint* joint) {
    return joint ? reinterpret_cast<Joint2D*>(joint->GetUserData().pointer) : nullptr;
}

}  // namespace eng
