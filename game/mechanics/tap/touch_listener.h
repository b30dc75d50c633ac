// A debugging aid for level authors: writes a line when its object is pressed.
#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace pondra {

class TouchListener : public eng::Component {
  public:
    void OnMouseDown() override;

    static void Reflect(eng::TypeBuilder<TouchListener>&) {}
};

}  // namespace pondra
