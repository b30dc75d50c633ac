// Cut the rope, not the bomb: the first cut wins the level (the background brightens and the
// bomb shows its defused picture), unless the same stroke also cut the bomb, which explodes
// and replays the level.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/mechanics/cut/cut_rule.h"

namespace pondra {

class SliceStrokeController;

class CutToWin : public CutRule {
  public:
    /// Seconds from the cut to the win's brightening, and from there to the win; also from
    /// the bomb's explosion to the lose burst.
    static constexpr float kStepDelay = 0.5f;
    static constexpr float kReplayDelay = 2.0f;

    eng::Ref<SliceStrokeController> strokeController;
    eng::Ref<eng::ParticleSystem> bombEffect;
    eng::Ref<eng::ParticleSystem> loseParticle;
    eng::Ref<eng::ParticleSystem> winParticle;
    /// Cutting it loses the level.
    eng::Ref<eng::GameObject> bomb;
    /// Hidden when the bomb explodes.
    std::vector<eng::Ref<eng::GameObject>> cutObjects;
    std::string explosion;
    bool isLose = false;
    eng::Ref<eng::SpriteRenderer> background;
    eng::Ref<eng::SpriteRenderer> bombSprite;
    /// The bomb's picture once the level is won.
    eng::SpritePtr bombWin;

    /// A cut was made: the win sequence.
    void OnCutSuccess();
    /// A stroke was released: at the end of the frame, loses when the bomb was cut.
    void OnCut();

    static void Reflect(eng::TypeBuilder<CutToWin>& t);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    eng::Sequence WinRoutine();
    eng::Sequence CheckBombRoutine();

    Multicast<>::Id cutSubscription_ = 0;
    eng::Ref<SliceStrokeController> subscribedTo_;
    bool winning_ = false;
};

}  // namespace pondra
