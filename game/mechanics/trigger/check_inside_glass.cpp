// The inside-the-glass check.
#include "game/mechanics/trigger/check_inside_glass.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"
#include "game/core/sounds.h"

namespace pondra {

// Waits until a polygon's corners have all stayed inside the glass outlines, then flies the object
// to its target. Each frame Update asks Check, which refills the timer on a miss; on a hit the
// timer runs down, and below zero Move takes over.
void CheckInsideGlass::Reflect(eng::TypeBuilder<CheckInsideGlass>& t) {
    t.Field("listPols", &CheckInsideGlass::listPols)
        .Field("target", &CheckInsideGlass::target)
        .Field("sr", &CheckInsideGlass::sr)
        .Field("foundAction", &CheckInsideGlass::foundAction)
        .Field("foundClip", &CheckInsideGlass::foundClip)
        .Field("timer", &CheckInsideGlass::timer)
        .Method("Move", &CheckInsideGlass::Move);
}

void CheckInsideGlass::Awake() {
    if (!pol) pol = GetComponent<eng::PolygonCollider2D>();
    if (!sr) sr = GetComponent<eng::SpriteRenderer>();
}

std::vector<eng::Vec2> CheckInsideGlass::Corners() const {
    std::vector<eng::Vec2> corners;
    const eng::PolygonCollider2D* outline = pol.get();
    if (!outline) return corners;
    // The outline as it lies now: the object may be dragged, fall or be turned into place.
    const eng::Transform& t = outline->transform();
    for (eng::Vec2 p : outline->points())
        corners.push_back(t.TransformPoint({p + outline->offset(), 0.0f}).xy());
    return corners;
}

bool CheckInsideGlass::Check() {
    std::vector<eng::Vec2> outside = Corners();
    // Each glass strikes out the corners it holds, so the corners may be spread: three in one
    // glass and the fourth in another leave none outside.
    for (const eng::Ref<eng::PolygonCollider2D>& glassRef : listPols) {
        const eng::PolygonCollider2D* glass = glassRef.get();
        if (!glass) continue;
        outside.erase(std::remove_if(outside.begin(), outside.end(),
                                     [glass](eng::Vec2 p) { return glass->OverlapPoint(p); }),
                      outside.end());
    }
    // Without an outline the corner list is empty too, so `pol` is tested to keep that from
    // passing as inside.
    if (outside.empty() && pol) return true;
    timer = kStayTime;
    return false;
}

void CheckInsideGlass::Update() {
    if (isDeactive || !Check()) return;
    timer -= world().time().deltaTime;
    // With frames of 0.2 s, 0.5 falls to 0.3, 0.1 and -0.1, so the third frame inside goes on.
    if (timer >= 0.0f) return;
    // Set before the flight, or the next frame could start it again.
    isDeactive = true;
    Move();
}

void CheckInsideGlass::Move() {
    if (eng::SpriteRenderer* renderer = sr.get()) renderer->sortingOrder = kFoundSortingOrder;
    sounds::PlayClip(foundClip.empty() ? sounds::FlyClip() : foundClip, 0.5f);
    if (eng::GameObject* to = target.get())
        eng::Tweens(world()).MoveTo(gameObject(), to->transform().position(), kFlyTime);
    // The wait equals the flight time, and it runs even when there is no target to fly to.
    Invoke("Found", kFlyTime, [this] {
        isSet = true;
        foundAction.Invoke();
    });
}

}  // namespace pondra
