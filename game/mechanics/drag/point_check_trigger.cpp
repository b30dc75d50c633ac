// The slot sensor.
#include "game/mechanics/drag/point_check_trigger.h"

#include "engine/physics/collider_2d.h"

namespace pondra {

void PointCheckTrigger::Reflect(eng::TypeBuilder<PointCheckTrigger>& t) {
    t.Field("isTrigger", &PointCheckTrigger::isTrigger);
}

void PointCheckTrigger::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!other.CompareTag(kBlockTag)) return;
    ++inside_;
    isTrigger = true;
}

void PointCheckTrigger::OnTriggerExit2D(eng::Collider2D& other) {
    if (!other.CompareTag(kBlockTag)) return;
    // Two blocks may share a slot for a moment: it is empty only when both have left.
    if (inside_ > 0) --inside_;
    isTrigger = inside_ > 0;
}

}  // namespace pondra
