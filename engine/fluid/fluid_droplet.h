// One droplet of a liquid: a small circle body that its spawner pools, pulls towards its
// neighbours and draws, together with the others, as one surface. A droplet that is
// deactivated (by a sink, a counter, a level script) is idle again and its spawner may
// shoot it anew; one placed in a scene under a spawner belongs to that spawner.
#pragma once

#include "engine/core/scene.h"

namespace eng {

class FluidSpawner;
class Rigidbody2D;

class FluidDroplet : public Component {
  public:
    static void Reflect(TypeBuilder<FluidDroplet>&) {}

    /// The spawner that draws and pools it (null when none was found).
    FluidSpawner* spawner() const { return spawner_.get(); }
    /// Makes `spawner` its own, from its next activation on (or at once when active).
    void BindTo(FluidSpawner* spawner);
    Rigidbody2D* body() const { return body_.get(); }
    /// The radius it is drawn and pulled with: its circle collider's, else the spawner's.
    float radius() const { return radius_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class FluidSpawner;
    void Join();
    void Leave();

    Ref<FluidSpawner> spawner_;
    Ref<Rigidbody2D> body_;
    float radius_ = 0.0f;
    int slot_ = -1;            // its place in the spawner's list of active droplets
    bool idleListed_ = false;  // in the spawner's list of idle droplets
};

}  // namespace eng
