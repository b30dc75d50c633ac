// The middle and side points of connect-the-rows levels.
#include "game/mechanics/connect/connect_point_inf.h"

#include "engine/core/game_object.h"
#include "game/core/sounds.h"
#include "game/mechanics/connect/connect_multi_controller.h"

namespace pondra {

// ----- ConnectPoint230 ----------------------------------------------------------------

void ConnectPoint230::Reflect(eng::TypeBuilder<ConnectPoint230>& t) {
    ConnectPointInf::Reflect(t);
    t.Field("isLeft", &ConnectPoint230::isLeft);
}

// The flag is ignored: a side point has one link at most, so a reset frees it in either case. The
// middle point empties its slot and folds its side line, since the visible link belongs to it and
// not to this point.
void ConnectPoint230::ResetState(bool) {
    isConnect = false;
    ShowFrame(false);
    CollapseLine();
    if (ConnectMidPoint* mid = midPoint.get()) mid->ResetStateWithPoint(this);
    midPoint.Reset();
}

void ConnectPoint230::ConnectToPoint(ConnectPointInf* c) {
    // This point's own line only follows the finger. The finished link is drawn by the middle
    // point's side line, so this one is folded first, even when `c` turns out to be no middle
    // point.
    CollapseLine();
    // Only a middle point links to a side point; two side points never link.
    if (auto* mid = dynamic_cast<ConnectMidPoint*>(c)) mid->ConnectToPoint(this);
}

void ConnectPoint230::IsConnectedBy(ConnectPointInf* c) {
    auto* mid = dynamic_cast<ConnectMidPoint*>(c);
    if (!mid) return;
    // This must run before midPoint is overwritten, because the reset uses the old value to empty
    // the slot in the previous middle point.
    if (isConnect) ResetState(false);
    isConnect = true;
    midPoint = mid;
    ShowFrame(true);
    ChangeColor(kConnectRight);
}

// ----- ConnectMidPoint ----------------------------------------------------------------

void ConnectMidPoint::Reflect(eng::TypeBuilder<ConnectMidPoint>& t) {
    ConnectPointInf::Reflect(t);
    t.Field("leftTrans", &ConnectMidPoint::leftTrans)
        .Field("righTrans", &ConnectMidPoint::righTrans)
        .Field("leftLine", &ConnectMidPoint::leftLine)
        .Field("rightLine", &ConnectMidPoint::rightLine)
        .Method("Check", &ConnectMidPoint::Check);
}

void ConnectMidPoint::DrawSide(eng::LineRenderer* line, eng::Vec3 from, eng::Vec3 to) {
    if (!line) return;
    line->SetPositionCount(2);
    line->SetPosition(0, from);
    // The far end takes the depth of the near end, so the whole line lies at the middle point's
    // depth whatever the depth of the side point.
    line->SetPosition(1, {to.xy(), from.z});
}

void ConnectMidPoint::SetUp() {
    ConnectPointInf::SetUp();
    // Without an assigned anchor the middle point's own position is used. Both positions are read
    // once here, and the lines start with both ends on them, so they have no length.
    leftPoint = (leftTrans ? leftTrans.get() : &gameObject())->transform().position();
    rightPoint = (righTrans ? righTrans.get() : &gameObject())->transform().position();
    DrawSide(leftLine.get(), leftPoint, leftPoint);
    DrawSide(rightLine.get(), rightPoint, rightPoint);
}

void ConnectMidPoint::UpdateFull() {
    isConnectFull = leftConnectPoint && rightConnectPoint;
}

void ConnectMidPoint::ConnectToPoint(ConnectPointInf* c) {
    CollapseLine();
    auto* side = dynamic_cast<ConnectPoint230*>(c);
    if (!side) return;
    // A reference to the member, so the assignment below fills the chosen side itself.
    eng::Ref<ConnectPoint230>& slot = side->isLeft ? leftConnectPoint : rightConnectPoint;
    // The old occupant goes before the new one is stored. Its reset comes back through
    // ResetStateWithPoint, which clears this slot and folds the side line; done later, it would
    // undo the new link's line.
    if (ConnectPoint230* held = slot.get()) held->ResetState(false);
    slot = side;
    eng::LineRenderer* line = side->isLeft ? leftLine.get() : rightLine.get();
    DrawSide(line, side->isLeft ? leftPoint : rightPoint, side->startPoints);
    if (line) line->SetColor(kConnectRight);
    ShowFrame(true);
    ChangeColor(kConnectRight);
    isConnect = true;
    sounds::PlayClip(sounds::AppearClip(), 1.0f);
    // A side linked here before was let go above, so only a link elsewhere is dropped here.
    side->IsConnectedBy(this);
    // The full flag has to be current before the controller is asked, since the controller judges
    // only when every middle point is full.
    UpdateFull();
    if (ConnectMultiController* controller = ConnectMultiController::Instance.get())
        controller->Check();
}

void ConnectMidPoint::ResetStateWithPoint(ConnectPoint230* point) {
    // Read before the slots change, to decide about the frame. From a full point, losing the right
    // side keeps the frame and isConnect, as the left link remains; losing the left side next
    // finds wasFull false, hides the frame and clears isConnect.
    const bool wasFull = isConnectFull;
    if (leftConnectPoint.get() == point) {
        leftConnectPoint.Reset();
        DrawSide(leftLine.get(), leftPoint, leftPoint);
    }
    if (rightConnectPoint.get() == point) {
        rightConnectPoint.Reset();
        DrawSide(rightLine.get(), rightPoint, rightPoint);
    }
    if (point) point->midPoint.Reset();
    if (!wasFull) ShowFrame(false);
    // With both sides empty nothing is linked here any more.
    if (!leftConnectPoint && !rightConnectPoint) isConnect = false;
    UpdateFull();
}

void ConnectMidPoint::ResetState(bool isDragged) {
    // A middle point with one side linked keeps that link when pressed, so the second side can be
    // added to it. With false even a full point is left alone.
    if (!isConnectFull || !isDragged) return;
    isConnect = false;
    isConnectFull = false;
    ShowFrame(false);
    CollapseLine();
    // The slots are not cleared here directly: each side point's reset calls ResetStateWithPoint,
    // which empties its slot and folds its side line.
    if (ConnectPoint230* left = leftConnectPoint.get()) left->ResetState(false);
    if (ConnectPoint230* right = rightConnectPoint.get()) right->ResetState(false);
}

// Each side is judged against this point's key, and an empty side counts as wrong. With key 3,
// left 3 and right 5, the middle point, the right line and the right point turn red, the left side
// keeps its tint, and the result is 0.
int ConnectMidPoint::Check() {
    ConnectPoint230* left = leftConnectPoint.get();
    ConnectPoint230* right = rightConnectPoint.get();
    const bool leftRight = left && left->idPoint == idPoint;
    const bool rightRight = right && right->idPoint == idPoint;
    if (leftRight && rightRight) {
        ChangeColor(kConnectRight);
        for (eng::LineRenderer* line : {leftLine.get(), rightLine.get()})
            if (line) line->SetColor(kConnectRight);
        left->ChangeColor(kConnectRight);
        right->ChangeColor(kConnectRight);
        return 1;
    }
    ChangeColor(kConnectWrong);
    if (!leftRight) {
        if (eng::LineRenderer* line = leftLine.get()) line->SetColor(kConnectWrong);
        if (left) left->ChangeColor(kConnectWrong);
    }
    if (!rightRight) {
        if (eng::LineRenderer* line = rightLine.get()) line->SetColor(kConnectWrong);
        if (right) right->ChangeColor(kConnectWrong);
    }
    return 0;
}

}  // namespace pondra
