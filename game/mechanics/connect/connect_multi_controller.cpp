// Connect the rows.
#include "game/mechanics/connect/connect_multi_controller.h"

#include "game/mechanics/connect/connect_point_inf.h"

namespace pondra {

// Links rows through middle points. Start sets how many rows must be right, OnSlideLinked carries
// a stroke onward through a middle point, and Check has the inherited Judge test the middle
// points.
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
    // Derived from the list rather than set by the level: three middle points mean that three must
    // be fully connected.
    number = static_cast<int>(listPoints.size());
}

void ConnectMultiController::OnReselect(ConnectPointInf& hit) {
    hit.ResetState(false);
}

void ConnectMultiController::OnSlideLinked(ConnectPointInf& reached) {
    isDraw = false;
    // Reaching a middle point goes on from it, so one stroke links both sides.
    if (auto* mid = dynamic_cast<ConnectMidPoint*>(&reached)) {
        // The middle point's state is reset before it is selected as the start of the next link.
        mid->ResetState(false);
        Select(*mid);
    }
}

void ConnectMultiController::Check() {
    Judge(listPoints, number, [](const ConnectMidPoint& mid) { return mid.isConnectFull; });
}

}  // namespace pondra
