// The common physical object.
#include "game/mechanics/block/block.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_types.h"

namespace pondra {

// Prepares a physics body when the block is made and then steers how it falls. Awake finds the
// body, hands over the starting velocity, replaces world gravity where another direction is
// chosen, and suspends the body if time stands still. Update polls only to end that suspension,
// while FixedUpdate supplies the replacement gravity. Watered and ExitWater change the body's drag
// as it enters and leaves water. The body is optional, so each step that uses it checks for it
// first.
void Block::Reflect(eng::TypeBuilder<Block>& t) {
    // "type" in a template names the component, so the kind of block goes by "blockType".
    t.Field("blockType", &Block::type)
        .Field("isCutable", &Block::isCutable)
        .Field("canMakeSound", &Block::canMakeSound)
        .Field("gravityType", &Block::gravityType)
        .Field("rb2d", &Block::rb2d)
        .Field("floatIconTransform", &Block::floatIconTransform)
        .Field("floatVector", &Block::floatVector)
        .Field("sr", &Block::sr)
        .Field("material", &Block::material)
        .Field("initVelocity", &Block::initVelocity)
        .Field("initAngularVelocity", &Block::initAngularVelocity)
        .Field("canDropSFX", &Block::canDropSFX)
        .Method("Wake", &Block::Wake)
        .Method("Destroy", &Block::Destroy)
        .Method("DelayDestroy", &Block::DelayDestroy)
        .Method("Deactive", &Block::Deactive)
        .Method("DelayDeactive", &Block::DelayDeactive)
        .Method("Active", &Block::Active)
        .Method("Watered", &Block::Watered)
        .Method("ExitWater", &Block::ExitWater)
        .Method("DropTimerReset", &Block::DropTimerReset);
}

void Block::Awake() {
    // A body assigned beforehand wins; otherwise the one on the same object is used, and there may
    // be none.
    if (!rb2d) rb2d = GetComponent<eng::Rigidbody2D>();
    eng::Rigidbody2D* body = rb2d.get();
    if (body && (initVelocity.x != 0.0f || initVelocity.y != 0.0f)) {
        body->SetVelocity(initVelocity.xy());
        body->SetAngularVelocity(initAngularVelocity);
        // Zeroed once handed over, so the same push cannot be given a second time from these
        // fields.
        initVelocity = {};
        initAngularVelocity = 0.0f;
    }
    if (gravityType != GravityType::Down) {
        isEffectByCustomGravity = true;
        // The body's own gravity is switched off so that the force from FixedUpdate is the only
        // pull; otherwise the block would drift diagonally or, for Up, hang in balance.
        if (body) body->SetGravityScale(0.0f);
        const float g = eng::physics::kStandardGravity;
        // Down was excluded above, so the last branch can only be Right.
        newGravity = gravityType == GravityType::Up     ? eng::Vec3{0.0f, g, 0.0f}
                     : gravityType == GravityType::Left ? eng::Vec3{-g, 0.0f, 0.0f}
                                                        : eng::Vec3{g, 0.0f, 0.0f};
    }
    // Made while the game is paused (a level set up under a menu): held until time runs.
    if (body && world().time().timeScale == 0.0f) {
        body->SetSimulated(false);
        waitingForTime_ = true;
    }
}

void Block::Update() {
    if (waitingForTime_ && world().time().timeScale != 0.0f) Wake();
}

// Clearing the flag stops the polling in Update. A direct call releases the body even while time
// is still stopped.
void Block::Wake() {
    waitingForTime_ = false;
    if (eng::Rigidbody2D* body = rb2d.get()) body->SetSimulated(true);
}

void Block::FixedUpdate() {
    eng::Rigidbody2D* body = rb2d.get();
    if (!isEffectByCustomGravity || !body || !body->simulated()) return;
    // Multiplying by mass makes the acceleration the same for light and heavy blocks, as with real
    // gravity: a mass of 2 gets twice the force of a mass of 1 and falls equally fast.
    body->AddForce(newGravity.xy() * body->mass());
}

void Block::Destroy() {
    DelayDeactive(kDestroyDelay);
}

// Destroy arrives here with its 0.1 second delay. Deactive then switches off the whole game
// object, not just this component.
void Block::DelayDeactive(float delay) {
    Invoke("DelayDeactive", delay, [this] { Deactive(); });
}

void Block::Watered() {
    eng::Rigidbody2D* body = rb2d.get();
    if (!body) return;
    // The gravity scale decides the direction: 1 pulls Metal down, 0 leaves Plastic without a
    // pull, and -1 reverses gravity so that Wood rises. The drag keeps these motions slow.
    switch (material) {
        case BlockMaterial::Metal:
            body->SetLinearDrag(4.0f);
            body->SetGravityScale(1.0f);
            break;
        case BlockMaterial::Plastic:
            body->SetLinearDrag(3.0f);
            body->SetGravityScale(0.0f);
            break;
        case BlockMaterial::Wood:
            body->SetLinearDrag(3.0f);
            body->SetGravityScale(-1.0f);
            break;
    }
    body->SetAngularDrag(0.1f);
}

void Block::ExitWater() {
    if (eng::Rigidbody2D* body = rb2d.get()) {
        body->SetLinearDrag(0.0f);
        body->SetAngularDrag(0.05f);
    }
}

}  // namespace pondra
