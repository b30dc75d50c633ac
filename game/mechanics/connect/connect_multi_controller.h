// Connect the rows: each middle point must be linked to one left and one right point whose
// keys match its own. One stroke can run left point → middle point → right point. When
// every middle point is full the rows are judged; all right wins.
#pragma once

#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/mechanics/connect/link_controller.h"

namespace pondra {

class ConnectPointInf;
class ConnectMidPoint;

class ConnectMultiController : public LinkController<ConnectPointInf> {
  public:
    static inline eng::Ref<ConnectMultiController> Instance;

    /// The middle points, judged once all are full.
    std::vector<eng::Ref<ConnectMidPoint>> listPoints;
    /// Right rows needed: every middle point (set at start).
    int number = 0;
    /// Whenever a point is selected.
    eng::CallbackList onDrag;

    void Check();

    static void Reflect(eng::TypeBuilder<ConnectMultiController>& t);

  protected:
    void Start() override;
    void OnSelected() override { onDrag.Invoke(); }
    void OnReselect(ConnectPointInf& hit) override;
    void OnSlideLinked(ConnectPointInf& reached) override;
};

}  // namespace pondra
