// Droplets joining and leaving their spawner as they are activated and deactivated.
#include "engine/fluid/fluid_droplet.h"

#include <cmath>

#include "engine/fluid/fluid_spawner.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders_2d.h"

namespace eng {

void FluidDroplet::BindTo(FluidSpawner* spawner) {
    if (spawner_.get() == spawner) return;
    const bool active = slot_ >= 0;
    Leave();
    spawner_ = spawner;
    if (active) {
        Join();
    } else if (spawner) {
        idleListed_ = false;  // the old spawner's list no longer counts
        spawner->AddIdle(*this);
    }
}

void FluidDroplet::OnEnable() {
    // One placed in a scene belongs to the spawner it was put under.
    if (!spawner_) spawner_ = gameObject().GetComponentInParent<FluidSpawner>();
    body_ = GetComponent<Rigidbody2D>();
    radius_ = 0.0f;
    if (auto* circle = GetComponent<CircleCollider2D>()) {
        Vec3 scale = transform().lossyScale();
        radius_ = circle->radius() * std::max(std::abs(scale.x), std::abs(scale.y));
    }
    if (radius_ <= 0.0f && spawner_) radius_ = spawner_->dropletRadius;
    Join();
}

void FluidDroplet::OnDisable() {
    Leave();
    if (FluidSpawner* s = spawner_.get(); s && !gameObject().isDestroyPending()) s->AddIdle(*this);
}

void FluidDroplet::OnDestroy() {
    Leave();
}

void FluidDroplet::Join() {
    if (FluidSpawner* s = spawner_.get()) s->Joined(*this);
}

void FluidDroplet::Leave() {
    if (FluidSpawner* s = spawner_.get(); s && slot_ >= 0) s->Left(*this);
    slot_ = -1;
}

}  // namespace eng
