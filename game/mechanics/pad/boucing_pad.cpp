// The trampoline's pad.
#include "game/mechanics/pad/boucing_pad.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tween_system.h"
#include "game/core/controller.h"
#include "game/core/sounds.h"
#include "game/mechanics/drag/point_check_correct.h"
#include "game/mechanics/pad/bouncy_level_control.h"
#include "game/mechanics/physical/physics_tags.h"
#include "game/mechanics/touch/touch_handler.h"

namespace pondra {

// Start picks the slide range and final scale from the screen's shape and subscribes OnScale to
// the level control's win event. While the control allows dragging, Update starts the game on a
// press, grabs the nearest pad and slides it until the release. Collisions with the player add the
// kick separately from the dragging, so they still work once sliding is over.
void BoucingPad::Reflect(eng::TypeBuilder<BoucingPad>& t) {
    t.Field("bouncyLevelControl", &BoucingPad::bouncyLevelControl)
        .Field("cameraMain", &BoucingPad::cameraMain)
        .Field("padSFX", &BoucingPad::padSFX)
        .Field("force", &BoucingPad::force)
        .Field("dragObjs", &BoucingPad::dragObjs)
        .Field("listCheckCorrectPoints", &BoucingPad::listCheckCorrectPoints)
        .Field("offsetX", &BoucingPad::offsetX)
        .Method("OnScale", &BoucingPad::OnScale);
}

void BoucingPad::Start() {
    if (!anim) anim = GetComponent<eng::Animator>();
    if (!cameraMain) cameraMain = eng::Camera::Main(world());
    if (BouncyLevelControl* control = bouncyLevelControl.get()) {
        // The control subscribed to is remembered apart from the public field, so OnDestroy
        // unsubscribes from the right one even if that field has changed. The callback holds a
        // Ref, not a bare pointer, and does nothing once the pad is gone.
        subscribed_ = control;
        eng::Ref<BoucingPad> self = this;
        winSubscription_ = control->OnWin.Subscribe([self] {
            if (self) self->OnScale();
        });
    }
    // Narrow phones slide the pad over less of the screen than wide tablets.
    const eng::Camera* camera = cameraMain.get();
    const float aspect = camera ? camera->aspect() : 9.0f / 16.0f;
    // Only this split at 9:16 matters; the finer ratios just choose a log label. A missing camera
    // counts as 9:16 and takes the phone values, while a 3:4 screen (0.75) gets scale 1.5 and a
    // range of 3.5 to each side.
    if (aspect <= 0.5625f) {
        eng::LogDebug(aspect <= 0.45f          ? "9:20"
                      : aspect <= 9.0f / 19.0f ? "9:19"
                      : aspect <= 0.5f         ? "9:18"
                                               : "9:16");
        targetScale = 1.0f;
        targetWidth = 1.9f;
    } else {
        eng::LogDebug(aspect <= 2.0f / 3.0f ? "2:3" : "3:4");
        targetScale = targetIpad;
        targetWidth = 3.5f;
    }
}

void BoucingPad::OnDestroy() {
    if (BouncyLevelControl* control = subscribed_.get())
        control->OnWin.Unsubscribe(winSubscription_);
}

// There is no distance limit, so a press anywhere takes the nearest pad. Null entries are skipped,
// and the result is null if no pad is left.
eng::GameObject* BoucingPad::getDragTrans(eng::Vec2 point) {
    eng::GameObject* nearest = nullptr;
    float best = 0.0f;
    for (const eng::Ref<eng::GameObject>& pad : dragObjs) {
        eng::GameObject* p = pad.get();
        if (!p) continue;
        const float d = eng::Vec2::Distance(p->transform().position().xy(), point);
        if (!nearest || d < best) nearest = p, best = d;
    }
    return nearest;
}

bool BoucingPad::CheckMultiPoints() {
    if (listCheckCorrectPoints.empty()) return false;
    // All points are checked before any is moved, so a partly correct set stays untouched. This
    // pass also rules out null entries for the loop below.
    for (const eng::Ref<PointCheckCorrect>& point : listCheckCorrectPoints)
        if (!point || !point->isCorrect) return false;
    for (const eng::Ref<PointCheckCorrect>& point : listCheckCorrectPoints) point->MoveChild();
    return true;
}

void BoucingPad::Update() {
    BouncyLevelControl* control = bouncyLevelControl.get();
    if (dragObjs.empty() || !control || !control->canDrag) return;
    if (Controller* app = Controller::Instance.get(); app && app->IsPointerOverUIObject()) return;
    const eng::Input& input = eng::Input::Of(world());
    const eng::Vec2 touch = TouchHandler::GetMousePosition(world()).xy();
    if (input.GetMouseButtonDown(0)) {
        // Every press calls this, and StartGame ignores all calls after the first.
        control->StartGame();
        control->HideTut();
        if (eng::GameObject* pad = getDragTrans(touch)) {
            dragTrans = pad;
            // Keeping the gap between pad and finger stops the pad from jumping under the touch. A
            // pad at 0.5 pressed at 0.8 gives -0.3; with the finger at 1.5 the pad is at 1.2, and
            // at 2.5 it is held at the phone limit of 1.9.
            offSet = pad->transform().position().x - touch.x;
            isDragging = true;
        }
    }
    if (input.GetMouseButtonUp(0) && isDragging) {
        isDragging = false;
        CheckMultiPoints();
    }
    if (!isDragging) return;
    if (eng::GameObject* pad = dragTrans.get()) {
        const float x = std::clamp(touch.x + offSet, -targetWidth, targetWidth);
        const eng::Vec3 at = pad->transform().position();
        pad->transform().SetPosition({x, at.y, 0.0f});
    }
}

void BoucingPad::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!collision.CompareTag(tags::kPlayer)) return;
    eng::LogDebug("YO");
    const BouncyLevelControl* control = bouncyLevelControl.get();
    // After the win only the sound is dropped; the kick and the animation go on.
    if (!control || !control->isFinish) sounds::PlayClip(padSFX, 0.5f);
    if (eng::Rigidbody2D* body = collision.otherRigidbody) body->AddForce(transform().up() * force);
    if (eng::Animator* animator = anim.get()) animator->Play("BoucingPadAnim");
}

void BoucingPad::OnScale() {
    // Dragging is shut off before the tweens start, or Update would keep writing x against the
    // glide to the middle.
    if (BouncyLevelControl* control = bouncyLevelControl.get()) control->canDrag = false;
    eng::Tweens(world()).ScaleTo(gameObject(), eng::Vec3{targetScale, targetScale, 0.0f},
                                 kGrowTime);
    eng::Tweens(world()).MoveXTo(gameObject(), 0.0f, kGrowTime);
}

}  // namespace pondra
