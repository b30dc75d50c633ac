// The drag controller: pick-up of the nearest piece, following, release and the win tests.
#include "game/mechanics/drag/drag_controller.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "game/core/game_controller.h"
#include "game/core/level_input.h"
#include "game/core/level_map.h"
#include "game/mechanics/drag/dragable_obj.h"
#include "game/mechanics/drag/point_check_correct.h"

namespace pondra {

namespace {

// The pick-up ray: a point test straight into the screen.
constexpr float kPickDistance = 100.0f;
// Moved along depth after a drop so that the points look at the piece once more.
constexpr float kDropNudge = 0.001f;

// Drops the depth, so that distances and offsets are measured in the plane of the screen only.
eng::Vec2 XY(eng::Vec3 v) {
    return {v.x, v.y};
}

}  // namespace

// The current level wins; the search through the parents is only the fallback, and the result is
// null when neither finds one.
LevelMap* DragLevelOf(const eng::Component& near) {
    if (LevelMap* current = CurrentLevelMap()) return current;
    return near.gameObject().GetComponentInParent<LevelMap>();
}

bool DragInputOpen(const eng::Component& near) {
    LevelMap* root = DragLevelOf(near);
    return LevelTakesInput(root);
}

eng::Vec2 PointerWorld(const eng::Component& near) {
    return eng::Input::Of(near.world()).MouseWorldPosition();
}

void DragController::Reflect(eng::TypeBuilder<DragController>& t) {
    IGame::Reflect(t);
    t.Field("isDragging", &DragController::isDragging)
        .Field("dragTrans", &DragController::dragTrans)
        .Field("dragObjs", &DragController::dragObjs)
        .Field("numberObjDrags", &DragController::numberObjDrags)
        .Field("isLevelLayerMask", &DragController::isLevelLayerMask)
        .Field("dir", &DragController::dir)
        .Field("onWin", &DragController::onWin)
        .Field("listCheckCorrectPoints", &DragController::listCheckCorrectPoints)
        .Field("isActive", &DragController::isActive)
        .Method("UpdateState", &DragController::UpdateState)
        .Method("EndDrag", &DragController::EndDrag)
        .Method("CheckMultiPoints", &DragController::CheckMultiPoints)
        .Method("Finish", &DragController::Finish)
        .Method("SetActive", &DragController::SetActive);
}

void DragController::Start() {
    // Set in Start, so code that reads `Instance` during Awake does not find this controller yet.
    Instance = this;
    lay = world().layers().GetMask({"IsSet"});
}

// Runs pick-up, follow and release in that order, so a press and release within one frame still
// passes through all three. A missing game controller or level does not block the drag; only one
// that is present and says no does.
void DragController::Update() {
    if (!isActive || dragObjs.empty()) return;
    if (GameController* game = GameController::Instance.get(); game && !game->canTap) return;
    if (LevelMap* root = Level(); root && root->isFinished) return;

    const eng::Input& input = eng::Input::Of(world());
    eng::Vec2 touch = input.MouseWorldPosition();
    if (input.GetMouseButtonDown(0)) PickUp(touch);
    if (isDragging) Follow(touch);
    if (input.GetMouseButtonUp(0)) Release();
}

void DragController::PickUp(eng::Vec2 touch) {
    // With no direction the ray tests just the touched point. A hit on the "IsSet" layer means
    // something already placed lies there, and no drag begins.
    if (eng::Physics2D::Raycast(world(), touch, {0.0f, 0.0f}, kPickDistance, lay)) return;
    if (eng::Input::Of(world()).IsPointerOverInterface()) return;
    eng::GameObject* piece = NearestPiece(touch);
    if (!piece) return;
    isDragging = true;
    dragTrans = piece;
    if (!isLevelLayerMask)
        if (DragableObj* d = piece->GetComponent<DragableObj>()) d->Dragging();
    // Keeps the piece from jumping to the finger: a piece at x 3 touched at x 2.5 gives 0.5, and
    // with a factor of 1 a finger at x 4 then puts it at 4.5. Taken after Dragging, so it fits the
    // position that call leaves.
    offSet = XY(piece->transform().position()) - touch;
}

// There is no largest distance, so a press far from every piece still picks the nearest one. Null
// comes back only when the list holds no live piece.
eng::GameObject* DragController::NearestPiece(eng::Vec2 touch) const {
    // The first piece of the list is the first candidate whatever its state; the others count
    // only while active, and only when strictly nearer, so that ties go to the earlier piece.
    eng::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < dragObjs.size(); ++i) {
        eng::GameObject* piece = dragObjs[i].get();
        if (!piece) continue;
        if (best && !piece->activeInHierarchy()) continue;
        float distance = eng::Vec2::Distance(XY(piece->transform().position()), touch);
        if (!best || distance < bestDistance) {
            best = piece;
            bestDistance = distance;
        }
    }
    return best;
}

