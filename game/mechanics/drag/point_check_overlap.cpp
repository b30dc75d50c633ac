// The emptiness test.
#include "game/mechanics/drag/point_check_overlap.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "game/core/level_map.h"
#include "game/mechanics/drag/drag_controller.h"
#include "game/mechanics/drag/dragable_obj.h"

namespace pondra {

// Counts pieces entering and leaving the area and finishes the level through the DragController
// when the count suits the mode. Start notes the time and Update waits out kSettleTime, so an area
// whose pieces are not yet counted is not taken for empty.
void PointCheckOverlap::Reflect(eng::TypeBuilder<PointCheckOverlap>& t) {
    t.Field("numberOverlap", &PointCheckOverlap::numberOverlap)
        .Field("isReve", &PointCheckOverlap::isReve);
}

void PointCheckOverlap::Start() {
    startedAt_ = world().time().time;
}

void PointCheckOverlap::OnTriggerEnter2D(eng::Collider2D& other) {
    if (other.gameObject().GetComponent<DragableObj>()) ++numberOverlap;
}

void PointCheckOverlap::OnTriggerExit2D(eng::Collider2D& other) {
    if (other.gameObject().GetComponent<DragableObj>()) --numberOverlap;
}

void PointCheckOverlap::Update() {
    if (reported_ || world().time().time - startedAt_ < kSettleTime) return;
    if (LevelMap* root = DragLevelOf(*this); root && root->isFinished) return;
    // A count of 2 wins only when reversed, a count of 0 only when not.
    bool won = isReve ? numberOverlap > 0 : numberOverlap <= 0;
    if (!won) return;
    DragController* controller = DragController::Instance.get();
    // Without a controller reported_ stays false, so the next frame tries again.
    if (!controller) return;
    // Once: the controller's finish runs its callbacks, which must not repeat every frame.
    reported_ = true;
    controller->OnFinish();
}

}  // namespace pondra
