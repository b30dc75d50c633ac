// The pair-mode connect point.
#include "game/mechanics/connect_point.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/sounds.h"
#include "game/mechanics/connect_controller.h"

namespace pondra {

// Links two points as a pair and shows whether the pair is right. Start runs SetUp, which stores
// the anchor position that lines are later drawn from. ConnectToPoint on the dragged point records
// its half of the link and draws the line, then IsConnectedBy on the other point records the
// second half and asks the ConnectController for a verdict. ResetState undoes both halves.
void ConnectPoint::Reflect(eng::TypeBuilder<ConnectPoint>& t) {
    t.Field("id", &ConnectPoint::id)
        .Field("idPoint", &ConnectPoint::idPoint)
        .Field("trans", &ConnectPoint::trans)
        .Field("startTrans", &ConnectPoint::startTrans)
        .Field("lr", &ConnectPoint::lr)
        .Field("trueFrame", &ConnectPoint::trueFrame)
        .Method("ResetState", &ConnectPoint::ResetState)
        .Method("OnClickPoint", &ConnectPoint::OnClickPoint)
        .Method("ChangeColor", &ConnectPoint::ChangeColor)
        .Method("OnEndClickPoint", &ConnectPoint::OnEndClickPoint);
}

void ConnectPoint::Awake() {
    if (!lr) lr = GetComponent<eng::LineRenderer>();
}

void ConnectPoint::SetUp() {
    trans = &gameObject();
    if (!lr) lr = GetComponent<eng::LineRenderer>();
    eng::GameObject* anchor = startTrans ? startTrans.get() : &gameObject();
    // The anchor is read once here, so a point that moves afterwards still draws from its old
    // position.
    startPoints = anchor->transform().position();
    CollapseLine();
}

void ConnectPoint::DrawLine(eng::Vec2 p) {
    eng::LineRenderer* line = lr.get();
    if (!line) return;
    line->SetPositionCount(2);
    line->SetPosition(0, startPoints);
    line->SetPosition(1, {p, transform().position().z});
}

void ConnectPoint::ShowFrame(bool shown) {
    if (eng::GameObject* frame = trueFrame.get()) frame->SetActive(shown);
}

void ConnectPoint::ChangeColor(eng::Color color) {
    if (eng::GameObject* frame = trueFrame.get())
        if (auto* sprite = frame->GetComponent<eng::SpriteRenderer>()) sprite->SetColor(color);
    if (eng::LineRenderer* line = lr.get()) line->SetColor(color);
}

void ConnectPoint::OnClickPoint() {
    ShowFrame(true);
    ChangeColor(kConnectRight);
}

void ConnectPoint::OnEndClickPoint() {
    ShowFrame(false);
}

// With true the partner is reset too; it gets false, so the call does not bounce back.
void ConnectPoint::ResetState(bool isFirstPoint) {
    isConnect = false;
    ShowFrame(false);
    CollapseLine();
    if (ConnectPoint* partner = otherPoint.get()) {
        otherPoint.Reset();
        if (isFirstPoint) partner->ResetState(false);
    }
    otherPoint.Reset();
}

void ConnectPoint::ConnectToPoint(ConnectPoint* c) {
    if (!c) return;
    isConnect = true;
    sounds::PlayClip(sounds::AppearClip(), 1.0f);
    // Set before IsConnectedBy is called, because that call ends in the controller's Check, by
    // which time both halves must be in place.
    otherPoint = c;
    DrawLine(c->startPoints.xy());
    c->IsConnectedBy(this);
}

void ConnectPoint::IsConnectedBy(ConnectPoint* c) {
    // Must come before the new link is stored: ResetState clears isConnect and otherPoint, and
    // would wipe it.
    if (isConnect) ResetState(true);
    isConnect = true;
    otherPoint = c;
    ShowFrame(true);
    ChangeColor(kConnectRight);
    if (ConnectController* controller = ConnectController::Instance.get()) controller->Check();
}

// Compares keys and tints both ends: 3 against 3 returns 1, while 3 against 4 returns 0, as does a
// point without a partner.
int ConnectPoint::Check() {
    ConnectPoint* partner = otherPoint.get();
    bool right = partner && partner->idPoint == idPoint;
    eng::Color tint = right ? kConnectRight : kConnectWrong;
    ChangeColor(tint);
    if (partner) partner->ChangeColor(tint);
    return right ? 1 : 0;
}

}  // namespace pondra
