// A surface given to colliders as one value: how much they grip and how much they bounce
// ("physicWall": {"friction": 0, "bounciness": 1}).
#pragma once

#include "engine/core/field_codec.h"

namespace eng {

class Collider2D;

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
    constexpr bool operator==(const PhysicsMaterial2D&) const = default;

    void ApplyTo(Collider2D& collider) const;
};

template <>
struct FieldCodec<PhysicsMaterial2D> {
    static constexpr const char* kKind = "physics material";
    static bool Read(const Json& j, PhysicsMaterial2D& out, LoadContext& ctx);
    static Json Write(const PhysicsMaterial2D& v) {
        return {{"friction", v.friction}, {"bounciness", v.bounciness}};
    }
    static void Remap(PhysicsMaterial2D&, const RemapTable&) {}
};

}  // namespace eng
