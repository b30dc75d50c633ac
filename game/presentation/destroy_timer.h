// Removes its object two seconds of real time after it started, whatever the game's time
// scale (effects spawned on a paused screen still go away).
#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace pondra {

class DestroyTimer : public eng::Component {
  public:
    static constexpr double kLifetimeMilliseconds = 2000.0;

    /// Real milliseconds since it started.
    double ElapsedMilliseconds() const;

    static void Reflect(eng::TypeBuilder<DestroyTimer>&) {}

  protected:
    void Start() override;
    void Update() override;

  private:
    double startedAt_ = 0.0;  // real seconds
    bool destroying_ = false;
};

}  // namespace pondra
