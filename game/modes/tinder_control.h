// The question mode's level script: a pile of answer cards the player flips through by
// touching either side of it, and a submit that judges the card on top after a countdown.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/pointer_events.h"
#include "game/core/base_level.h"

namespace pondra {

class TinderControl : public BaseLevel {
  public:
    /// How far a card slides to the side before it goes back under the pile (world units).
    static constexpr float kSwipeDistance = 4.0f;
    static constexpr float kSwipeOutTime = 0.2f;
    static constexpr float kSwipeBackTime = 0.15f;

    /// The cards of the pile; card 0 starts on top.
    std::vector<eng::Ref<eng::SpriteRenderer>> cardList;
    /// The answer pictures, one per card in the same order. A missing or empty entry leaves
    /// the card's authored picture.
    std::vector<eng::SpritePtr> spriteList;
    /// Index of the right card.
    int trueIdCard = 0;
    /// Index of the card on top.
    int currentIdCard = 0;
    /// Browsing is allowed.
    bool canSwipe = true;
    /// A card is moving.
    bool isSwipe = false;
    /// Played on a right answer.
    eng::Ref<eng::ParticleSystem> endGameParticle;
    /// The countdown ring (a radial fill).
    eng::Ref<eng::SpriteRenderer> countdownImg;
    /// The countdown display, authored at scale 0.
    eng::Ref<eng::GameObject> countdownGroup;
    /// The submit button.
    eng::Ref<eng::GameObject> Submit;
    /// The submit button's collider, off while a verdict is pending.
    eng::Ref<eng::Collider2D> buttonCollider;
    /// Card move, countdown and success sounds.
    std::string swipe;
    std::string timer;
    std::string tingting;
    /// Seconds of the countdown.
    float totalTimeCountdown = 2.0f;
    /// Seconds left of the running countdown.
    float currentTimeCoundown = 0.0f;
    /// Converts pointer positions; the main camera when left empty.
    eng::Ref<eng::Camera> main;

    /// Browse: the top card goes away to one side and back under the pile. Ignored unless
    /// browsing is allowed.
    void SwipeLeft();
    void SwipeRight();
    /// Judges the card on top after the countdown.
    void OnSubmit();

    /// A press on the card area (only noted in the log).
    void OnPointerDown(const eng::PointerEventData& event);
    /// The end of a press that began on the card area: the release side picks the direction.
    void OnPointerUp(const eng::PointerEventData& event);

    /// A verdict is pending: from the submit to the end of its countdown and marker.
    bool isJudging() const { return judging_; }

    // The card area's collider routes the pointer here.
    void OnMouseDown() override;
    void OnMouseUp() override;

    static void Reflect(eng::TypeBuilder<TinderControl>& t);

  protected:
    void Start() override;

  private:
    void Swipe(float direction);
    eng::Sequence MoveTopCard(float direction);
    eng::Sequence Judge();
    /// Puts every drawing of `card` (the card and what is printed on it) under the pile.
    void SendUnderPile(eng::GameObject& card) const;
    void HideWrongMark();
    /// The submit button's animator, stopped once the answer is right.
    eng::Animator* ButtonAnimator() const;
    eng::PointerEventData PointerNow() const;
    eng::Vec2 ToWorld(eng::Vec2 screen) const;

    /// Local x of each card at rest, where it returns after a swipe.
    std::vector<float> restX_;
    bool judging_ = false;
};

}  // namespace pondra
