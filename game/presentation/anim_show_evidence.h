// Fades a hint text in, holds it, and fades it out again, in steps of 0.02 s; asked again
// during a fade it starts over from transparent.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"

namespace pondra {

class AnimShowEvidence : public eng::Component {
  public:
    static constexpr float kStep = 0.02f;

    /// The text (any object with a tint).
    eng::Ref<eng::GameObject> textObj;
    eng::Color startColor = eng::Color::White();
    float timeAppear = 0.2f;
    float timeHold = 0.2f;
    float timeHide = 0.2f;

    void Fade();

    static void Reflect(eng::TypeBuilder<AnimShowEvidence>& t);

  private:
    eng::Sequence FadeRoutine();
    eng::SequenceId fade_ = 0;
};

}  // namespace pondra
