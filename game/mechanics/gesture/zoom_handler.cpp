// The pinch and its level options.
#include "game/mechanics/gesture/zoom_handler.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "engine/tween/tween_system.h"
#include "game/core/level_input.h"
#include "game/mechanics/drag/drag_object.h"
#include "game/mechanics/touch/touch_handler.h"

namespace pondra {

// Update takes hold of a tagged object between two fingers, then each frame eases its scale
// towards the starting scale times the growth of the finger spread. Once the x scale is within
// kDoneMargin of maxScale, Done latches isDone, which ends the pinch, and runs at most one level
// option. The options for level53 and level62 win at once. The one for level43 only arms
// colTrigger, and the win then comes from OnTriggerEnter2D through TakeInRoutine.
void ZoomHandler::Reflect(eng::TypeBuilder<ZoomHandler>& t) {
    BaseLevel::Reflect(t);
    t.Field("cam", &ZoomHandler::cam)
        .Field("target", &ZoomHandler::target)
        .Field("tagTarget", &ZoomHandler::tagTarget)
        .Field("colRaycast", &ZoomHandler::colRaycast)
        .Field("winParticle", &ZoomHandler::winParticle)
        .Field("maxScale", &ZoomHandler::maxScale)
        .Field("minScale", &ZoomHandler::minScale)
        .Field("isDone", &ZoomHandler::isDone)
        .Field("isScaleFinish", &ZoomHandler::isScaleFinish)
        .Field("level43", &ZoomHandler::level43)
        .Field("colTrigger", &ZoomHandler::colTrigger)
        .Field("refrigerator", &ZoomHandler::refrigerator)
        .Field("openImg", &ZoomHandler::openImg)
        .Field("lockImg", &ZoomHandler::lockImg)
        .Field("endElephant", &ZoomHandler::endElephant)
        .Field("endWin", &ZoomHandler::endWin)
        .Field("level53", &ZoomHandler::level53)
        .Field("enableObj", &ZoomHandler::enableObj)
        .Field("disableObj", &ZoomHandler::disableObj)
        .Field("cat", &ZoomHandler::cat)
        .Field("dog1", &ZoomHandler::dog1)
        .Field("dog2", &ZoomHandler::dog2)
        .Field("winCat", &ZoomHandler::winCat)
        .Field("winDog1", &ZoomHandler::winDog1)
        .Field("windog2", &ZoomHandler::windog2)
        .Field("level62", &ZoomHandler::level62)
        .Method("OnScaleFinish", &ZoomHandler::OnScaleFinish)
        .Method("DoWinLevel53", &ZoomHandler::DoWinLevel53)
        .Method("DoWinLevel62", &ZoomHandler::DoWinLevel62);
}

// Runs in two stages: the first frame with two fingers only picks the target and records its scale
// and the spread, and the frames after it do the scaling.
void ZoomHandler::Update() {
    if (isDone) return;
    const eng::Input& input = eng::Input::Of(world());
    std::vector<const eng::Touch*> down;
    for (const eng::Touch& touch : input.touches())
        if (touch.phase != eng::TouchPhase::Ended && touch.phase != eng::TouchPhase::Canceled)
            down.push_back(&touch);
    // Lifting a finger, adding a third or losing level input drops the target, so the next pinch
    // measures from the scale the object has by then.
    if (down.size() != 2 || !LevelTakesInput(TouchHandler::LevelOf(*this))) {
        target = nullptr;
        return;
    }
    posA = {input.ScreenToWorld(down[0]->position), 0.0f};
    posB = {input.ScreenToWorld(down[1]->position), 0.0f};
    mid = eng::Vec3::Lerp(posA, posB, 0.5f);
    float spread = eng::Vec3::Distance(posA, posB);
    if (!target) {
        eng::Collider2D* hit =
            eng::Physics2D::OverlapBox(world(), mid.xy(), {kPickSize, kPickSize}, 0.0f);
        // A spread of zero is refused because firstDist is the divisor of the ratio below.
        if (!hit || !hit->CompareTag(tagTarget) || spread <= 0.0f) return;
        target = &hit->gameObject();
        firstDist = spread;
        targetScale = target->transform().localScale();
        return;
    }
    eng::Transform& t = target->transform();
    // Both values are taken from the start of the pinch, so errors do not pile up from frame to
    // frame. With a starting scale of 0.6, fingers going from 2 to 3 units apart give 1.5 × 0.6 =
    // 0.9, which the default limits 0.52 and 1 leave alone.
    float ratio = firstDist > 0.0f ? spread / firstDist : 1.0f;
    float wantX = std::clamp(ratio * targetScale.x, minScale, maxScale);
    float wantY = std::clamp(ratio * targetScale.y, minScale, maxScale);
    // At 60 frames a second the step is about 0.33, so a scale of 0.6 wanting 0.9 goes to 0.7
    // first. From 0.05 seconds a frame upward the clamp makes it 1, and the scale lands on the
    // wanted value without overshooting.
    float step = eng::mathf::Clamp01(kFollowRate * world().time().deltaTime);
    eng::Vec3 scale = t.localScale();
    t.SetLocalScale(
        {eng::mathf::Lerp(scale.x, wantX, step), eng::mathf::Lerp(scale.y, wantY, step), scale.z});
    // This tests the eased scale, not the wanted one, so a quick spread still takes some frames to
    // finish. With maxScale at 1 it fires from 0.8.
    if (t.localScale().x >= maxScale - kDoneMargin) Done();
}

// isDone goes up first, so Update no longer writes a scale while the tween runs. If several level
// flags are set, level43 goes before level53, and level53 before level62.
void ZoomHandler::Done() {
    isDone = true;
    eng::Vec3 own = transform().localScale();
    eng::Tweens(world()).ScaleTo(gameObject(), {maxScale, maxScale, own.z}, 0.2f);
    if (!colRaycast || !colRaycast->enabled()) return;
    if (level43)
        OnScaleFinish();
    else if (level53)
        DoWinLevel53();
    else if (level62)
        DoWinLevel62();
}

// Both isScaleFinish and an enabled colTrigger are conditions in OnTriggerEnter2D, so a player
// arriving before this point is ignored.
void ZoomHandler::OnScaleFinish() {
    isScaleFinish = true;
    if (colRaycast) colRaycast->SetEnabled(false);
    if (colTrigger) colTrigger->SetEnabled(true);
    if (refrigerator && openImg) refrigerator->sprite = openImg;
}

void ZoomHandler::DoWinLevel53() {
    if (cat) {
        cat->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        if (winCat) cat->sprite = winCat;
    }
    if (dog1 && winDog1) dog1->sprite = winDog1;
    if (dog2 && windog2) dog2->sprite = windog2;
    if (colRaycast) colRaycast->SetEnabled(false);
    for (auto& object : enableObj)
        if (object) object->SetActive(true);
    // This runs after the enabling loop, so an object in both lists ends up inactive.
    for (auto& object : disableObj)
        if (object) object->SetActive(false);
    eng::Tweens(world()).MoveLocalYTo(gameObject(), 0.0f, 0.5f);
    if (winParticle) winParticle->Play();
    FinishLevel(1.0f);
}

void ZoomHandler::DoWinLevel62() {
    eng::Tweens(world()).MoveLocalYTo(gameObject(), 1.7f, 0.5f);
    if (winParticle) winParticle->Play();
    FinishLevel(1.0f);
}

void ZoomHandler::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!level43 || !isScaleFinish || !other.CompareTag("Player")) return;
    if (colTrigger && !colTrigger->enabled()) return;
    eng::GameObject& player = other.gameObject();
    if (auto* drag = player.GetComponent<DragObject>()) drag->SetEnabled(false);
    // With the trigger off, a second entry stops at the check above and cannot start the routine
    // again.
    if (colTrigger) colTrigger->SetEnabled(false);
    StartSequence(TakeInRoutine(&player));
}

// The routine keeps its own Ref to the player and tests it again after the wait, as the object may
// be gone by then. The level finishes about 1.5 seconds after the entry: 1 second for the player's
// move and a pause, then 0.5 for the refrigerator's move.
eng::Sequence ZoomHandler::TakeInRoutine(eng::Ref<eng::GameObject> player) {
    if (player && endElephant)
        eng::Tweens(world()).MoveTo(*player, endElephant->transform().position(), 0.5f);
    co_await eng::Wait(1.0f);
    if (player) player->SetActive(false);
    if (refrigerator && lockImg) refrigerator->sprite = lockImg;
    if (refrigerator && endWin)
        eng::Tweens(world()).MoveTo(refrigerator->gameObject(), endWin->transform().position(),
                                    0.5f);
    co_await eng::Wait(0.5f);
    if (winParticle) winParticle->Play();
    FinishLevel();
}

void ZoomObjectControl::Reflect(eng::TypeBuilder<ZoomObjectControl>& t) {
    t.Field("zoomHandler", &ZoomObjectControl::zoomHandler)
        .Method("OnWin", &ZoomObjectControl::OnWin);
}

}  // namespace pondra
