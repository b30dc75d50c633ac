// The rope cutter.
#include "game/mechanics/cut/slice_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "game/core/level_input.h"
#include "game/core/level_map.h"
#include "game/core/screen_state.h"
#include "game/core/sounds.h"
#include "game/mechanics/rope/rope.h"

namespace pondra {

// Cuts ropes along the path of a held finger. A press that is not over the interface records the
// starting point; from then on Update casts a ray from the last position to the current one, hands
// each hit segment to its rope, and moves the starting point up. Any hit leads to one OnSlice,
// which plays the sound and notifies the level, the callbacks and the one-time action.
void SliceController::Reflect(eng::TypeBuilder<SliceController>& t) {
    t.Field("cam", &SliceController::cam)
        .Field("camTransform", &SliceController::camTransform)
        .Field("pointer", &SliceController::pointer)
        .Field("tr", &SliceController::tr)
        .Field("mask", &SliceController::mask)
        .Field("timer", &SliceController::timer)
        .Field("canSlice", &SliceController::canSlice)
        .Field("callback", &SliceController::callback)
        .Method("Active", &SliceController::Active)
        .Method("Deactive", &SliceController::Deactive);
}

void SliceController::OnEnable() {
    Instance = this;
}

void SliceController::Active() {
    gameObject().SetActive(true);
}

void SliceController::Deactive() {
    if (pointer) pointer->SetActive(false);
    canSlice = true;
    // Dropping the press here means a cutter shown again waits for a new press instead of
    // continuing from an old position.
    pressed_ = false;
    gameObject().SetActive(false);
}

void SliceController::RegisterSliceEvent(std::function<void()> fn) {
    act_ = std::move(fn);
}

void SliceController::Update() {
    if (!canSlice || !HudActive()) return;
    const eng::Input& input = eng::Input::Of(world());
    if (input.GetMouseButtonDown(0) && !input.IsPointerOverInterface() && LevelTakesInput()) {
        pressed_ = true;
        lastPos = input.MouseWorldPosition();
        if (pointer) {
            pointer->SetActive(true);
            pointer->transform().SetPosition({lastPos, kPointerDepth});
        }
        if (tr) {
            // The marker has just jumped to the press, so the old trail is wiped and held back
            // until the timer runs out.
            tr->emitting = false;
            tr->Clear();
        }
        timer = 0.1f;
    }
    if (!pressed_) return;
    if (!input.GetMouseButton(0)) {
        pressed_ = false;
        if (tr) tr->emitting = false;
        return;
    }
    to = input.MouseWorldPosition();
    from = lastPos;
    newPos = to;
    eng::Vec2 step = to - from;
    float distance = step.Length();
    hits.clear();
    // A still finger has no direction, and normalising its step would divide by zero.
    if (distance > 0.0f)
        hits = eng::Physics2D::RaycastAll(world(), from, step / distance, distance, mask, kMaxHits);
    for (const eng::RaycastHit2D& hit : hits) {
        if (!hit.collider) continue;
        eng::Rigidbody2D* part = hit.rigidbody();
        if (Rope* rope = hit.collider->gameObject().GetComponentInParent<Rope>()) rope->Slice(part);
    }
    // Called once a frame however many segments were hit, so several cuts share one sound and one
    // notification.
    if (!hits.empty()) OnSlice();
    lastPos = to;
    if (pointer) pointer->transform().SetPosition({to, kPointerDepth});
    // The press frame counts too: at 0.04 s a frame, the 0.1 s delay runs out on the third frame.
    timer -= world().time().deltaTime;
    if (timer <= 0.0f && tr) tr->emitting = true;
}

void SliceController::OnSlice() {
    sounds::Play(SFX::slice, 1.0f);
    if (LevelMap* level = CurrentLevelMap()) level->OnDrag(nullptr);
    callback.Invoke();
    if (act_) {
        // Taken out and cleared before the call, so the action can register a follow-up without it
        // being wiped afterwards.
        auto fn = std::move(act_);
        act_ = nullptr;
        fn();
    }
}

}  // namespace pondra
