// The droplet sinks.
#include "game/mechanics/water/droplet_sinks.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "game/mechanics/physical/physics_tags.h"
#include "game/mechanics/water/cannon_object.h"
#include "game/mechanics/water/pooling_obj.h"

namespace pondra {

namespace {

// Both sinks hand what enters them to GiveBack, which ignores anything without the liquid tag. The
// pool is looked up through its Instance at each contact.
void GiveBack(eng::Collider2D& other, DropletPool* pool) {
    if (!other.CompareTag(tags::kLiquid)) return;
    if (pool)
        pool->Return(other.gameObject());
    else
        other.gameObject().SetActive(false);  // no pool to go back to: it just goes
}

}  // namespace

void RemoveBullet::OnTriggerEnter2D(eng::Collider2D& other) {
    GiveBack(other, CannonObject::Instance.get());
}

// The choice goes by which pool exists, not by which one made the droplet.
void RemoveWaterArea::OnTriggerEnter2D(eng::Collider2D& other) {
    DropletPool* pool = PoolingObj::Instance.get();
    if (!pool) pool = WaterPooling::Instance.get();
    GiveBack(other, pool);
}

}  // namespace pondra
