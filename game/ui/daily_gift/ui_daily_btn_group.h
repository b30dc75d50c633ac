// One day of the daily gift: its caption, its hints and how it stands — still to come,
// claimable today (blinking), or claimed (ticked).
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/animator.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pondra {

class UIDailyBtnGroup : public eng::Component {
  public:
    static constexpr float kBlinkSeconds = 0.2f;

    /// How a tile stands, as the player sees it.
    enum class Look { Future, Claimable, Claimed, Done };

    eng::Ref<eng::Image> dayImg;
    eng::Ref<eng::Text> dayText;
    eng::Ref<eng::Text> rewardText;
    eng::Ref<eng::GameObject> tickComplete;
    eng::SpritePtr todaySprite;
    eng::SpritePtr todaySprite2;
    eng::SpritePtr doneSprite;
    eng::SpritePtr tomorrowSprite;
    eng::Ref<eng::Animator> anim;
    /// The blink shows its second frame.
    bool change = false;

    /// Tile `id` (0 = day 1) worth `value` hints.
    void Setup(int id, int value);
    /// true: today's gift, blinking; false: plainly done, no tick.
    void ActiveNoClaim(bool active);
    /// A day still to come.
    void DeactiveNoClaimed();
    /// A day already claimed: ticked.
    void DeactiveClaim();
    Look look() const { return look_; }
    bool isBlinking() const { return blinking_; }

    static void Reflect(eng::TypeBuilder<UIDailyBtnGroup>& t);

  protected:
    void Update() override;

  private:
    void SetAnimator(bool on);
    void SetTick(bool shown);
    void SetPicture(const eng::SpritePtr& sprite);
    Look look_ = Look::Future;
    bool blinking_ = false;
    float blinkFor_ = 0.0f;
};

}  // namespace pondra
