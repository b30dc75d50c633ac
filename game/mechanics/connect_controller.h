// Connect the pairs: the player links points of two sides, by sliding from one onto a
// point of the other side or by tapping one and then the other. When every point is linked
// the links are judged; enough right ends win, otherwise the red links stay to be redone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/physics_types.h"
#include "game/core/i_game.h"

namespace pondra {

class ConnectPoint;

class ConnectController : public IGame {
  public:
    static inline eng::Ref<ConnectController> Instance;

    /// A point is selected.
    bool isClick = false;
    /// Its line follows the finger.
    bool isDraw = false;
    /// The points' layers.
    uint32_t lay = eng::physics::kDefaultRaycastLayers;
    eng::Ref<ConnectPoint> tempPoint;
    /// The points judged once all are linked.
    std::vector<eng::Ref<ConnectPoint>> listPoints;
    /// Right ends needed to win (each right pair counts twice).
    int number = 4;

    /// Judges the links once every listed point is linked.
    void Check();
    /// Drops the selection.
    void ResetState();

    /// The event logged when a full set of links is wrong.
    static std::string WrongSetEvent();

    static void Reflect(eng::TypeBuilder<ConnectController>& t);

  protected:
    void Start() override;
    void Update() override;

  private:
    ConnectPoint* PointAt(eng::Vec2 touch, float length) const;
    void Press(eng::Vec2 touch);
    void Select(ConnectPoint& point);
};

}  // namespace pondra
