// The connect controllers' shared loop, made for the two kinds of point.
#include "game/mechanics/connect/link_controller.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/core/game_controller.h"
#include "game/mechanics/connect/connect_point.h"
#include "game/mechanics/connect/connect_point_inf.h"
#include "game/mechanics/touch/touch_handler.h"
#include "game/services/analytics.h"

namespace pondra {

namespace {
// Runs one selection through press, drag and release, once per frame. A press selects a point or,
// with one already selected, links, moves or drops the selection; a drag redraws the line and
// links on reaching a point with another id. Release folds the line but keeps the selection, which
// is what lets a second tap finish the link. Derived controllers add their behaviour through the
// hooks called along the way.
constexpr float kPressRay = 100.0f;
constexpr float kSlideRay = 1000.0f;
}  // namespace

std::string ConnectWrongSetEvent() {
    GameController* game = GameController::Instance.get();
    // Without a game controller the event still gets a name, from a default mode and level 0.
    GameMode mode = game ? game->currentMode : GameMode::VizirIrav;
    int level = game ? game->currentLevel : 0;
    return "CHECKWIN_MODE_" + std::string(ModeName(mode)) + "_LEVEL_" + Analytics::LevelTag(level);
}

template <typename Point>
void LinkController<Point>::LogWrongSet() {
    Analytics::Log(ConnectWrongSetEvent());
}

template <typename Point>
Point* LinkController<Point>::PointAt(eng::Vec2 touch, float length) const {
    return TouchHandler::FindOn<Point>(TouchHandler::PickAt(world(), touch, lay, length));
}

template <typename Point>
void LinkController<Point>::Select(Point& point) {
    tempPoint = &point;
    point.OnClickPoint();
    OnSelected();
    isClick = true;
    isDraw = true;
}

template <typename Point>
void LinkController<Point>::Press(eng::Vec2 touch) {
    Point* hit = PointAt(touch, kPressRay);
    Point* selected = tempPoint.get();
    if (!isClick || !selected) {
        if (!hit) return;
        // The reset comes before the selection because it may hide the frame that OnClickPoint
        // then shows.
        hit->ResetState(true);
        Select(*hit);
        return;
    }
    // A second press while a point is selected: the tap-then-tap way of linking.
    if (!hit) {
        ResetState();
    } else if (hit->id == selected->id) {
        // Pressing the selected point again also lands here, as its id equals itself; its frame is
        // hidden and then shown once more. isClick is already true, so only the drawing has to be
        // turned on again.
        selected->CollapseLine();
        selected->OnEndClickPoint();
        tempPoint = hit;
        OnReselect(*hit);
        hit->OnClickPoint();
        isDraw = true;
    } else {
        selected->ConnectToPoint(hit);
        ResetState();
    }
}

template <typename Point>
void LinkController<Point>::Update() {
    LevelMap* root = Map();
    if (root && root->isFinished) return;
    const eng::Input& input = eng::Input::Of(world());
    eng::Vec2 touch = TouchHandler::GetMousePosition(world()).xy();
    // CanPlay holds back new presses only; a line already being drawn still follows the finger and
    // can still link.
    if (input.GetMouseButtonDown(0) && CanPlay()) Press(touch);
    if (isDraw)
        if (Point* selected = tempPoint.get()) {
            selected->DrawLine(touch);
            // Sliding onto a point of the other side links at once, finger still down.
            Point* under = PointAt(touch, kSlideRay);
            if (under && under->id != selected->id) {
                selected->ConnectToPoint(under);
                // The old selection is cleared before the hook runs, so that a hook can select the
                // reached point and carry the stroke on. Clearing afterwards would drop that new
                // selection.
                tempPoint.Reset();
                isClick = false;
                OnSlideLinked(*under);
            }
        }
    if (input.GetMouseButtonUp(0) && isClick) {
        if (Point* selected = tempPoint.get()) selected->CollapseLine();
        isDraw = false;
    }
}

template <typename Point>
void LinkController<Point>::ResetState() {
    isClick = false;
    isDraw = false;
    // A point that has just been linked keeps its frame and line. One that stayed unlinked, such
    // as a side point tapped onto another side point, is put back to its unselected look.
    if (Point* selected = tempPoint.get(); selected && !selected->isConnect) {
        selected->OnEndClickPoint();
        selected->CollapseLine();
    }
    tempPoint.Reset();
}

// The member templates are defined in this source file, so other files can link only against the
// kinds instantiated here. A new kind of point needs its own line.
template class LinkController<ConnectPoint>;
template class LinkController<ConnectPointInf>;

}  // namespace pondra
