// The trampoline's pad: slid left and right with the finger (within a range that depends
// on the screen's shape), it kicks the "Player" that lands on it upward; when the game is
// won it grows and glides to the middle.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "game/core/multicast.h"

namespace pondra {

class BouncyLevelControl;
class PointCheckCorrect;

class BoucingPad : public eng::Component {
  public:
    static constexpr float targetNormal = 0.65f;
    static constexpr float targetIpad = 1.5f;
    static constexpr float kGrowTime = 0.5f;

    eng::Ref<BouncyLevelControl> bouncyLevelControl;
    eng::Ref<eng::Camera> cameraMain;
    eng::Ref<eng::Animator> anim;
    std::string padSFX;
    /// The scale the pad grows to when the game is won.
    float targetScale = 1.0f;
    /// The kick given to the player, as a force along the pad's up direction.
    float force = 5.0f;
    /// Half the range a pad slides in.
    float targetWidth = 1.9f;
    bool isDragging = false;
    eng::Ref<eng::GameObject> dragTrans;
    float offSet = 0.0f;
    /// The pads that can be slid.
    std::vector<eng::Ref<eng::GameObject>> dragObjs;
    /// When listed, a release with all of them correct gathers their pieces.
    std::vector<eng::Ref<PointCheckCorrect>> listCheckCorrectPoints;
    float offsetX = 0.0f;

    /// The win: the pad stops sliding, grows and glides to the middle.
    void OnScale();
    /// The pad nearest to `point` (the first of equals).
    eng::GameObject* getDragTrans(eng::Vec2 point);
    /// True when every listed point is correct (and then each gathers its pieces).
    bool CheckMultiPoints();

    static void Reflect(eng::TypeBuilder<BoucingPad>& t);
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

  protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

  private:
    Multicast<>::Id winSubscription_ = 0;
    eng::Ref<BouncyLevelControl> subscribed_;
};

}  // namespace pondra
