// A ring that empties over `time` seconds when the level starts it (DoCount, from an
// animation event or a callback list), then runs its action and hides itself.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"

namespace pondra {

class CountDownObj : public eng::Component {
  public:
    eng::CallbackList action;
    /// The ring (a sprite or an image with a fill); full at start.
    eng::Ref<eng::GameObject> countingImg;
    float time = 2.0f;

    /// Empties the ring over `time` seconds, then FinishCount.
    void DoCount();
    /// Empties the ring, runs `action` and hides the object.
    void FinishCount();

    static void Reflect(eng::TypeBuilder<CountDownObj>& t);

  protected:
    void Start() override;

  private:
    eng::Sequence CountRoutine();

    eng::SequenceId running_ = 0;
};

}  // namespace pondra
