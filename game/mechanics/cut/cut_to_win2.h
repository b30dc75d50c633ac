// Cut the block so that enough of it falls into the zone: the zone takes every piece tagged
// "Block" that enters it and wins once their mass reaches `percentToWin` of the uncut
// block's. A forbidden zone (TriggerCutObject2) that a piece falls into loses the level.
#pragma once

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_system.h"
#include "game/mechanics/cut/cut_rule.h"

namespace pondra {

class CutToWin2 : public CutRule {
  public:
    static constexpr float kReplayDelay = 2.0f;

    /// The block before any cut; its mass is the whole.
    eng::Ref<eng::Rigidbody2D> startBlock;
    /// Share of the whole (0..1) the zone must collect.
    float percentToWin = 0.5f;
    /// Mass collected so far.
    float currentValue = 0.0f;
    float startValue = 0.0f;
    bool isDone = false;
    eng::Ref<eng::ParticleSystem> smoke;

    void OnTriggerEnter2D(eng::Collider2D& other) override;

    static void Reflect(eng::TypeBuilder<CutToWin2>& t);

  protected:
    void Start() override;
};

class TriggerCutObject2 : public eng::Component {
  public:
    eng::Ref<CutToWin2> control;
    eng::Ref<eng::ParticleSystem> dieEffect;

    void OnTriggerEnter2D(eng::Collider2D& other) override;

    static void Reflect(eng::TypeBuilder<TriggerCutObject2>& t);
};

/// The object a collider stands for: its body's object, else its own.
eng::GameObject& BodyObjectOf(eng::Collider2D& collider);

}  // namespace pondra
