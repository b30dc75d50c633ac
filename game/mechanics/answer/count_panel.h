// A number the player sets with buttons in the level and submits: the right number wins,
// any other loses.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/text/text_mesh.h"

namespace pondra {

class CountPanel : public eng::Component {
  public:
    int current = 0;
    int target = 0;
    /// Shows `current`.
    eng::Ref<eng::TextMesh> countText;

    /// Adds `dir` (+1 or -1 from the level's buttons) and shows the new number.
    void UpdateText(int dir);
    /// Wins the level when the number is the target, loses it otherwise.
    void Submit();

    static void Reflect(eng::TypeBuilder<CountPanel>& t);

  protected:
    void Start() override;
};

}  // namespace pondra
