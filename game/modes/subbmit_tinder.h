// The question mode's submit button: a release over it asks the card pile for a verdict.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/animator.h"

namespace pondra {

class TinderControl;

class SubbmitTinder : public eng::Component {
  public:
    /// The animator state played from its start on each press.
    static constexpr const char* kPressState = "SubmitButton";

    eng::Ref<TinderControl> tinderControl;
    /// The button's own animator; the one on this object when left empty.
    eng::Ref<eng::Animator> anim;
    std::string clickButton;

    void OnMouseUpAsButton() override;

    static void Reflect(eng::TypeBuilder<SubbmitTinder>& t);

  protected:
    void Awake() override;
};

}  // namespace pondra
