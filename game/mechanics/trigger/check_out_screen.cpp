// The out-of-screen watcher.
#include "game/mechanics/trigger/check_out_screen.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/mechanics/physical/frame_step.h"
#include "game/mechanics/physical/screen_edges.h"

namespace pondra {

// Builds four edges around the camera's view, polls one collider against them and carries the
// object on outward after a touch. Awake builds the edges, Update polls until `isDeactive` is set,
// and from the next frame on it only moves the object. The edges stay where the camera's view was
// when they were built.
void CheckOutScreen::Reflect(eng::TypeBuilder<CheckOutScreen>& t) {
    t.Field("other", &CheckOutScreen::other)
        .Field("otherTrans", &CheckOutScreen::otherTrans)
        .Field("colDepth", &CheckOutScreen::colDepth)
        .Field("zPosition", &CheckOutScreen::zPosition)
        .Field("speed", &CheckOutScreen::speed)
        .Field("actionOnOut", &CheckOutScreen::actionOnOut)
        .Method("InitCol", &CheckOutScreen::InitCol)
        .Method("Check", &CheckOutScreen::Check)
        .Method("Action", &CheckOutScreen::Action);
}

void CheckOutScreen::Awake() {
    InitCol();
}

void CheckOutScreen::InitCol() {
    const CameraView view = MainCameraView(world());
    cameraPos = view.cameraPos;
    screenSize = view.screenSize;
    const eng::Vec2 c = cameraPos.xy();
    const eng::Vec2 half = screenSize;
    const eng::Vec3 sides{colDepth, 2.0f * half.y, colDepth};
    const eng::Vec3 caps{2.0f * half.x, colDepth, colDepth};
    auto make = [&](const char* name, eng::Vec3 scale, eng::Vec2 at) {
        return MakeEdgeCollider(gameObject(), name, scale, {at, zPosition}, true);
    };
    // Half a thickness is added so that the inner face lies on the view's border: with the centre
    // at 0, a half height of 5 and a depth of 4, the top edge is centred at 7 and spans 5 to 9.
    eng::Collider2D* top = make("TopCollider", caps, {c.x, c.y + half.y + 0.5f * caps.y});
    eng::Collider2D* bottom = make("BottomCollider", caps, {c.x, c.y - half.y - 0.5f * caps.y});
    eng::Collider2D* right = make("RightCollider", sides, {c.x + half.x + 0.5f * sides.x, c.y});
    eng::Collider2D* left = make("LeftCollider", sides, {c.x - half.x - 0.5f * sides.x, c.y});
    topCollider = &top->gameObject();
    bottomCollider = &bottom->gameObject();
    rightCollider = &right->gameObject();
    leftCollider = &left->gameObject();
    // Check reads this list by index, so the order sets the direction each edge stands for.
    listCols = {top, right, bottom, left};
}

void CheckOutScreen::Check() {
    const eng::Collider2D* watched = other.get();
    if (!watched || listCols.size() < 4) return;
    auto touches = [&](size_t i) {
        const eng::Collider2D* edge = listCols[i].get();
        return edge && edge->IsTouching(*watched);
    };
    float horizontal = 0.0f;
    float vertical = 0.0f;
    // Later edges overwrite earlier ones on the same axis.
    if (touches(0)) vertical = 1.0f, isDeactive = true;
    // Edges on different axes combine: touching top and right gives (1, 1), a diagonal exit, while
    // top and bottom together give -1, down.
    if (touches(1)) horizontal = 1.0f, isDeactive = true;
    if (touches(2)) vertical = -1.0f, isDeactive = true;
    if (touches(3)) horizontal = -1.0f, isDeactive = true;
    vel = {horizontal * speed, vertical * speed, 0.0f};
    // Update stops calling Check once the flag is set, so its polling schedules this only once.
    if (isDeactive) Invoke("Action", kActionDelay, [this] { Action(); });
}

void CheckOutScreen::Update() {
    if (!isDeactive) {
        Check();
        return;
    }
    // Without its own mover set, the watched object is what moves.
    eng::GameObject* leaving = otherTrans ? otherTrans.get()
                               : other    ? &other->gameObject()
                                          : nullptr;
    // `vel` is a step at 60 frames a second, so the default 0.03 makes about 1.8 units a second.
    // The movement does not stop when `actionOnOut` has run.
    if (leaving) leaving->transform().Translate(vel * FrameSteps(world()));
}

}  // namespace pondra
