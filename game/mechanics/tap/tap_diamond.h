// Crack the rock: each tap (released on it) plays the character's swing, breaks the next
// layer, and sends the gem it uncovers flying to its place; the last layer wins.
#pragma once

#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "engine/render/particle_system.h"
#include "game/core/base_level.h"

namespace pondra {

class TapDiamond : public BaseLevel {
  public:
    static constexpr float kSwingTime = 0.9f;
    static constexpr float kBreakTime = 0.4f;
    static constexpr float kFlyTime = 0.5f;
    static constexpr float kFinishDelay = 0.6f;

    /// The character who swings at the rock (optional).
    eng::Ref<eng::SkeletonAnimation> anim;
    /// The layers broken one per tap, in order.
    std::vector<eng::Ref<eng::GameObject>> disableObjectList;
    /// What each broken layer uncovers (entries may be empty).
    std::vector<eng::Ref<eng::GameObject>> enableObjectList;
    /// Where each uncovered object flies.
    std::vector<eng::Ref<eng::GameObject>> endDiamondList;
    eng::Ref<eng::ParticleSystem> effectSfx;
    int totalTap = 0;
    int currentTap = 0;
    bool canTap = true;

    void OnMouseUpAsButton() override;

    static void Reflect(eng::TypeBuilder<TapDiamond>& t);

  protected:
    void Start() override;

  private:
    eng::Sequence BreakRoutine();
};

}  // namespace pondra
