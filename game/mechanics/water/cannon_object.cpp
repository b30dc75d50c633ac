// The water cannon.
#include "game/mechanics/water/cannon_object.h"

#include "engine/core/game_object.h"

namespace pondra {

// Runs the shot loop as a chain of timers: StartShoot schedules Shooting, which lets a droplet out
// through the pool's getWater and schedules the next shot only while isDrop holds. StopDrop clears
// the flag and goes idle at once but cancels no timer, so a shot already scheduled still comes and
// then ends the chain.
void CannonObject::Reflect(eng::TypeBuilder<CannonObject>& t) {
    ReflectPool(t);
    ReflectPush(t);
    t.Field("objPools", &CannonObject::objPools)
        .Field("anim", &CannonObject::anim)
        .Field("timeShoot", &CannonObject::timeShoot)
        .Field("smokeEffect", &CannonObject::smokeEffect)
        .Field("eventData", &CannonObject::eventData)
        .Field("shootEventName", &CannonObject::shootEventName)
        .Method("StartShoot", &CannonObject::StartShoot)
        .Method("Shooting", &CannonObject::Shooting)
        .Method("StopDrop", &CannonObject::StopDrop)
        .Method("getWater", &CannonObject::getWater)
        .Method("Shoot", &CannonObject::Shoot);
}

void CannonObject::Awake() {
    Instance = this;
}

void CannonObject::Start() {
    timer = 1.0f;
    InitWater();
    StartShoot();
}

std::vector<eng::GameObject*> CannonObject::Templates() const {
    return Present(objPools);
}

void CannonObject::StartShoot() {
    Invoke("Shooting", kShotInterval, [this] { Shooting(); });
}

void CannonObject::Shooting() {
    getWater();
    if (isDrop)
        StartShoot();
    else
        Idle();
}

void CannonObject::StopDrop() {
    DropletPool::StopDrop();
    Idle();
}

void CannonObject::Idle() {
    if (eng::SkeletonAnimation* skeleton = anim.get()) skeleton->SetAnimation(0, "idle", true);
}

// Called by getWater once the droplet is placed, so the droplet's own position gives the muzzle,
// which is private to the pool.
void CannonObject::Emitted(eng::GameObject& droplet) {
    if (eng::ParticleSystem* smoke = smokeEffect.get()) {
        smoke->transform().SetPosition(droplet.transform().position());
        smoke->Play();
    }
}

}  // namespace pondra
