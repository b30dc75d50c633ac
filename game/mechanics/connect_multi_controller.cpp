// Connect the rows.
#include "game/mechanics/connect_multi_controller.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/mechanics/connect_controller.h"
#include "game/mechanics/connect_point_inf.h"
#include "game/mechanics/touch_handler.h"
#include "game/services/analytics.h"

namespace pondra {

namespace {
// Handles the rows mode, where a stroke may pass through a middle point and link both of its
// sides. Update sends presses to Press, draws the selected point's line and links whatever point
// of another column the finger reaches. After reaching a middle point it selects that point at
// once, so the same drag continues to the next side. Check ends the level when every row is right.
constexpr float kPressRay = 100.0f;
constexpr float kSlideRay = 1000.0f;
}  // namespace

void ConnectMultiController::Reflect(eng::TypeBuilder<ConnectMultiController>& t) {
    IGame::Reflect(t);
    t.Field("lay", &ConnectMultiController::lay)
        .Field("listPoints", &ConnectMultiController::listPoints)
        .Field("onDrag", &ConnectMultiController::onDrag)
        .Method("Check", &ConnectMultiController::Check)
        .Method("ResetState", &ConnectMultiController::ResetState);
}

void ConnectMultiController::Start() {
    Instance = this;
    // The target is fixed at start from the list's size; entries added later would make the sum in
    // Check miss it.
    number = static_cast<int>(listPoints.size());
}

ConnectPointInf* ConnectMultiController::PointAt(eng::Vec2 touch, float length) const {
    return TouchHandler::FindOn<ConnectPointInf>(TouchHandler::PickAt(world(), touch, lay, length));
}

void ConnectMultiController::Select(ConnectPointInf& point) {
    tempPoint = &point;
    point.OnClickPoint();
    // Listeners run after tempPoint is set but before isClick and isDraw are.
    onDrag.Invoke();
    isClick = true;
    isDraw = true;
}

void ConnectMultiController::Press(eng::Vec2 touch) {
    ConnectPointInf* hit = PointAt(touch, kPressRay);
    ConnectPointInf* selected = tempPoint.get();
    if (!isClick || !selected) {
        if (!hit) return;
        // True frees both sides of a full middle point, while one with a single link keeps it. A
        // side point is unlinked in either case.
        hit->ResetState(true);
        Select(*hit);
        return;
    }
    if (!hit) {
        ResetState();
    } else if (hit->id == selected->id) {
        selected->CollapseLine();
        selected->OnEndClickPoint();
        tempPoint = hit;
        // False leaves a middle point's links alone, so moving the selection onto it loses
        // nothing; a side point is still unlinked.
        hit->ResetState(false);
        hit->OnClickPoint();
        isDraw = true;
    } else {
        selected->ConnectToPoint(hit);
        // Two side points of different columns do not link, so the selected one is still
        // unconnected here and loses its frame and line.
        ResetState();
    }
}

void ConnectMultiController::Update() {
    LevelMap* root = Map();
    if (root && root->isFinished) return;
    const eng::Input& input = eng::Input::Of(world());
    eng::Vec2 touch = TouchHandler::GetMousePosition(world()).xy();
    if (input.GetMouseButtonDown(0) && CanPlay()) Press(touch);
    if (isDraw)
        if (ConnectPointInf* selected = tempPoint.get()) {
            selected->DrawLine(touch);
            ConnectPointInf* under = PointAt(touch, kSlideRay);
            if (under && under->id != selected->id) {
                selected->ConnectToPoint(under);
                // All three are cleared before a middle point is selected below, because Select
                // sets them again for the rest of the stroke.
                tempPoint.Reset();
                isClick = false;
                isDraw = false;
                // Reaching a middle point goes on from it, so one stroke links both sides.
                if (auto* mid = dynamic_cast<ConnectMidPoint*>(under)) {
                    // With false the middle point keeps the link just made. True would free both
                    // sides if that link had filled it.
                    mid->ResetState(false);
                    Select(*mid);
                }
            }
        }
    if (input.GetMouseButtonUp(0) && isClick) {
        // The point's own line is folded, but a middle point's side lines are separate and stay.
        // The selection also stays, for linking by a second tap.
        if (ConnectPointInf* selected = tempPoint.get()) selected->CollapseLine();
        isDraw = false;
    }
}

void ConnectMultiController::ResetState() {
    isClick = false;
    isDraw = false;
    // A middle point with one side linked counts as connected, so dropping the selection leaves
    // its frame showing.
    if (ConnectPointInf* selected = tempPoint.get(); selected && !selected->isConnect) {
        selected->OnEndClickPoint();
        selected->CollapseLine();
    }
    tempPoint.Reset();
}

void ConnectMultiController::Check() {
    // Rows are tinted only when all are full, so a wrong row gives no hint while others are still
    // open.
    for (const auto& mid : listPoints)
        if (!mid || !mid->isConnectFull) return;
    int right = 0;
    // Each middle point adds 1 for its whole row, not per link: three rows with one wrong give 2
    // against a number of 3, and the event is logged.
    for (const auto& mid : listPoints) right += mid->Check();
    if (right == number)
        OnFinish();
    else
        Analytics::Log(ConnectController::WrongSetEvent());
}

}  // namespace pondra
