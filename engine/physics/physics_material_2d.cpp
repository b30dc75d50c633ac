// Physics materials read from templates and given to colliders.
#include "engine/physics/physics_material_2d.h"

#include "engine/physics/collider_2d.h"

namespace eng {

// Turns a JSON object into a friction and bounciness pair, reporting bad input to the load
// context, and passes such a pair to a collider through its setters.
void PhysicsMaterial2D::ApplyTo(Collider2D& collider) const {
    collider.SetFriction(friction);
    collider.SetBounciness(bounciness);
}

bool FieldCodec<PhysicsMaterial2D>::Read(const Json& j, PhysicsMaterial2D& out, LoadContext& ctx) {
    if (!j.is_object())
        return ctx.Error("expected {\"friction\": f, \"bounciness\": b}, found " +
                         codec::TypeOf(j)),
               false;
    // Filled locally so that out stays untouched on failure. An absent key keeps its default:
    // {"bounciness": 1} gives friction 0.4.
    PhysicsMaterial2D read;
    for (const auto& [key, value] : j.items()) {
        float* slot = key == "friction"     ? &read.friction
                      : key == "bounciness" ? &read.bounciness
                                            : nullptr;
        if (!slot) return ctx.Error("unknown key \"" + key + "\" (friction, bounciness)"), false;
        // The type is tested first so that get runs only on numbers.
        if (!value.is_number() || value.get<float>() < 0.0f)
            return ctx.Error("\"" + key + "\" must be a number of 0 or more"), false;
        *slot = value.get<float>();
    }
    out = read;
    return true;
}

}  // namespace eng
