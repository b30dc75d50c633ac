// A ball of the ball cannon: shot from the cannon's pool, counted when it reaches a finish
// box (a two-stage ball only after passing its save point) and lost when it leaves the
// screen through the cannon's walls.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/multicast.h"

namespace pondra {

class BallPool;

class Ball : public eng::Component {
  public:
    /// Layers the cannon's balls move through.
    static constexpr int kFlyingLayer = 8;
    static constexpr int kArrivedLayer = 19;
    static constexpr int kFinishedLayer = 0;
    static constexpr float kShrinkTime = 0.1f;

    /// Its cannon (the cannon it was made under when not linked).
    eng::Ref<BallPool> ballPool;
    /// Shrinks away when the cannon's goal is reached.
    bool isScaleDown = false;
    eng::Ref<eng::Rigidbody2D> rb;
    eng::Ref<eng::SpriteRenderer> spr;
    /// One is picked at random each time it comes out.
    std::vector<eng::SpritePtr> spriteList;
    /// Stays in the box when counted (untagged, at rest) instead of going away.
    bool active = true;
    /// The level's own scaling flag (read by its callbacks).
    bool isScale = false;
    /// Played where it lands in a solid finish box, with one of the clips.
    eng::Ref<eng::ParticleSystem> effect;
    std::vector<std::string> collideClip;
    /// Counts only after passing a "SavePoint", where it turns into one of changeSpriteList.
    bool twoStages = false;
    std::vector<eng::SpritePtr> changeSpriteList;
    bool passStage1 = false;
    /// Comes out at a random turn.
    bool isRotate = true;

    void Init();
    /// Free to be shot: out of play and not travelling through a portal.
    bool IsReady() const;
    /// Becomes a resting block of the level (half its size).
    void Arrive();
    void Destroy();
    /// Leaves `position` with the impulse `force`.
    void Shoot(eng::Vec2 force, eng::Vec2 position);
    void OnWin();
    /// A portal holds it while it travels (it is inactive meanwhile but not free).
    void SetTravelling(bool travelling) { travelling_ = travelling; }

    static void Reflect(eng::TypeBuilder<Ball>& t);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  public:
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

  private:
    /// A wall or a finish box met while in flight; false when the ball ignores it.
    bool Meet(eng::GameObject& other);
    void Count();
    eng::SpritePtr Pick(const std::vector<eng::SpritePtr>& sprites);

    Multicast<>::Id winSubscription_ = 0;
    eng::Ref<BallPool> subscribedPool_;
    bool travelling_ = false;
};

}  // namespace pondra
