// An answer object: pressing it wins the level when it is the right one and loses it
// otherwise.
#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace pondra {

class SelectionHandler : public eng::Component {
  public:
    bool isCorrect = false;

    void OnMouseDown() override;
    /// Judges this answer as a press would.
    void Select();

    static void Reflect(eng::TypeBuilder<SelectionHandler>& t);
};

}  // namespace pondra