void DragController::Follow(eng::Vec2 touch) {
    eng::GameObject* piece = dragTrans.get();
    if (!piece) return;
    eng::Vec3 now = piece->transform().position();
    eng::Vec2 wanted = touch + offSet;
    // An axis with a factor other than 1 keeps its own coordinate and adds the scaled motion;
    // a factor of 0 locks it.
    float x = (dir.x == 1.0f ? 0.0f : now.x) + wanted.x * dir.x;
    float y = (dir.y == 1.0f ? 0.0f : now.y) + wanted.y * dir.y;
    // Depth returns to 0 on each step, so the nudges of earlier drops do not add up on a dragged
    // piece.
    piece->transform().SetPosition({x, y, 0.0f});
}

// `dragTrans` stays set after the release; ResetDrag and EndDrag are what clear it.
void DragController::Release() {
    isDragging = false;
    if (eng::GameObject* piece = dragTrans.get()) {
        StartSequence(NudgeDepth(piece));
        if (DragableObj* d = piece->GetComponent<DragableObj>()) d->EndDrag2();
    }
    // The test for an empty list matters: CheckMultiPoints finds nothing wrong in one and would
    // finish the level at the first release.
    if (!listCheckCorrectPoints.empty()) CheckMultiPoints();
}

eng::Sequence DragController::NudgeDepth(eng::Ref<eng::GameObject> piece) {
    // Waiting for the end of the frame lets EndDrag2 run before the piece moves. The piece may be
    // gone by then, hence the Ref and the test after the wait.
    co_await eng::EndOfFrame();
    if (eng::GameObject* p = piece.get()) p->transform().Translate({0.0f, 0.0f, kDropNudge});
}

// Counts down the pieces still to be placed: from 3, the third call finishes. Further calls go
// below zero, and OnFinish absorbs them.
void DragController::UpdateState() {
    --numberObjDrags;
    if (numberObjDrags <= 0) OnFinish();
}

// Ends the drag and takes the placed piece out of `dragObjs`, so it cannot be picked up again;
// null only ends the drag. Once the list is empty, Update stops at its first test.
void DragController::ResetDrag(eng::Transform* piece) {
    isDragging = false;
    dragTrans.Reset();
    if (!piece) return;
    eng::GameObject* placed = &piece->gameObject();
    std::erase_if(dragObjs,
                  [placed](const eng::Ref<eng::GameObject>& p) { return p.get() == placed; });
}

// Unlike ResetDrag, leaves the piece in the list, so it can be picked up again.
void DragController::EndDrag() {
    isDragging = false;
    dragTrans.Reset();
}

// Two passes, so no region moves its child unless all are correct. A null region fails the first
// pass, which is why the second can use each one untested.
void DragController::CheckMultiPoints() {
    if (LevelMap* root = Level(); root && root->isFinished) return;
    for (const eng::Ref<PointCheckCorrect>& region : listCheckCorrectPoints)
        if (!region || !region->isCorrect) return;
    for (const eng::Ref<PointCheckCorrect>& region : listCheckCorrectPoints) region->MoveChild();
    OnFinish();
}

// `finishing_` lets the end run once, though both UpdateState and CheckMultiPoints can ask for it.
// Dragging stops at once, while the win itself waits for `timeDelayFinish`.
void DragController::OnFinish() {
    if (finishing_) return;
    finishing_ = true;
    actionPreFinish.Invoke();
    isActive = false;
    Invoke("Finish", timeDelayFinish, [this] { Finish(); });
}

void DragController::Finish() {
    // Names the base class on purpose: the override would return at `finishing_`, and the level
    // would not finish.
    IGame::OnFinish();
    onWin.Invoke();
}

void DragController::SetActive(bool active) {
    isActive = active;
}

}  // namespace pondra
