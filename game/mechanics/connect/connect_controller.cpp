// Connect the pairs.
#include "game/mechanics/connect/connect_controller.h"

#include "game/mechanics/connect/connect_point.h"

namespace pondra {

// Decides whether the linked pairs are right: Check passes the listed points, the number needed
// and a test of each point's isConnect to Judge, which is inherited along with the rest of the
// linking.
void ConnectController::Reflect(eng::TypeBuilder<ConnectController>& t) {
    IGame::Reflect(t);
    t.Field("lay", &ConnectController::lay)
        .Field("listPoints", &ConnectController::listPoints)
        .Field("number", &ConnectController::number)
        .Method("Check", &ConnectController::Check)
        .Method("ResetState", &ConnectController::ResetState);
}

void ConnectController::Check() {
    Judge(listPoints, number, [](const ConnectPoint& point) { return point.isConnect; });
}

}  // namespace pondra
