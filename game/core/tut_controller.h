// A tutorial overlay shown once per install (unless always active), removed at the first
// touch of the play area.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace pondra {

class TutController : public eng::Component {
  public:
    /// The store key recording that this tutorial was shown.
    std::string nameTut;
    bool isAlwayActive = false;

    static void Reflect(eng::TypeBuilder<TutController>& t);

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace pondra
