// The cannon's ball.
#include "game/mechanics/ball/ball.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/tween/tween_system.h"
#include "game/core/sounds.h"
#include "game/mechanics/ball/ball_pool.h"
#include "game/mechanics/ball/trigger_finish_box.h"
#include "game/mechanics/physical/physics_tags.h"

namespace pondra {

// Takes a ball from the cannon through flight to its end. Shoot puts it in play, and trigger and
// collision messages both go through Meet, which tells walls, save points and finish boxes apart
// by tag. A wall reports a loss to the pool, while a finish box leads to Count, which reports an
// arrival. Tag, layer, scale and active state together hold the ball's stage, so Shoot resets them
// all when the same object is used again.
void Ball::Reflect(eng::TypeBuilder<Ball>& t) {
    t.Field("ballPool", &Ball::ballPool)
        .Field("isScaleDown", &Ball::isScaleDown)
        .Field("spr", &Ball::spr)
        .Field("spriteList", &Ball::spriteList)
        .Field("active", &Ball::active)
        .Field("isScale", &Ball::isScale)
        .Field("effect", &Ball::effect)
        .Field("collideClip", &Ball::collideClip)
        .Field("twoStages", &Ball::twoStages)
        .Field("changeSpriteList", &Ball::changeSpriteList)
        .Field("isRotate", &Ball::isRotate)
        .Method("Init", &Ball::Init)
        .Method("Arrive", &Ball::Arrive)
        .Method("Destroy", &Ball::Destroy)
        .Method("OnWin", &Ball::OnWin);
}

void Ball::Awake() {
    Init();
}

// Links already set for spr and ballPool are kept; only empty ones are looked up. rb is fetched
// afresh on every call.
void Ball::Init() {
    rb = GetComponent<eng::Rigidbody2D>();
    if (!spr) spr = GetComponent<eng::SpriteRenderer>();
    if (!ballPool) ballPool = gameObject().GetComponentInParent<BallPool>();
}

bool Ball::IsReady() const {
    // Being inactive is not enough: a ball inside a portal is inactive too, and shooting it would
    // pull it out of its journey.
    return !gameObject().activeSelf() && !travelling_;
}

eng::SpritePtr Ball::Pick(const std::vector<eng::SpritePtr>& sprites) {
    // Null for an empty list; the callers then leave the current sprite in place.
    if (sprites.empty()) return nullptr;
    return sprites[static_cast<size_t>(
        world().random().Range(0, static_cast<int>(sprites.size())))];
}

void Ball::OnEnable() {
    if (eng::Rigidbody2D* body = rb.get()) body->SetFreezeRotation(false);
    if (isRotate) {
        // The turn is drawn in radians and given in degrees.
        transform().SetRotation(world().random().Range(-90.0f, 90.0f) * eng::kRad2Deg);
    }
    if (eng::SpriteRenderer* renderer = spr.get())
        if (eng::SpritePtr sprite = Pick(spriteList)) renderer->sprite = sprite;
    // A reused ball must pass its save point again.
    if (twoStages) passStage1 = false;
    if (isScaleDown)
        if (BallPool* pool = ballPool.get()) {
            // Remembers the pool actually subscribed to, so OnDisable unsubscribes from that one
            // even if ballPool is changed in between.
            subscribedPool_ = pool;
            // The callback holds a reference it can test rather than a bare pointer, since the
            // ball may be gone when the goal is reached.
            eng::Ref<Ball> self = this;
            winSubscription_ = pool->OnComplete.Subscribe([self] {
                if (self) self->OnWin();
            });
        }
}

void Ball::OnDisable() {
    if (BallPool* pool = subscribedPool_.get()) pool->OnComplete.Unsubscribe(winSubscription_);
    subscribedPool_ = nullptr;
    winSubscription_ = 0;
}

void Ball::OnWin() {
    eng::Tweens(world()).ScaleTo(gameObject(), eng::Vec3{0.0f, 0.0f, 0.0f}, kShrinkTime);
}

void Ball::Shoot(eng::Vec2 force, eng::Vec2 position) {
    // Undoes the halving of Arrive or the shrinking to zero of OnWin from an earlier use.
    transform().SetLocalScale(eng::Vec3::One());
    // Meet ignores a ball without this tag, and both Arrive and Count take it away.
    gameObject().SetTag(tags::kBall);
    gameObject().SetLayer(kFlyingLayer);
    transform().SetPosition({position, transform().position().z});
    gameObject().SetActive(true);
    if (eng::Rigidbody2D* body = rb.get()) {
        // The body gets the start position too, and its old motion is cleared before the impulse;
        // otherwise a reused ball would add its last flight's speed to the new shot.
        body->SetPosition(position);
        body->SetVelocity({});
        body->SetAngularVelocity(0.0f);
        body->SetRotation(0.0f);
        body->AddImpulse(force);
    } else {
        transform().SetRotation(0.0f);
    }
}

void Ball::Arrive() {
    gameObject().SetTag(tags::kBlock);
    gameObject().SetLayer(kArrivedLayer);
    // Halves the present scale, so a second call without a Shoot between them would give a
    // quarter.
    transform().SetLocalScale(transform().localScale() * 0.5f);
}

void Ball::Destroy() {
    gameObject().SetActive(false);
}

// True only when a finish box has counted the ball; the collision handler relies on this to play
// its effects for arrivals alone.
bool Ball::Meet(eng::GameObject& other) {
    // Only a ball in flight is lost or counted: one resting in the box (untagged) that is
    // knocked out again, or back in, must not count twice.
    if (!gameObject().CompareTag(tags::kBall)) return false;
    if (other.CompareTag(tags::kWall)) {
        // The loss is reported before the ball is switched off and becomes free for another shot.
        if (BallPool* pool = ballPool.get()) pool->CheckLose();
        gameObject().SetActive(false);
        return false;
    }
    if (twoStages) {
        if (other.CompareTag(tags::kSavePoint)) {
            passStage1 = true;
            if (eng::SpriteRenderer* renderer = spr.get())
                if (eng::SpritePtr sprite = Pick(changeSpriteList)) renderer->sprite = sprite;
            return false;
        }
        // Reaching the box before the save point takes the ball out of play without counting it as
        // home or lost.
        if (other.CompareTag(tags::kFinishBox) && !passStage1) {
            gameObject().SetActive(false);
            return false;
        }
    }
    if (!other.CompareTag(tags::kFinishBox)) return false;
    // The box receives the ball while it still has its flying tag and layer; Count changes them
    // afterwards.
    if (TriggerFinishBox* box = other.GetComponent<TriggerFinishBox>()) box->Receive(gameObject());
    Count();
    return true;
}

void Ball::Count() {
    // The cannon is found among the ball's parents, not through ballPool, and before the ball may
    // be switched off. With none there, the arrival is not counted.
    BallPool* home = gameObject().GetComponentInParent<BallPool>();
    if (active) {
        // Losing the ball tag is what keeps a ball left in the box from being counted again.
        gameObject().SetTag(tags::kUntagged);
        gameObject().SetLayer(kFinishedLayer);
    } else {
        gameObject().SetActive(false);
    }
    if (home) home->ChangeBallFinish();
}

void Ball::OnTriggerEnter2D(eng::Collider2D& other) {
    Meet(other.gameObject());
}

void Ball::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!Meet(collision.otherObject())) return;
    if (eng::ParticleSystem* burst = effect.get()) {
        // Moves the burst to the ball in x and y but keeps the burst's own depth.
        burst->transform().SetPosition(
            {transform().position().xy(), burst->transform().position().z});
        burst->Play();
    }
    if (!collideClip.empty())
        sounds::PlayClip(collideClip[static_cast<size_t>(
                             world().random().Range(0, static_cast<int>(collideClip.size())))],
                         1.0f);
}

}  // namespace pondra
