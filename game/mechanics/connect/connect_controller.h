// Connect the pairs: the player links points of two sides, by sliding from one onto a
// point of the other side or by tapping one and then the other. When every point is linked
// the links are judged; enough right ends win, otherwise the red links stay to be redone.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/mechanics/connect/link_controller.h"

namespace pondra {

class ConnectPoint;

class ConnectController : public LinkController<ConnectPoint> {
  public:
    static inline eng::Ref<ConnectController> Instance;

    /// The points judged once all are linked.
    std::vector<eng::Ref<ConnectPoint>> listPoints;
    /// Right ends needed to win (each right pair counts twice).
    int number = 4;

    /// Judges the links once every listed point is linked.
    void Check();

    /// The event logged when a full set of links is wrong.
    static std::string WrongSetEvent() { return ConnectWrongSetEvent(); }

    static void Reflect(eng::TypeBuilder<ConnectController>& t);

  protected:
    void Start() override { Instance = this; }
};

}  // namespace pondra
