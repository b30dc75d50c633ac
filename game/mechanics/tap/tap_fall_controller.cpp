// The claw.
#include "game/mechanics/tap/tap_fall_controller.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "game/core/sounds.h"
#include "game/mechanics/touch/touch_handler.h"

namespace pondra {

namespace {
// Plays a single drop of the claw as a chain of timed steps. A press in Update stops the carrier
// and calls Open, which schedules MoveDown; FixedUpdate then moves the claw until a piece or
// maxDrop ends the drop, and Close schedules Check to judge it. isTap is never cleared here, so
// Update starts only one drop, and move is true only during the fall.
constexpr float kThrowVolume = 0.5f;
}

void TapFallController::Reflect(eng::TypeBuilder<TapFallController>& t) {
    IGame::Reflect(t);
    t.Field("id", &TapFallController::id)
        .Field("mObj", &TapFallController::mObj)
        .Field("anim", &TapFallController::anim)
        .Field("direct", &TapFallController::direct)
        .Field("speed", &TapFallController::speed)
        .Field("xObj", &TapFallController::xObj)
        .Field("onWin", &TapFallController::onWin)
        .Field("onLose", &TapFallController::onLose)
        .Field("throwSfx", &TapFallController::throwSfx)
        .Field("timeOpen", &TapFallController::timeOpen)
        .Field("timeClose", &TapFallController::timeClose)
        .Field("maxDrop", &TapFallController::maxDrop)
        .Method("Open", &TapFallController::Open)
        .Method("Close", &TapFallController::Close)
        .Method("MoveDown", &TapFallController::MoveDown)
        .Method("Check", &TapFallController::Check)
        .Method("ShowLXObj", &TapFallController::ShowLXObj);
}

void TapFallController::Update() {
    if (isTap || !eng::Input::Of(world()).GetMouseButtonDown(0) || !CanPlay()) return;
    isTap = true;
    StopCarrier();
    Open();
}

void TapFallController::StopCarrier() {
    // The animator fallback below applies only to a linked mObj; when the claw stands in as its
    // own carrier, its animator is left running.
    eng::GameObject* carrier = mObj ? mObj.get() : &gameObject();
    if (IClawCarrier* mover = TouchHandler::FindOn<IClawCarrier>(carrier)) {
        mover->Stop();
    } else if (mObj) {
        if (eng::Animator* swing = mObj->GetComponent<eng::Animator>()) swing->SetEnabled(false);
    }
}

void TapFallController::Open() {
    if (eng::Animator* a = anim.get()) a->SetBool(kOpenBool, true);
    Invoke("MoveDown", timeOpen, [this] { MoveDown(); });
}

void TapFallController::Close() {
    if (eng::Animator* a = anim.get()) a->SetBool(kOpenBool, false);
    Invoke("Check", timeClose, [this] { Check(); });
}

void TapFallController::MoveDown() {
    sounds::PlayClip(throwSfx, kThrowVolume);
    // Measured afresh for each drop, since MoveDown can also be called by name.
    dropped_ = 0.0f;
    move = true;
}

void TapFallController::FixedUpdate() {
    if (!move) return;
    eng::Vec2 step = direct * speed;
    transform().Translate({step, 0.0f});
    // Adds distance rather than height, so a slanted direct works too. With the defaults each step
    // is 0.1 long and a miss comes after about 120 physics steps. A zero direct or speed would
    // never reach maxDrop.
    dropped_ += step.Length();
    if (dropped_ >= maxDrop) EndDrop();
}

void TapFallController::OnTriggerEnter2D(eng::Collider2D& other) {
    // Pieces passing by before the drop, or after the claw has closed, are not caught.
    if (!move || x) return;
    DragableObj* piece = other.gameObject().GetComponent<DragableObj>();
    if (!piece) return;
    x = piece;
    gotTrans = &other.gameObject();
    EndDrop();
}

void TapFallController::EndDrop() {
    // Cleared before closing, so neither a further physics step nor another contact can end the
    // same drop twice and schedule a second Check.
    move = false;
    Close();
}

void TapFallController::Check() {
    if (DragableObj* caught = x.get(); caught && caught->id == id)
        OnFinish();
    else
        OnLose();  // a wrong piece, or an empty claw
}

void TapFallController::ShowLXObj() {
    eng::GameObject* mark = xObj.get();
    eng::GameObject* caught = gotTrans.get();
    // Does nothing after an empty drop, because gotTrans is set only by a catch.
    if (!mark || !caught) return;
    mark->transform().SetPosition(caught->transform().position());
    mark->SetActive(true);
}

void TapFallController::OnFinish() {
    // The linked callbacks run before the base class handles the result; OnLose keeps the same
    // order.
    onWin.Invoke();
    IGame::OnFinish();
}

void TapFallController::OnLose() {
    onLose.Invoke();
    IGame::OnLose();
}

}  // namespace pondra
