// Connect the pairs.
#include "game/mechanics/connect_controller.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/core/game_controller.h"
#include "game/mechanics/connect_point.h"
#include "game/mechanics/touch_handler.h"
#include "game/services/analytics.h"

namespace pondra {

namespace {
// Handles the pairs mode: each frame turns pointer input into a selected point, a line following
// the finger and finally a link. Press deals with taps, while Update deals with dragging and
// release; both finish by calling ConnectToPoint on the selected point. Check judges the whole set
// once all listed points are linked, and either finishes the level or logs the wrong set.
constexpr float kPressRay = 100.0f;
constexpr float kSlideRay = 1000.0f;
}  // namespace

void ConnectController::Reflect(eng::TypeBuilder<ConnectController>& t) {
    IGame::Reflect(t);
    t.Field("lay", &ConnectController::lay)
        .Field("listPoints", &ConnectController::listPoints)
        .Field("number", &ConnectController::number)
        .Method("Check", &ConnectController::Check)
        .Method("ResetState", &ConnectController::ResetState);
}

std::string ConnectController::WrongSetEvent() {
    // Both values fall back to defaults when there is no game controller, so a name is produced in
    // any case.
    GameController* game = GameController::Instance.get();
    GameMode mode = game ? game->currentMode : GameMode::VizirIrav;
    int level = game ? game->currentLevel : 0;
    return "CHECKWIN_MODE_" + std::string(ModeName(mode)) + "_LEVEL_" + Analytics::LevelTag(level);
}

void ConnectController::Start() {
    Instance = this;
}

ConnectPoint* ConnectController::PointAt(eng::Vec2 touch, float length) const {
    return TouchHandler::FindOn<ConnectPoint>(TouchHandler::PickAt(world(), touch, lay, length));
}

void ConnectController::Select(ConnectPoint& point) {
    tempPoint = &point;
    point.OnClickPoint();
}

void ConnectController::Press(eng::Vec2 touch) {
    ConnectPoint* hit = PointAt(touch, kPressRay);
    ConnectPoint* selected = tempPoint.get();
    if (!isClick || !selected) {
        if (!hit) return;
        // Pressing a linked point first frees it and its partner, so the new link starts from an
        // unlinked point.
        hit->ResetState(true);
        Select(*hit);
        isClick = true;
        isDraw = true;
        return;
    }
    // A second press while a point is selected: the tap-then-tap way of linking.
    if (!hit) {
        ResetState();
    } else if (hit->id == selected->id) {
        // The old selection loses its line and frame before the new one is shown. If the same
        // point was pressed again, it is hidden and shown anew.
        selected->CollapseLine();
        selected->OnEndClickPoint();
        Select(*hit);
        isDraw = true;
    } else {
        selected->ConnectToPoint(hit);
        // Linking has set isConnect on the selected point, so this clears the selection without
        // folding the new line.
        ResetState();
    }
}

void ConnectController::Update() {
    LevelMap* root = Map();
    if (root && root->isFinished) return;
    const eng::Input& input = eng::Input::Of(world());
    eng::Vec2 touch = TouchHandler::GetMousePosition(world()).xy();
    if (input.GetMouseButtonDown(0) && CanPlay()) Press(touch);
    if (isDraw)
        if (ConnectPoint* selected = tempPoint.get()) {
            selected->DrawLine(touch);
            // Sliding onto a point of the other side links at once, finger still down.
            ConnectPoint* under = PointAt(touch, kSlideRay);
            // The finger starts on the selected point itself, and comparing ids keeps that point
            // and others of its side from being linked.
            if (under && under->id != selected->id) {
                selected->ConnectToPoint(under);
                // isDraw may stay true here: with no selection nothing is drawn, and the next
                // first press sets it again.
                tempPoint.Reset();
                isClick = false;
            }
        }
    // Only the line is folded on release. The selection and isClick stay, so a tap on the other
    // side can still link. After a slide isClick is false, and the finished line is left in place.
    if (input.GetMouseButtonUp(0) && isClick) {
        if (ConnectPoint* selected = tempPoint.get()) selected->CollapseLine();
        isDraw = false;
    }
}

void ConnectController::ResetState() {
    isClick = false;
    isDraw = false;
    if (ConnectPoint* selected = tempPoint.get(); selected && !selected->isConnect) {
        selected->OnEndClickPoint();
        selected->CollapseLine();
    }
    tempPoint.Reset();
}

void ConnectController::Check() {
    // An empty reference or a single unlinked point stops the judging before any tint changes.
    for (const auto& point : listPoints)
        if (!point || !point->isConnect) return;
    int right = 0;
    // Both ends of a pair add 1 when their keys match, so two right pairs give 4, the default
    // target. With one pair right the sum is 2 and the event is logged. The sum must equal number
    // exactly.
    for (const auto& point : listPoints) right += point->Check();
    if (right == number)
        OnFinish();
    else
        Analytics::Log(WrongSetEvent());
}

}  // namespace pondra
