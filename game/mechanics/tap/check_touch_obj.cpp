// The hidden object under its covers.
#include "game/mechanics/tap/check_touch_obj.h"

#include "engine/core/world.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween_system.h"
#include "game/core/sounds.h"

namespace pondra {

namespace {
// Polls the object's own colliders against those of its covers and, once they have stayed apart
// long enough, runs a one-way finish. Update drives it: IsUncovered decides whether the timer
// refills or runs down, and Found starts the flight and schedules the arrival. isDeactive is set
// when that flight begins and isSet when it ends, so foundAction runs with isSet already true.
constexpr float kFoundVolume = 0.5f;
}  // namespace

void CheckTouchObj::Reflect(eng::TypeBuilder<CheckTouchObj>& t) {
    t.Field("_cols", &CheckTouchObj::_cols)
        .Field("cols", &CheckTouchObj::cols)
        .Field("timer", &CheckTouchObj::timer)
        .Field("isDeactive", &CheckTouchObj::isDeactive)
        .Field("target", &CheckTouchObj::target)
        .Field("foundAction", &CheckTouchObj::foundAction)
        .Field("foundClip", &CheckTouchObj::foundClip);
}

void CheckTouchObj::Awake() {
    if (_cols.empty())
        for (eng::Collider2D* own : gameObject().GetComponents<eng::Collider2D>())
            _cols.push_back(own);
}

bool CheckTouchObj::IsUncovered() const {
    // Empty references are skipped on both sides, so with no covers left to test the object counts
    // as uncovered.
    for (const auto& own : _cols) {
        const eng::Collider2D* mine = own.get();
        if (!mine) continue;
        for (const auto& cover : cols)
            if (const eng::Collider2D* other = cover.get();
                other && eng::Physics2D::IsTouching(*mine, *other))
                return false;
    }
    return true;
}

void CheckTouchObj::Update() {
    if (isDeactive) return;
    if (!IsUncovered()) {
        timer = kUncoveredTime;
        return;
    }
    // A touch refills the timer, so only unbroken time counts. From 0.5 with frames of 0.125 s it
    // reaches 0 on the fourth frame, which is not yet below 0, and the fifth calls Found.
    timer -= world().time().deltaTime;
    if (timer < 0.0f) Found();
}

void CheckTouchObj::Found() {
    isDeactive = true;
    for (eng::Renderer* renderer : gameObject().GetComponents<eng::Renderer>())
        renderer->sortingOrder = kFoundOrder;
    sounds::PlayClip(foundClip.empty() ? sounds::FlyClip() : foundClip, kFoundVolume);
    if (eng::GameObject* place = target.get())
        eng::Tweens(world()).MoveTo(gameObject(), place->transform().position(), kFlyTime);
    // Scheduled apart from the tween, so the object is reported found even when no target is
    // linked.
    Invoke("Arrived", kFlyTime, [this] {
        isSet = true;
        foundAction.Invoke();
    });
}

}  // namespace pondra
