// The plainest drag: while the finger drags on its collider the object sits under the finger.
#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace pondra {

class DragHandler : public eng::Component {
  public:
    void OnMouseDrag() override;

    static void Reflect(eng::TypeBuilder<DragHandler>& t);
};

}  // namespace pondra
