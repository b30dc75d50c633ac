// The water cannon: from the start it shoots a droplet every 0.4165 seconds out of its pool
// while `isDrop` holds (the first shot comes whatever it says), with a puff of smoke at each;
// the sink RemoveBullet gives its droplets back. A shot with `isDrop` clear ends the loop and
// the cannon's animation returns to idle; StartShoot() begins a new loop.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/render/particle_system.h"
#include "game/mechanics/water/droplet_pool.h"

namespace pondra {

class CannonObject : public DropletPool {
  public:
    static constexpr float kShotInterval = 0.4165f;
    static inline eng::Ref<CannonObject> Instance;

    std::vector<eng::Ref<eng::GameObject>> objPools;
    eng::Ref<eng::SkeletonAnimation> anim;
    /// Authored pace values; the shot interval is kShotInterval.
    float timeShoot = 0.415f;
    eng::Ref<eng::ParticleSystem> smokeEffect;
    /// The animation event the cannon's art marks a shot with.
    std::string eventData;
    std::string shootEventName = "boom";

    void StartShoot();
    void Shooting();
    void StopDrop() override;

    static void Reflect(eng::TypeBuilder<CannonObject>& t);

  protected:
    void Awake() override;
    void Start() override;
    std::vector<eng::GameObject*> Templates() const override;
    void Emitted(eng::GameObject& droplet) override;

  private:
    void Idle();
};

}  // namespace pondra
