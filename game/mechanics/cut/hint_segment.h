// A cut drawn as a hint: a segment of the level (shown by the rule's hint object) that the
// player traces with a stroke. While a stroke passes over its collider it is the stroke
// controller's current hint segment, and a long enough stroke puts it away.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace pondra {

class SliceStrokeController;

class HintSegment : public eng::Component {
  public:
    /// The level's stroke controller; the first one of the scene when not linked.
    eng::Ref<SliceStrokeController> controller;

    static void Reflect(eng::TypeBuilder<HintSegment>& t);

  protected:
    void Update() override;
};

}  // namespace pondra
