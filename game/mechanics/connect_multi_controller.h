// Connect the rows: each middle point must be linked to one left and one right point whose
// keys match its own. One stroke can run left point → middle point → right point. When
// every middle point is full the rows are judged; all right wins.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/physics_types.h"
#include "game/core/i_game.h"

namespace pondra {

class ConnectPointInf;
class ConnectMidPoint;

class ConnectMultiController : public IGame {
  public:
    static inline eng::Ref<ConnectMultiController> Instance;

    bool isClick = false;
    bool isDraw = false;
    uint32_t lay = eng::physics::kDefaultRaycastLayers;
    eng::Ref<ConnectPointInf> tempPoint;
    /// The middle points, judged once all are full.
    std::vector<eng::Ref<ConnectMidPoint>> listPoints;
    /// Right rows needed: every middle point (set at start).
    int number = 0;
    /// Whenever a point is selected.
    eng::CallbackList onDrag;

    void Check();
    void ResetState();

    static void Reflect(eng::TypeBuilder<ConnectMultiController>& t);

  protected:
    void Start() override;
    void Update() override;

  private:
    ConnectPointInf* PointAt(eng::Vec2 touch, float length) const;
    void Press(eng::Vec2 touch);
    void Select(ConnectPointInf& point);
};

}  // namespace pondra
