// The weighing machine: the blocks that belong in it are weighed once at the start, every
// block dropped into it adds its mass, and when the load reaches the total (within `delta`)
// the lid closes, the machine runs and what it made comes out: the level is won.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "game/core/base_level.h"

namespace pondra {

class TriggerMachine : public BaseLevel {
  public:
    /// Keep the blocks that enter (untagged and no longer cuttable) instead of hiding them.
    bool isActive = false;
    /// The blocks that belong in the machine.
    std::vector<eng::Ref<eng::Rigidbody2D>> objectList;
    float totalWeightObject = 0.0f;
    float currentWeight = 0.0f;
    /// The lid and its two stops (without the first stop the machine does not close).
    eng::Ref<eng::GameObject> lidMachine;
    eng::Ref<eng::GameObject> endLidMachine;
    eng::Ref<eng::GameObject> endLidMachine2;
    eng::Ref<eng::Animator> machineAnim;
    eng::Ref<eng::ParticleSystem> appearSfx;
    std::vector<eng::Ref<eng::GameObject>> enableObj;
    std::vector<eng::Ref<eng::GameObject>> disableObj;
    float targetScaleEnable = 1.0f;
    /// Rises to y = targetEndPos when the machine is done.
    eng::Ref<eng::GameObject> groupWin;
    eng::Ref<eng::ParticleSystem> winParticle;
    std::string throwSfx;
    std::string blender;
    bool isWin = false;
    float targetEndPos = 1.5f;
    /// How much lighter than the total the load may be.
    float delta = 0.1f;

    static void Reflect(eng::TypeBuilder<TriggerMachine>& t);
    void OnTriggerEnter2D(eng::Collider2D& other) override;

  protected:
    void Start() override;

  private:
    eng::Sequence Run();
};

}  // namespace pondra
