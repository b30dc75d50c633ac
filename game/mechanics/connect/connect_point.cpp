// The pair-mode connect point.
#include "game/mechanics/connect/connect_point.h"

#include "engine/core/game_object.h"
#include "game/core/sounds.h"
#include "game/mechanics/connect/connect_controller.h"

namespace pondra {

// Links two points as mutual references: the starting point draws the line to its partner's
// anchor, and the partner shows its frame and asks the controller for a verdict. A link is stored
// on both ends, so unlinking and tinting also reach across to the other point. The partner's
// notification comes last, because the verdict it triggers reads both ends.
void ConnectPoint::DrawLine(eng::Vec2 p) {
    DrawLineAt(p, transform().position().z);
}

void ConnectPoint::ResetState(bool isFirstPoint) {
    isConnect = false;
    ShowFrame(false);
    CollapseLine();
    // The partner is told with false, so it clears its own end without calling back here; passing
    // true would make the two points reset each other in turn.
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
    otherPoint = c;
    DrawLine(c->startPoints.xy());
    c->IsConnectedBy(this);
}

void ConnectPoint::IsConnectedBy(ConnectPoint* c) {
    // Passing true also frees the partner of an older link, which would otherwise still count as
    // linked.
    if (isConnect) ResetState(true);
    isConnect = true;
    otherPoint = c;
    ShowFrame(true);
    ChangeColor(kConnectRight);
    if (ConnectController* controller = ConnectController::Instance.get()) controller->Check();
}

int ConnectPoint::Check() {
    ConnectPoint* partner = otherPoint.get();
    bool right = partner && partner->idPoint == idPoint;
    eng::Color tint = right ? kConnectRight : kConnectWrong;
    ChangeColor(tint);
    if (partner) partner->ChangeColor(tint);
    return right ? 1 : 0;
}

}  // namespace pondra
