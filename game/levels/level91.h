// Pick the right picture: a level script over a few answer objects, one of them right.
// Releasing the pointer on the right one wins; a wrong one shows a cross and replays.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/base_level.h"
#include "game/core/multicast.h"

namespace pondra {

class SubmitLevel91;

class Level91 : public BaseLevel {
  public:
    /// The answer objects, in the order they pulse.
    std::vector<eng::Ref<eng::GameObject>> objectList;
    /// Index of the right answer (its SubmitLevel91 id).
    int trueId = 0;
    /// Cleared by the first answer, so a second quick tap is ignored.
    bool canTap = true;
    /// The answers pulse one after another while waiting.
    bool isScale = false;
    eng::Vec3 originScale{1.0f, 1.0f, 1.0f};
    eng::Vec3 targetScaleNew{1.1f, 1.1f, 1.0f};
    bool moveToCenterOnWin = true;
    /// Where the right answer goes on a win (world x, y).
    eng::Vec2 endMove{0.0f, 0.0f};
    float targetScale = 1.0f;
    eng::Ref<eng::ParticleSystem> winParticle;
    /// The highlight over the right answer that the hint tints.
    eng::Ref<eng::SpriteRenderer> trueMaskImg;
    eng::Color hintColor{1.0f, 0.85f, 0.2f, 0.6f};

    /// Judges the answer `id` as a release on it would (ignored once answered).
    void CheckAnswer(int id);
    /// The in-level hint: the right answer's highlight lights up.
    void ShowHint();
    bool isPulsing() const { return pulseSequence_ != 0 && IsSequenceRunning(pulseSequence_); }

    static void Reflect(eng::TypeBuilder<Level91>& t);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    friend class SubmitLevel91;
    /// A release on `answer` (from its SubmitLevel91).
    void OnRelease(SubmitLevel91& answer);
    void RightAnswer(SubmitLevel91& answer);
    void Win(SubmitLevel91& answer);
    SubmitLevel91* FindAnswer(int id) const;
    eng::Sequence Pulse();
    eng::Sequence WrongAnswer(eng::Ref<SubmitLevel91> answer);

    eng::SequenceId pulseSequence_ = 0;
    Multicast<>::Id hintSubscription_ = 0;
};

/// One answer of a Level91 level: its index, the overlay that dims it once chosen and the
/// tick or cross it shows. A release over its collider submits it.
class SubmitLevel91 : public eng::Component {
  public:
    eng::Ref<Level91> controller;
    int id = 0;
    /// An overlay tinted to `noColor` when this answer is chosen.
    eng::Ref<eng::SpriteRenderer> mask;
    eng::Color noColor{0.0f, 0.0f, 0.0f, 0.35f};
    eng::Color haveColor{0.0f, 0.0f, 0.0f, 0.0f};
    /// The check and cross marks, authored at scale 0.
    eng::Ref<eng::GameObject> tickTrue;
    eng::Ref<eng::GameObject> tickFalse;
    /// This answer's collider (the object's own when left empty).
    eng::Ref<eng::Collider2D> collider;

    void OnMouseUpAsButton() override;

    static void Reflect(eng::TypeBuilder<SubmitLevel91>& t);

  protected:
    void Awake() override;
};

}  // namespace pondra
