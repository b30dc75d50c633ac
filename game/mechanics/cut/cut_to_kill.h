// Cut so that the pieces fall on the right targets: every "Block" piece that lands on a Kill
// target counts, and `totalKill` of them win the level `timeDelayCheck` seconds later; a
// piece on a Save target loses at once, and drops a win that was on its way.
#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/particle_system.h"
#include "game/mechanics/cut/cut_rule.h"

namespace pondra {

enum class TypeTrigger { Save = 0, Kill = 1 };

}  // namespace pondra

ENG_ENUM_NAMES(pondra::TypeTrigger, "Save", "Kill");

namespace pondra {

class CutToKill : public CutRule {
  public:
    static constexpr float kReplayDelay = 2.0f;

    float timeDelayCheck = 3.0f;
    int totalKill = 1;
    int currentKill = 0;
    bool isLose = false;
    eng::Ref<eng::ParticleSystem> winParticle;
    eng::Ref<eng::ParticleSystem> loseParticle;

    /// A Kill target was hit.
    void CheckWin();
    /// A Save target was hit: the level is lost.
    void CheckLose();

    static void Reflect(eng::TypeBuilder<CutToKill>& t);

  private:
    eng::Sequence WinRoutine();
};

class TriggerCutObject : public eng::Component {
  public:
    eng::Ref<CutToKill> controller;
    TypeTrigger typeTrigger = TypeTrigger::Save;
    eng::Ref<eng::ParticleSystem> dieEffect;

    void OnTriggerEnter2D(eng::Collider2D& other) override;

    static void Reflect(eng::TypeBuilder<TriggerCutObject>& t);

  private:
    bool hit_ = false;
};

}  // namespace pondra
